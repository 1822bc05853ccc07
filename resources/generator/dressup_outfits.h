// The dress-up's six worn families in canvas coordinates, fitted to the figure of
// geo::dressup::kFigure: 1 dresses, 2 hair, 3 necklaces, 4 earrings, 5 shoes, 6 bags; items 1..10
// and 0, the plain look before a choice (a simple dress, her own hair, plain shoes, nothing else).
//
//   Image im = Image::placed(geo::dressup::worn(1, "dressup_use_item_1_3.png"));
//   drawWorn(im.cr, 1, 3);                      // the third dress, on her body
//   drawDressupBody(im.cr);                     // the girl under every layer
#pragma once

#include <cairo.h>

namespace sp::art {

void drawWorn(cairo_t* cr, int family, int item);
void drawDress(cairo_t* cr, int item);
void drawShoes(cairo_t* cr, int item);
void drawBag(cairo_t* cr, int item);
void drawHairStyle(cairo_t* cr, int item);
void drawNecklace(cairo_t* cr, int item);
void drawEarrings(cairo_t* cr, int item);
// The girl without makeup, hair or clothes but a white vest and shorts; her eyes are holes.
void drawDressupBody(cairo_t* cr);

}  // namespace sp::art
