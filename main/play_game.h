// The whole game played from a first launch: splash, home, the level map, the five levels in turn,
// the final view with its three photos, Home, and the level map again with only level 1 open.
//
//   sp_main::Player player(game);                      // game.start() done before
//   player.onShot = [&](const std::string& name) { ... };   // the demo's pictures, if wanted
//   bool ok = sp_main::playWholeGame(player);          // false, logged, where a step did not come
//
// The demo, the whole-game test and its replay script are this one run.
#pragma once

#include <string>

#include "main/player.h"

namespace sp_main {

bool playWholeGame(Player& player);

// The screen class of level 1 to 5's activity ("" for another number).
std::string levelScreen(int level);

// A test ad over the screen is waited out and closed, as a player would; its picture is a shot.
void closeTestAd(Player& player);

}  // namespace sp_main
