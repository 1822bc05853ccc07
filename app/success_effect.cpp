// The success sound with its burst.
#include "app/success_effect.h"

#include "app/scene_conventions.h"
#include "engine/core/log.h"

namespace sp_app {

void playSuccess(EffectNode* particle, sp::Vec2 at) {
    playSound(kSuccessSound);
    if (!particle) {
        sp::log("Success effect: no particle to burst");
        return;
    }
    particle->setPosition(at);
    restartEffect(particle);
}

}  // namespace sp_app
