// Seeded random play, like a child's: mostly taps and long drags on what the running scene shows
// (sprites, scroll views, a test ad's close button once it can be closed), drags that carry what they
// picked up over the scene, and a small share of odd events (the back key, trips to the background,
// host natives with odd arguments). It learns from what its touches change: it repeats what did
// something, works a carried tool where it did something, tires of what does nothing new and keeps
// away from the ways back (main/monkey_mind.h).
//
//   sp_main::MonkeyReport r = sp_main::runMonkey(game, runner, 5000, seed);
//   r.code;              // 0 unless the game broke
//   r.scenesReached;     // {"Level_Map", "Main_Scrren", "SplashScreen", "spa_View", ...}
//   r.levelsCompleted;   // {1, ...}: level n's finish unlocked level n + 1 (5: the final view opened)
//   std::cout << sp_main::summary(r);
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "main/game_session.h"
#include "main/headless_run.h"

namespace sp_main {

struct MonkeyReport {
    int code = 0;
    int events = 0;
    std::set<std::string> scenesReached;
    std::set<int> levelsCompleted;
};

MonkeyReport runMonkey(GameSession& game, ScriptRunner& runner, int events, uint64_t seed);

// Two lines: "monkey: N events, scenes reached: A B C" and "monkey: levels completed: 1 2".
std::string summary(const MonkeyReport& report);

}  // namespace sp_main
