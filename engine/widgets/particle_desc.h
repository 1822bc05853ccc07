// What a particle effect emits, as read from a property-list file (keys in docs/particles.md).
//
//   sp::ParticleDesc d;  std::string why;
//   if (!sp::loadParticleDesc("/res/Play_Btn.plist", d, why)) sp::log("%s", why.c_str());
//   d.speed = 120;  d.emissionRate = 0;   // 0: maxParticles / lifespan
//   auto* fx = sp::ParticleSystem::create(d);
//
// Angles are degrees (0 = right, 90 = up); colours 0..1; a variance v means uniform in
// [value - v, value + v].
#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/render_types.h"

namespace sp {

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleDesc {
    int maxParticles = 0;
    float duration = -1;      // seconds; -1 emits for ever
    float emissionRate = 0;   // per second; 0: maxParticles / lifespan
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float lifespan = 1, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // -1: keeps its start size
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    ColorF startColor, startColorVariance{0, 0, 0, 0};
    ColorF finishColor, finishColorVariance{0, 0, 0, 0};
    Vec2 sourcePositionVariance;
    // As the file names it (factors for straight alpha); see ParticleSystem for how it is drawn.
    BlendFunc blend = BlendFunc::straight();
    std::string textureFileName;
    int emitterType = 0;  // 0: gravity; the only kind there is
};

// Reads the file at `path`. False with a reason when it is missing or not a particle dictionary;
// keys it does not have keep the defaults above. A number that is not a finite number as a whole
// ("nan", "12abc") keeps the default, and one outside what a single emitter may cost is clamped
// (docs/particles.md has the limits); each logs once.
bool loadParticleDesc(const std::string& path, ParticleDesc& out, std::string& error);
// The same from the file's text; `name` names it in the log.
bool parseParticleDesc(std::string_view xml, const std::string& name, ParticleDesc& out, std::string& error);

}  // namespace sp
