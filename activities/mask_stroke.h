// One step of a mask brush: eraser dots along the finger's path, drawn into the face snapshot at once.
//
//   int dots = sp_spa::drawMaskStroke(*canvas, eraserDot, eraseBlend, prevPoint, point, {0, 15}, probe);
//   // one dot per whole design unit from prevPoint towards point (plus the offset); none when the
//   // step is 2 units or shorter; the probe ends on the last dot
//
// The dot sprite is reused for every dot, so a stroke allocates nothing of its own.
#pragma once

#include "engine/core/sprite.h"
#include "engine/render/offscreen_canvas.h"

namespace sp_spa {

int drawMaskStroke(sp::OffscreenCanvas& canvas, sp::Sprite* dot, sp::BlendFunc blend, sp::Vec2 from, sp::Vec2 to,
                   sp::Vec2 offset, sp::Node* probe);

}  // namespace sp_spa
