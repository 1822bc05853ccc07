// The timed touch lock.
#include "app/touch_switch.h"

#include "engine/core/log.h"

namespace sp_app {

// Switches a listener off and schedules its return on the owner node. Until attach() has supplied
// both pointers, offFor() only logs, and without a listener isOn() gives false.
void TouchSwitch::attach(sp::Node* owner, sp::EventListener* listener) {
    owner_ = owner;
    listener_ = listener;
}

void TouchSwitch::offFor(float seconds) {
    if (!owner_ || !listener_) {
        sp::log("Touch switch: offFor(%.2f) before attach(); touches stay as they are", static_cast<double>(seconds));
        return;
    }
    listener_->setEnabled(false);
    owner_->unschedule(kRestoreKey);
    // The lambda keeps its own copy of the pointer, so a later attach() does not redirect a
    // pending restore.
    owner_->scheduleOnce([listener = listener_](float) { listener->setEnabled(true); }, seconds, kRestoreKey);
}

void TouchSwitch::on() {
    if (listener_) listener_->setEnabled(true);
}

bool TouchSwitch::isOn() const { return listener_ && listener_->isEnabled(); }

}  // namespace sp_app
