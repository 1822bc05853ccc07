// On the page the levels' files arrive in the background while the player is on the menus (the
// page's data packages, main/web/shell.html). The level map's way into a level goes through this
// gate: when the level's files are in, its activity opens as anywhere else; when they are not, a
// waiting scene keeps the page's loading screen up, with the download's progress, and opens the
// activity the frame they are all in.
//
//   sp_main::LevelFiles files;
//   files.ready = [](int level) { return ...; };            // level 1 to 5
//   files.showWaiting = [](int level) { ... };              // each frame while it waits
//   files.hideWaiting = [] { ... };
//   sp_main::gateLevels(sp_app::services().screens, files); // once the game is wired
#pragma once

#include <functional>

#include "app/screen_factories.h"

namespace sp_main {

struct LevelFiles {
    std::function<bool(int level)> ready;
    std::function<void(int level)> showWaiting;
    std::function<void()> hideWaiting;
};

// Wraps every level factory of `screens` that is set; an empty one stays empty (its placeholder
// needs only the boot files). One gate a page: a second call replaces the first.
void gateLevels(sp_app::ScreenFactories& screens, LevelFiles files);

}  // namespace sp_main
