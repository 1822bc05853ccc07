// The Done button's press and the way out it schedules.
#include "app/done_button.h"

#include "app/scene_conventions.h"
#include "engine/core/log.h"

namespace sp_app {

// Has to run before show() or press() can have an effect: it stores the sprite they test and the
// layer whose scheduler press() uses.
sp::Sprite* DoneButton::create(sp::Node* layer, sp::Vec2 at) {
    layer_ = layer;
    sprite_ = sp::Sprite::create(kDoneImage);
    sprite_->setPosition(at);
    sprite_->setGlobalZOrder(kDoneOrder);
    sprite_->setVisible(false);
    layer->addChild(sprite_, 0);
    return sprite_;
}

void DoneButton::show() {
    if (!sprite_) {
        sp::log("Done button: show() before create(); there is no button to show");
        return;
    }
    sprite_->setVisible(true);
}

bool DoneButton::shown() const { return sprite_ && sprite_->isVisible(); }

bool DoneButton::press(sp::Vec2 p, std::function<void()> leave, const char* key) {
    // shown() is tested first because it also covers a null sprite_, which the other two tests
    // need. False means the touch was not taken.
    if (!shown() || sprite_->getNumberOfRunningActions() != 0 || !hits(sprite_, p)) return false;
    playSound(kTapSound);
    pressEffect(sprite_);
    // The closure owns `leave`, since press() has returned long before it runs.
    layer_->scheduleOnce([leave = std::move(leave)](float) { leave(); }, kDoneLeaveSeconds, key);
    return true;
}

}  // namespace sp_app
