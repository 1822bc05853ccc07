// Wires the screens into the start-up and into each other: the seams that keep the game's folders
// free of include cycles.
//
//   sp_main::wireGame();                 // before the start-up runs
//   GameApp* app = sp_app::appEntryPoint();
#pragma once

namespace sp_main {

void wireGame();

}  // namespace sp_main
