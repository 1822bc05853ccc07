// What every canvas does the same way.
#include "engine/core/canvas.h"

#include "engine/core/sprite.h"

namespace sp {

void OffscreenCanvas::drawDot(Sprite* dot, Vec2 at, BlendFunc blend) {
    if (!dot) return;
    dot->setPosition(at);
    dot->setBlendFunc(blend);
    draw(dot);
}

}  // namespace sp
