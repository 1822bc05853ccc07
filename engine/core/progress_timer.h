// A progress bar: an image shown from its left edge up to a percentage of its width.
//
//   auto* bar = sp::ProgressTimer::create(sp::Sprite::create("loading_bar.png"));
//   bar->setPercentage(0);
//   bar->runAction(sp::ProgressTo::create(3.0f, 100));
#pragma once

#include "engine/core/sprite.h"

namespace sp {

class ProgressTimer : public Node {
public:
    enum class Type { Bar };
    static ProgressTimer* create(Sprite* image);
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // 0 to 100, clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    Sprite* getSprite() const { return sprite_; }

    void draw(Renderer& renderer, const Affine& nodeToWorld, uint8_t displayedOpacity) override;

private:
    ProgressTimer() = default;
    ~ProgressTimer() override;
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Bar;
    float percent_ = 0;
};

}  // namespace sp
