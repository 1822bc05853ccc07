/*
 * Draws part of a sprite's image as a single quad, shrinking its width and its texture range by
 * the same fraction so the picture is cropped, not squeezed. The sprite is not a child: the bar
 * holds its own reference and reads the frame, colour, opacity and blend mode from it at each
 * draw.
 */
#include "engine/core/progress_timer.h"

#include <algorithm>

namespace sp {

ProgressTimer* ProgressTimer::create(Sprite* image) {
    auto* p = new ProgressTimer();
    p->autorelease();
    p->anchor_ = {0.5f, 0.5f};
    p->cascadeOpacity_ = true;
    if (image) {
        image->retain();
        p->sprite_ = image;
        // The size is copied once, so resizing the sprite later leaves the bar as it is.
        p->setContentSize(image->getContentSize());
    }
    return p;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::draw(Renderer& renderer, const Affine& m, uint8_t opacity) {
    if (!sprite_ || !sprite_->hasTexture() || percent_ <= 0 || opacity == 0) return;
    const TextureFrame& f = *sprite_->getFrame();
    const float k = percent_ / 100.0f;
    const float width = contentSize_.width * k;
    // At 25 percent, a bar 200 wide with u from 0.5 to 0.9 draws 50 wide, ending at u 0.6.
    const float u1 = f.u0 + (f.u1 - f.u0) * k;
    const Color4B c(sprite_->getColor(), static_cast<uint8_t>(opacity * sprite_->getOpacity() / 255));
    submitFrameQuad(renderer, m, Rect(0, 0, width, contentSize_.height), &f, f.u0, f.v0, u1, f.v1, c,
                    sprite_->getBlendFunc(), globalZ_);
}

}  // namespace sp
