// One step of a mask brush: eraser dots along the finger's path, drawn into the face snapshot at once.
//
//   int dots = sp_spa::drawMaskStroke(*canvas, eraserDot, prevPoint, point, {0, 15}, probe);
//   // one dot per whole design unit from prevPoint towards point (plus the offset); none when the
//   // step is 2 units or shorter; the probe ends on the last dot
//
// The dot sprite is reused for every dot, so a stroke allocates nothing of its own.
#pragma once

#include "activities/face_canvas.h"
#include "engine/core/sprite.h"

namespace sp_spa {

int drawMaskStroke(FaceCanvas& canvas, sp::Sprite* dot, sp::Vec2 from, sp::Vec2 to, sp::Vec2 offset,
                   sp::Node* probe);

}  // namespace sp_spa
