// Pieces the three decoration scenes share: the candy category buttons, the item panels, the item
// tiles, and drawing a piece of canvas-space art shrunk into an icon.
//
//   categoryButton(out, "Room_penal_Tool_1.png", {90, 90}, pal::kPink, pal::kPinkDeep,
//                  [](cairo_t* cr, double r) { ... icon around (0, 0), radius r ... });
//   itemPanel(out, geo::decor::kRoom, pal::kMint, pal::kMintDeep);
//   Image tile = itemTile({100, 100}, pal::kCream, pal::kGoldDeep);
//   drawShrunk(tile.cr, artBox, 40, [&] { drawCurtains(tile.cr, 3); });   // art fitted in r = 40
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "resources/generator/catalog.h"
#include "resources/generator/draw.h"
#include "resources/generator/numbered.h"

namespace sp::art {

using IconFn = std::function<void(cairo_t*, double)>;  // draws around (0, 0) within radius r

void categoryButton(Catalog& out, const std::string& name, Size s, Rgba fill, Rgba deep, const IconFn& icon);
// The panel image: a candy-framed board of the panel's size (for the list and, where the scene
// uses it, as the backdrop of the category buttons).
void itemPanel(Catalog& out, const geo::decor::Panel& panel, Rgba fill, Rgba deep);
// A rounded square tile with a soft face, ready for an icon drawn around (0, 0).
Image itemTile(Size s, Rgba fill, Rgba deep);
// Runs `draw` (canvas coordinates) with `box` fitted into a circle of `radius` around (0, 0) and
// clipped to it: an icon may show a piece of a wide decoration.
void drawShrunk(cairo_t* cr, geo::Rect box, double radius, const std::function<void()>& draw);
// One image per item of a family: the file from `format` with (family, item), placed where
// `place` says, drawn by `draw` in canvas coordinates.
void drawItems(Catalog& out, const char* format, int family, int firstItem, int lastItem,
               const std::function<geo::Placement(const char* file, int item)>& place,
               const std::function<void(cairo_t*, int item)>& draw);
// Bounds of a placement's image on the canvas.
inline geo::Rect boxOf(Pt pos, Size s) { return geo::Placement{"", pos, s}.box(); }

}  // namespace sp::art
