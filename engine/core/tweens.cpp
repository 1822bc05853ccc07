// The primitives' arithmetic on the node.
#include "engine/core/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace sp {

// Each begin() fixes the start state once, so apply() depends only on t, not on earlier frames.
void MoveTween::begin(const Node& n) {
    start = n.getPosition();
    delta = absolute ? by - start : by;
}

void ScaleTween::begin(const Node& n) {
    startX = n.getScaleX();
    startY = n.getScaleY();
    // Relative multiplies the current scale: from 2 by 1.5 ends at 3.
    endX = relative ? startX * x : x;
    endY = relative ? startY * y : y;
}

void RotateTween::begin(const Node& n) {
    start = n.getRotation();
    if (!absolute) {
        delta = by;
        return;
    }
    // fmod keeps the sign, so diff lies between -360 and 360: from 350 to 10 gives -340, then +20
    // below.
    float diff = std::fmod(by - start, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    delta = diff;
}

void JumpTween::begin(const Node& n) {
    start = n.getPosition();
    delta = absolute ? by - start : by;
}
void JumpTween::apply(Node& n, float t) const {
    // With two jumps, t = 0.25 gives frac 0.5, the top of the first hop.
    float frac = std::fmod(t * jumps, 1.0f);
    // An ease past 1 would otherwise begin another hop.
    if (t >= 1.0f) frac = 0;
    const float y = height * 4 * frac * (1 - frac) + delta.y * t;
    n.setPosition(start.x + delta.x * t, start.y + y);
}

void FadeTween::begin(const Node& n) { start = n.getOpacity(); }
void FadeTween::apply(Node& n, float t) const {
    // Unclamped, 0 to 255 at t = 1.2 gives 306, which wraps to 50 as a byte.
    const float v = start + (static_cast<float>(end) - start) * std::clamp(t, 0.0f, 1.0f);
    n.setOpacity(static_cast<uint8_t>(std::lround(v)));
}

void TintTween::begin(const Node& n) { start = n.getColor(); }
void TintTween::apply(Node& n, float t) const {
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * std::clamp(t, 0.0f, 1.0f)));
    };
    n.setColor({mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b)});
}

}  // namespace sp
