// Finishing feedback, completion and the way back to the level map.
#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "app/progress.h"
#include "app/scene_conventions.h"
#include "app/screen_factories.h"
#include "app/success_effect.h"

using namespace sp_spa;

namespace {
constexpr int kUnlockedLevel = 2;
}  // namespace

// The spa praises without the kit's 5 s gate: one draw on every finished step.
void spa_View::showToolParticle() {
    stopAllSounds();
    sp_app::playSuccess(sparkle, sparkle->getPosition());
    praise_.playUngated();
}

void spa_View::pimple_partical() { sp_app::playSuccess(pimpleBurst, pimpleBurst->getPosition()); }

void spa_View::chack_View() {
    for (int n = 1; n <= kToolCount; ++n) {
        if (toolDone[n] == 0) return;
    }
    if (done_.shown()) return;
    sp_app::unlockLevel(kUnlockedLevel);
    sp_app::playSound(kFullSound);
    fullClean->setPosition(kCentre);
    sp_app::restartEffect(fullClean);
    done_.show();
}

void spa_View::next_View(float) {
    sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().levelMap, "the level map"), kLeaveFadeSeconds);
}
