// Level unlocks and the relock of the final view.
#include "app/progress.h"

#include "app/settings_keys.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace sp_app {

// Writes level locks to the engine's settings store: one key when a level opens, all seeded keys
// together when they are reset.
void unlockLevel(int level) {
    sp::SettingsStore* store = sp::Engine::current().store();
    if (!store) {
        sp::log("Progress: no settings store attached; level %d stays locked", level);
        return;
    }
    store->setBool(levelInfoKey(level), true);
}

void relockLevels() {
    sp::SettingsStore* store = sp::Engine::current().store();
    if (!store) {
        sp::log("Progress: no settings store attached; the levels keep their locks");
        return;
    }
    store->together([store] {
        bool ok = true;
        // setBool() stands left of && so that it runs for each level even after a failed write; ok
        // then stays false and is what together() receives.
        for (int level = 1; level <= kSeededLevelKeys; ++level) ok = store->setBool(levelInfoKey(level), level == 1) && ok;
        return ok;
    });
}

}  // namespace sp_app
