// The girl, drawn from the geometry model: the full-size face in face space (the spa and makeup
// coordinates), and whole figures placed by a geo::Figure. Other scenes map face space with a
// transform (see withFaceMap), so every picture of her has the same face.
//
//   Image im = Image::placed(geo::spa::kCharacter);
//   drawBackHair(im.cr);
//   drawShoulders(im.cr, Outfit::SpaRobe);
//   drawHead(im.cr, FaceLook{});                  // ears, face, eyes, brows, nose, lips, cheeks
//   withFaceMap(im.cr, geo::dressup::kFace, [&] { drawHead(im.cr, {}); });
//   drawFigure(im.cr, geo::home::kFigure);        // the whole girl in her Christmas dress
#pragma once

#include <cairo.h>

#include <functional>

#include "resources/generator/geometry.h"
#include "resources/generator/palette.h"

namespace sp::art {

struct FaceLook {
    bool lips = true;         // false: a lipstick layer draws them
};

enum class Outfit { SpaRobe, ChristmasDress };

struct HairColours {
    Rgba fill, deep, shine;
};
constexpr HairColours kOwnHair = {pal::kHair, pal::kHairDeep, pal::kHairShine};

// Face space.
void faceOutlinePath(cairo_t* cr, double inset = 0);
void eyePath(cairo_t* cr, geo::Pt centre, double grow = 0);
void drawHead(cairo_t* cr, const FaceLook& look);
// Ears, skin, cheeks and nose only: the makeup scene draws eyes, brows and lips as layers.
void drawBareHead(cairo_t* cr);
// The bare head with its eye openings transparent, for eye layers drawn under it.
void drawBareHeadWithOpenEyes(cairo_t* cr);
void drawNeatBrows(cairo_t* cr, Rgba colour);
void drawBushyBrow(cairo_t* cr, geo::Pt centre, bool left);
void drawLips(cairo_t* cr, Rgba fill, Rgba line);
void drawBackHair(cairo_t* cr, const HairColours& colours = kOwnHair);
void drawFrontHair(cairo_t* cr, bool headband, const HairColours& colours = kOwnHair);
void drawShoulders(cairo_t* cr, Outfit outfit);

// Runs `draw` with face space mapped by `map` (line widths scale with it).
void withFaceMap(cairo_t* cr, const geo::FaceMap& map, const std::function<void()>& draw);

// The whole girl (hair, body, Christmas dress, shoes, head) as the figure places her.
void drawFigure(cairo_t* cr, const geo::Figure& figure);
geo::Pt figureHand(const geo::Figure& figure, bool right);

}  // namespace sp::art
