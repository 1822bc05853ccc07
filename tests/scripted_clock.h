// A wall clock the test moves itself: what a window's real clock does, one frame at a time.
//
//   auto clock = std::make_unique<sp::test::ScriptedWallClock>();
//   sp::test::ScriptedWallClock& wall = *clock;   // keep a handle, hand the clock to the game
//   wall.now += 1.0 / 60;
#pragma once

#include "engine/core/clock.h"

namespace sp::test {

class ScriptedWallClock final : public Clock {
public:
    double seconds() const override { return now; }
    CalendarDate localDate() const override { return {125, 11, 23}; }
    double now = VirtualClock::kDefaultEpochSeconds;
};

}  // namespace sp::test
