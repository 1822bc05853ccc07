// Self-play for machines without a display: the whole game from a first launch (splash, home, the
// level map, the five levels played to their end, the final view, Home), a screenshot before, during
// and after each level into `outDir`, and a contact sheet of them all.
//
//   int code = sp_main::runDemo(game, runner, "demo/");   // game.start() done before
#pragma once

#include <string>

#include "main/game_session.h"
#include "main/headless_run.h"

namespace sp_main {

int runDemo(GameSession& game, ScriptRunner& runner, const std::string& outDir);

// Lays the PNG files out in a grid at a quarter of their size and writes the sheet.
bool writeContactSheet(const std::vector<std::string>& shots, const std::string& sheetPath);

}  // namespace sp_main
