// Self-play for machines without a display: splash, home, the level map and its cards, the first
// level with its settings panel, a screenshot of each into `outDir` and a contact sheet of them.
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
