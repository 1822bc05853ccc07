/*
 * Draws a scene change as a cover quad over one scene at a time, holding a reference to both
 * scenes until the fade is destroyed.
 */
#include "engine/core/transition.h"

#include <algorithm>

namespace sp {

TransitionFade::TransitionFade(Scene* out, Scene* in, float duration, Color3B color)
    : out_(out), in_(in), duration_(duration), color_(color) {
    if (out_) out_->retain();
    in_->retain();
}

TransitionFade::~TransitionFade() {
    if (out_) out_->release();
    in_->release();
}

bool TransitionFade::advance(double dt) {
    elapsed_ += dt;
    return elapsed_ + 1e-6 >= duration_;
}

void TransitionFade::render(Renderer& renderer) {
    const double half = duration_ / 2;
    const bool firstHalf = elapsed_ < half && out_;
    Scene* shown = firstHalf ? out_ : in_;
    shown->visit(renderer, Affine::identity(), 255);
    // Darken towards the colour in the first half, lighten away from it in the second.
    const double k = half > 0 ? (firstHalf ? elapsed_ / half : 1.0 - (elapsed_ - half) / half) : 0;
    // With a duration of 1, k is 0.5 at both 0.25 and 0.75, giving alpha 128. Without an outgoing
    // scene k starts at 2, so the clamp keeps the cover solid until halfway.
    const auto alpha = static_cast<uint8_t>(std::clamp(k, 0.0, 1.0) * 255 + 0.5);
    if (alpha == 0) return;
    QuadCommand q;
    const Size s = in_->getContentSize();
    const uint32_t rgba = packPremultiplied(Color4B(color_, alpha));
    q.v[0] = {0, 0, 0, 0, rgba};
    q.v[1] = {s.width, 0, 0, 0, rgba};
    q.v[2] = {0, s.height, 0, 0, rgba};
    q.v[3] = {s.width, s.height, 0, 0, rgba};
    q.globalZ = 1e9f;
    renderer.submit(q);
}

}  // namespace sp
