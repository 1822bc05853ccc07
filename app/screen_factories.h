// Which scene each way out of a screen leads to, filled in once by the entry point.
//
//   auto& f = sp_app::screenFactories();           // the current engine's (sp_app::services().screens)
//   f.home = &Main_Scrren::createScene;            // main/ wires every screen at start-up
//   f.levels[0] = &spa_View::createScene;           // level 1; an empty slot opens a placeholder
//   f.finalView = &Last_View::createScene;          // after the last level
//   director.replaceScene(sp_app::makeScreen(f.levelMap), 0.5f);
//
// Screens never include each other: the home screen and the level map lead to one another, and the
// start-up runs the splash whose way leads back to the start-up's audio switches.
#pragma once

#include <array>
#include <functional>

#include "app/globals.h"
#include "engine/core/sprite.h"

namespace sp_app {

using SceneFactory = sp::Scene* (*)();

struct ScreenFactories {
    SceneFactory splash = nullptr;
    SceneFactory home = nullptr;
    SceneFactory levelMap = nullptr;
    // Level n's activity at index n - 1.
    std::array<SceneFactory, kLevelCount> levels{};
    // Opens a level whose activity is not built: a plain scene that still leads back to the map.
    sp::Scene* (*levelPlaceholder)(int level) = nullptr;
    // Where the last level's Done leads; empty: a plain placeholder that leads to the home screen.
    SceneFactory finalView = nullptr;
};

ScreenFactories& screenFactories();

// The scene a factory makes; a missing factory logs a line and gives null (the caller stays put).
sp::Scene* makeScreen(SceneFactory factory, const char* what);
// The activity of a level (1 to 5), or its placeholder.
sp::Scene* makeLevelScene(int level);
// The final view (null, logged, when none is wired).
sp::Scene* makeFinalView();

}  // namespace sp_app
