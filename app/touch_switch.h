// A scene's touch listener switched off for a while: the lock after a level card, a page turn or
// a dropped slice, so a second tap cannot start a second move before the first has settled.
//
//   sp_app::TouchSwitch touches;
//   touches.attach(this, touchListener);   // in init(), once the listener is registered
//   touches.offFor(0.5f);                  // off now; on again 0.5 s later
//   touches.offFor(7.5f);                  // meanwhile: the earlier restore is dropped, on at 7.5 s
//   touches.on();                          // on at once; a pending restore then finds it on
//
// The restore runs on the owner's scheduler under "setTouche", so it dies with the owner.
#pragma once

#include "engine/core/events.h"
#include "engine/core/node.h"

namespace sp_app {

class TouchSwitch {
public:
    static constexpr char kRestoreKey[] = "setTouche";

    void attach(sp::Node* owner, sp::EventListener* listener);
    // Disables now, cancels a pending restore, enables again after `seconds`.
    void offFor(float seconds);
    void on();
    bool isOn() const;

private:
    sp::Node* owner_ = nullptr;
    sp::EventListener* listener_ = nullptr;  // owned by the event dispatcher, bound to the owner
};

}  // namespace sp_app
