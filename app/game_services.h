// What the entry point wires into the game: every factory and service that the game's folders cannot
// reach by include, in one struct that the engine carries for the game.
//
//   sp_app::GameServices& s = sp_app::services();       // the current engine's (made empty on first use)
//   s.screens.home = &Main_Scrren::createScene;         // main/game_wiring.cpp fills it at start-up
//   sp_app::makeScreen(s.screens.levelMap, "the level map");
//   if (s.reviewPopup) scene->addChild(s.reviewPopup());
//
// Each engine has its own, so a test's engine starts with nothing wired and leaves nothing behind.
// A slot left empty is logged by the code that needs it, which then goes on without it.
#pragma once

#include <functional>
#include <string>

#include "app/screen_factories.h"
#include "engine/ads/ad_plugins.h"
#include "engine/core/engine.h"
#include "sugarplum_build_settings.h"

namespace sp_app {

// How the start-up learns whether the platform already made its drawing view, and makes one if not.
struct ViewHooks {
    std::function<bool()> hasView;
    std::function<void(const std::string& title)> createView;
};

// The ad layer's start and interstitial request as the bridge forwards them; an empty one leaves the
// call to the ad layer itself (tests put stand-ins here).
struct AdLayerCalls {
    std::function<void()> initTamsel, loadTamsel, showFullAd;
};

// Puts the parental gate for `purpose` over the running scene; `passed` runs on the right answer.
using ParentalGateFactory = std::function<void(const char* purpose, std::function<void()> passed)>;

struct GameServices final : sp::GameContext {
    ScreenFactories screens;                 // every way from one screen to another
    ViewHooks view;                          // the platform's drawing view
    std::function<sp::Node*()> reviewPopup;  // the rate popup layer the bridge shows
    sp::AdPlugins adPlugins;                 // AdMob, Unity Ads and the push service
    AdLayerCalls adLayer;
    // A store's family rules: the gate before every way out, and ad requests directed to children.
    bool parentalGate = sp::build::kParentalGate;
    ParentalGateFactory showParentalGate;
    bool childDirectedAds = sp::build::kChildDirected;
};

GameServices& services();

}  // namespace sp_app
