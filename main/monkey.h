// Seeded random play: taps (mostly on what the screen shows), drags, two-finger touches, the back
// key, trips to the background, host natives with odd arguments.
//
//   int code = sp_main::runMonkey(game, runner, 300, seed);   // 0 unless the game broke
#pragma once

#include <cstdint>

#include "main/game_session.h"
#include "main/headless_run.h"

namespace sp_main {

int runMonkey(GameSession& game, ScriptRunner& runner, int events, uint64_t seed);

}  // namespace sp_main
