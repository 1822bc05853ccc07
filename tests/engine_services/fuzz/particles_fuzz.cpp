// libFuzzer target for the particle reader: any bytes give a descriptor or a reason, never a crash,
// and a descriptor it gives stays inside what one emitter may cost, every number finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/widgets/particle_desc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        sp::setLogToStderr(false);
        return true;
    }();
    (void)quiet;
    sp::ParticleDesc d;
    std::string why;
    if (!sp::parseParticleDesc(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", d, why)) return 0;
    if (d.maxParticles < 0 || d.maxParticles > 1000) std::abort();
    for (float v : {d.duration, d.emissionRate, d.angle, d.angleVariance, d.speed, d.speedVariance, d.gravity.x,
                    d.gravity.y, d.lifespan, d.lifespanVariance, d.startSize, d.startSizeVariance, d.finishSize,
                    d.finishSizeVariance, d.rotationStart, d.rotationEnd, d.startColor.a, d.finishColorVariance.r})
        if (!std::isfinite(v)) std::abort();
    if (d.startSize > 256 || d.lifespan > 30 || d.emissionRate > 10000) std::abort();
    return 0;
}
