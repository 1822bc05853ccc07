// Wires the screens into the start-up and into each other: the seams that keep the game's folders
// free of include cycles.
//
//   sp_main::wireGame();                 // before the start-up runs
//   GameApp* app = sp_app::appEntryPoint();
#pragma once

namespace sp {
class GlRenderer;
}

namespace sp_main {

void wireGame();
// Real render textures for the spa's face snapshot when there is a GL renderer; null: the recording
// stand-in of runs without a GPU.
void wireRenderTextures(sp::GlRenderer* renderer);

}  // namespace sp_main
