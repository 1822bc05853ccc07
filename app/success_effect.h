// The little success of a finished step: "success_particle_2.mp3" and a particle burst where it happened.
//
//   sp_app::playSuccess(sparkle, brow->getPosition());
#pragma once

#include "app/effect_node.h"
#include "engine/core/geometry.h"

namespace sp_app {

constexpr char kSuccessSound[] = "success_particle_2.mp3";

// The sound, then the burst restarted at `at` (in the particle's parent space).
void playSuccess(EffectNode* particle, sp::Vec2 at);

}  // namespace sp_app
