// Particle files: plist keys to the descriptor.
#include "engine/widgets/particle_desc.h"

#include "engine/widgets/plist_values.h"

namespace sp {

namespace {
// Bad files must not make us allocate millions of particles.
constexpr int kMaxParticlesLimit = 20000;

ColorF colour(const PlistValues& v, const std::string& prefix, ColorF fallback) {
    return ColorF{static_cast<float>(v.number(prefix + "Red", fallback.r)),
                  static_cast<float>(v.number(prefix + "Green", fallback.g)),
                  static_cast<float>(v.number(prefix + "Blue", fallback.b)),
                  static_cast<float>(v.number(prefix + "Alpha", fallback.a))};
}
}  // namespace

bool loadParticleDesc(const std::string& path, ParticleDesc& out, std::string& error) {
    PlistValues v;
    if (!readPlistValues(path, v, error)) return false;
    if (!v.numbers.count("maxParticles")) {
        error = "no maxParticles";
        return false;
    }
    ParticleDesc d;
    auto f = [&](const char* key, float fallback) { return static_cast<float>(v.number(key, fallback)); };
    const double maxParticles = v.number("maxParticles", 0);
    if (maxParticles < 0 || maxParticles > kMaxParticlesLimit) {
        error = "maxParticles out of range (0 to " + std::to_string(kMaxParticlesLimit) + ")";
        return false;
    }
    d.maxParticles = static_cast<int>(maxParticles);
    d.duration = f("duration", d.duration);
    d.emissionRate = f("emissionRate", 0);
    d.angle = f("angle", 0);
    d.angleVariance = f("angleVariance", 0);
    d.speed = f("speed", 0);
    d.speedVariance = f("speedVariance", 0);
    d.gravity = Vec2(f("gravityx", 0), f("gravityy", 0));
    d.radialAccel = f("radialAcceleration", 0);
    d.radialAccelVariance = f("radialAccelVariance", 0);
    d.tangentialAccel = f("tangentialAcceleration", 0);
    d.tangentialAccelVariance = f("tangentialAccelVariance", 0);
    d.lifespan = f("particleLifespan", d.lifespan);
    d.lifespanVariance = f("particleLifespanVariance", 0);
    d.startSize = f("startParticleSize", 0);
    d.startSizeVariance = f("startParticleSizeVariance", 0);
    d.finishSize = f("finishParticleSize", -1);
    d.finishSizeVariance = f("finishParticleSizeVariance", 0);
    d.rotationStart = f("rotationStart", 0);
    d.rotationStartVariance = f("rotationStartVariance", 0);
    d.rotationEnd = f("rotationEnd", 0);
    d.rotationEndVariance = f("rotationEndVariance", 0);
    d.startColor = colour(v, "startColor", d.startColor);
    d.startColorVariance = colour(v, "startColorVariance", d.startColorVariance);
    d.finishColor = colour(v, "finishColor", d.finishColor);
    d.finishColorVariance = colour(v, "finishColorVariance", d.finishColorVariance);
    d.sourcePositionVariance = Vec2(f("sourcePositionVariancex", 0), f("sourcePositionVariancey", 0));
    d.blend.src = static_cast<uint32_t>(v.number("blendFuncSource", d.blend.src));
    d.blend.dst = static_cast<uint32_t>(v.number("blendFuncDestination", d.blend.dst));
    d.textureFileName = v.string("textureFileName");
    d.emitterType = static_cast<int>(v.number("emitterType", 0));
    out = d;
    return true;
}

}  // namespace sp
