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

// A tool's work is done: it counts towards the Done button, with the success feedback unless the
// tool gave its own on the way (the plucker, per eyebrow).
void spa_View::completeTool(int tool, bool feedback) {
    toolDone[static_cast<size_t>(tool)] = 1;
    chack_View();
    if (feedback) showToolParticle();
}

// The spa praises without the kit's 5 s gate: one draw on every finished step.
void spa_View::showToolParticle() {
    kit_.stopAllSounds();
    sp_app::playSuccess(kit_.sparkle(), kit_.sparkle()->getPosition());
    praise_.playUngated();
}

void spa_View::chack_View() {
    for (int n = 1; n <= kToolCount; ++n) {
        if (toolDone[static_cast<size_t>(n)] == 0) return;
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

void spa_View::Eye_Blink(float) {
    // The eyes are painted open on the face image: nothing to animate yet.
}

void spa_View::Eye_Close_Function() {
    // As Eye_Blink: the hook where closed eyes would be shown while a tool works near them.
}
