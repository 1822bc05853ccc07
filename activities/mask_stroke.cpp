// The dot trail of a mask brush.
#include "activities/mask_stroke.h"

#include "activities/spa_layout.h"

namespace sp_spa {

int drawMaskStroke(sp::OffscreenCanvas& canvas, sp::Sprite* dot, sp::BlendFunc blend, sp::Vec2 from, sp::Vec2 to,
                   sp::Vec2 offset, sp::Node* probe) {
    const float d = from.distance(to);
    // Written as a negation so that a NaN distance is refused as well.
    if (!(d > kMinStroke) || !dot) return 0;
    const int m = static_cast<int>(d);
    const sp::Vec2 step = to - from;
    canvas.begin();
    for (int i = 0; i < m; ++i) {
        // Dividing by d rather than m keeps the dots exactly one unit apart: for d = 10.5 they
        // fall 0 to 9 units along, and `to` itself gets none.
        const float t = static_cast<float>(i) / d;
        const sp::Vec2 at = from + step * t + offset;
        if (probe) probe->setPosition(at);
        canvas.drawDot(dot, at, blend);
    }
    canvas.end();
    return m;
}

}  // namespace sp_spa
