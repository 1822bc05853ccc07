// The parental gate's switch and the hand-over to the gate the entry point wired in.
#include "app/parental_gate.h"

#include <utility>

#include "app/game_services.h"
#include "engine/core/log.h"

namespace sp_app {

bool parentalGateOn() { return services().parentalGate; }

void throughParentalGate(const char* purpose, std::function<void()> passed) {
    GameServices& s = services();
    if (!s.parentalGate) {
        passed();
        return;
    }
    if (!s.showParentalGate) {
        // The gate is asked for but there is none to ask: the way out stays shut rather than open.
        sp::logOnce("parental-gate-missing", "Parental gate: none wired in; the way out (%s) stays shut", purpose);
        return;
    }
    s.showParentalGate(purpose, std::move(passed));
}

}  // namespace sp_app
