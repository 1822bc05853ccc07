// Wires the game before its start-up runs: every screen factory, the seams that keep the game's
// folders free of include cycles, the host natives and the run's backends, in one place.
//
//   sp::SimulatedAds simulatedAds(engine, "fill", sp_main::simulatedAdsSetup());
//   sp_main::RunWiring run;
//   run.adPlugins = simulatedAds.plugins();     // or the device's JNI plug-ins
//   sp_main::wireGame(engine, run);             // fills sp_app::services() on this engine
//   GameApp* app = sp_app::appEntryPoint();
#pragma once

#include "app/game_services.h"
#include "engine/ads/simulated_ads.h"

namespace sp {
class Engine;
}  // namespace sp

namespace sp_main {

// What differs between the ways the game is run (window, headless, device).
struct RunWiring {
    sp::AdPlugins adPlugins;
    sp_app::ViewHooks view;
};

void wireGame(sp::Engine& engine, const RunWiring& run);
// The game's placements, host ad methods and ad natives, for the simulated networks of desktop and
// headless runs.
sp::SimulatedAdsSetup simulatedAdsSetup();

}  // namespace sp_main
