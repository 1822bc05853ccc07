// Finishing feedback, completion and the way back to the level map.
#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "app/scene_conventions.h"
#include "app/settings_keys.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/storage/settings_store.h"
#include "screens/level_map.h"

using namespace sp_spa;

namespace {
constexpr int kUnlockedLevel = 2;
}  // namespace

void spa_View::showToolParticle() {
    stopAllSounds();
    sp_app::playSound(kSuccessSound);
    sp_app::restartEffect(sparkle);
    const uint32_t r = sp::Engine::current().random().next() % kPraiseChoices;
    if (r < kPraiseCount) sp_app::playSound(praiseSound(static_cast<int>(r) + 1));
}

void spa_View::pimple_partical() {
    sp_app::playSound(kSuccessSound);
    sp_app::restartEffect(pimpleBurst);
}

void spa_View::chack_View() {
    for (int n = 1; n <= kToolCount; ++n) {
        if (toolDone[n] == 0) return;
    }
    if (doneButton->isVisible()) return;
    if (sp::SettingsStore* store = sp::Engine::current().store()) store->setBool(sp_app::levelInfoKey(kUnlockedLevel), true);
    sp_app::playSound(kFullSound);
    fullClean->setPosition(kCentre);
    sp_app::restartEffect(fullClean);
    doneButton->setVisible(true);
}

void spa_View::next_View(float) { sp_app::goToScene(Level_Map::createScene(), kLeaveFadeSeconds); }
