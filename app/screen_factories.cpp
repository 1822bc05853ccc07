// The table of screens, and the fallbacks for slots the entry point did not fill.
#include "app/screen_factories.h"

#include "app/game_services.h"
#include "engine/core/log.h"

namespace sp_app {

// Picks a scene factory from the current services' table and runs it. An empty slot or a level out
// of range logs a line and gives null, so callers must check the result before switching scenes.
ScreenFactories& screenFactories() { return services().screens; }

sp::Scene* makeScreen(SceneFactory factory, const char* what) {
    if (!factory) {
        sp::log("Screens: no factory for %s; staying on this screen", what);
        return nullptr;
    }
    return factory();
}

sp::Scene* makeLevelScene(int level) {
    const ScreenFactories& f = screenFactories();
    if (level < 1 || level > kLevelCount) {
        sp::log("Screens: level %d does not exist", level);
        return nullptr;
    }
    // Level 1 reads index 0. The range check has to come first, because operator[] does not check
    // its index.
    if (SceneFactory activity = f.levels[level - 1]) return activity();
    if (f.levelPlaceholder) return f.levelPlaceholder(level);
    sp::log("Screens: no scene for level %d", level);
    return nullptr;
}

sp::Scene* makeFinalView() {
    return makeScreen(screenFactories().finalView, "the final view");
}

}  // namespace sp_app
