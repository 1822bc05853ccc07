// The makeup items drawn in face space (the full-size face of the spa and makeup scenes), by the
// makeup level's category numbers: 1 eye colour, 2 blush, 3 eyebrows, 4 eyelashes, 5 eyeshadow,
// 6 lipstick, 8 candy eyeshadow, 10 fruit lips, 11 candy lips; items 1..10, and 0 for the face
// before any makeup. Any scale: map face space first.
//
//   withFaceMap(cr, geo::dressup::kFace, [&] { drawMakeupItem(cr, 6, 3); });   // lipstick 3
//   drawEyeWhites(cr);          // under a face drawn with FaceLook{.eyes = false}
//   drawEyeLiner(cr);           // the lids over the eye holes
#pragma once

#include <cairo.h>

namespace sp::art {

void drawMakeupItem(cairo_t* cr, int makeupCategory, int item);
void drawEyeWhites(cairo_t* cr);
void drawEyeLiner(cairo_t* cr);

}  // namespace sp::art
