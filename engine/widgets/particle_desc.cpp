// Particle files: plist keys to the descriptor, every number checked against what one emitter may cost.
#include "engine/widgets/particle_desc.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/widgets/plist_values.h"

namespace sp {

namespace {

// A file asking for more than this is not a particle file: it is refused.
constexpr double kMaxParticlesRefused = 20000;

// What one emitter may cost. The game's own effects stay far inside (at most 160 particles of 110
// units living 1.7 s); a file beyond these is clamped to them with a log line, since 20,000
// particles of 2,000 units each living for ever froze the game for minutes.
constexpr float kMostParticles = 1000;
constexpr float kLargestSize = 256;           // units, for the start and the finish size (and variances)
constexpr float kLongestLife = 30;            // seconds, lifespan and its variance
constexpr float kHighestRate = 10000;         // particles a second
constexpr float kLongestDuration = 3600;      // seconds; -1 (for ever) stays
constexpr float kFastest = 10000;             // units a second
constexpr float kStrongestAccel = 100000;     // units a second squared
constexpr float kWidestSpread = 10000;        // units of position variance
constexpr float kLargestAngle = 36000;        // degrees, directions and rotations

struct Field {
    const char* key;
    float* (*member)(ParticleDesc&);
    float lo, hi;
};

#define SP_FIELD(key, expr, lo, hi) {key, [](ParticleDesc& d) { return &d.expr; }, lo, hi}
#define SP_COLOUR(prefix, member)                                  \
    SP_FIELD(prefix "Red", member.r, 0, 1), SP_FIELD(prefix "Green", member.g, 0, 1), \
    SP_FIELD(prefix "Blue", member.b, 0, 1), SP_FIELD(prefix "Alpha", member.a, 0, 1)

const Field kFields[] = {
    SP_FIELD("duration", duration, -1, kLongestDuration),
    SP_FIELD("emissionRate", emissionRate, 0, kHighestRate),
    SP_FIELD("angle", angle, -kLargestAngle, kLargestAngle),
    SP_FIELD("angleVariance", angleVariance, 0, kLargestAngle),
    SP_FIELD("speed", speed, -kFastest, kFastest),
    SP_FIELD("speedVariance", speedVariance, 0, kFastest),
    SP_FIELD("gravityx", gravity.x, -kStrongestAccel, kStrongestAccel),
    SP_FIELD("gravityy", gravity.y, -kStrongestAccel, kStrongestAccel),
    SP_FIELD("radialAcceleration", radialAccel, -kStrongestAccel, kStrongestAccel),
    SP_FIELD("radialAccelVariance", radialAccelVariance, 0, kStrongestAccel),
    SP_FIELD("tangentialAcceleration", tangentialAccel, -kStrongestAccel, kStrongestAccel),
    SP_FIELD("tangentialAccelVariance", tangentialAccelVariance, 0, kStrongestAccel),
    SP_FIELD("particleLifespan", lifespan, 0, kLongestLife),
    SP_FIELD("particleLifespanVariance", lifespanVariance, 0, kLongestLife),
    SP_FIELD("startParticleSize", startSize, 0, kLargestSize),
    SP_FIELD("startParticleSizeVariance", startSizeVariance, 0, kLargestSize),
    SP_FIELD("finishParticleSize", finishSize, -1, kLargestSize),
    SP_FIELD("finishParticleSizeVariance", finishSizeVariance, 0, kLargestSize),
    SP_FIELD("rotationStart", rotationStart, -kLargestAngle, kLargestAngle),
    SP_FIELD("rotationStartVariance", rotationStartVariance, 0, kLargestAngle),
    SP_FIELD("rotationEnd", rotationEnd, -kLargestAngle, kLargestAngle),
    SP_FIELD("rotationEndVariance", rotationEndVariance, 0, kLargestAngle),
    SP_FIELD("sourcePositionVariancex", sourcePositionVariance.x, 0, kWidestSpread),
    SP_FIELD("sourcePositionVariancey", sourcePositionVariance.y, 0, kWidestSpread),
    SP_COLOUR("startColor", startColor),
    SP_COLOUR("startColorVariance", startColorVariance),
    SP_COLOUR("finishColor", finishColor),
    SP_COLOUR("finishColorVariance", finishColorVariance),
};

#undef SP_COLOUR
#undef SP_FIELD

// The GL blend factors a file may name: ZERO, ONE and SRC_COLOR to ONE_MINUS_DST_COLOR, SRC_ALPHA_SATURATE.
bool isBlendFactor(double v) { return v == 0 || v == 1 || (v >= 0x300 && v <= 0x308 && v == std::floor(v)); }

// The value of `key` within [lo, hi]; a value outside is brought inside with a line in the log.
double within(const std::string& file, const char* key, double v, double lo, double hi) {
    if (v >= lo && v <= hi) return v;
    const double kept = std::clamp(v, lo, hi);
    logOnce("particle-clamp:" + file + ":" + key, "Particle file %s: %s %g is outside %g to %g; using %g",
            file.c_str(), key, v, lo, hi, kept);
    return kept;
}

}  // namespace

bool parseParticleDesc(std::string_view xml, const std::string& name, ParticleDesc& out, std::string& error) {
    PlistValues v;
    if (!parsePlistValues(xml, v, error)) return false;
    for (const std::string& key : v.rejected)
        logOnce("particle-number:" + name + ":" + key, "Particle file %s: %s is not a finite number; using the default",
                name.c_str(), key.c_str());
    if (!v.numbers.count("maxParticles")) {
        error = "no maxParticles";
        return false;
    }
    const double maxParticles = v.number("maxParticles", 0);
    if (maxParticles < 0 || maxParticles > kMaxParticlesRefused) {
        error = "maxParticles out of range (0 to " + std::to_string(static_cast<int>(kMaxParticlesRefused)) + ")";
        return false;
    }
    ParticleDesc d;
    d.maxParticles = static_cast<int>(within(name, "maxParticles", maxParticles, 0, kMostParticles));
    for (const Field& f : kFields) {
        float* member = f.member(d);
        *member = static_cast<float>(within(name, f.key, v.number(f.key, *member), f.lo, f.hi));
    }
    for (auto [key, factor] : {std::pair{"blendFuncSource", &d.blend.src}, std::pair{"blendFuncDestination", &d.blend.dst}}) {
        const double given = v.number(key, *factor);
        if (isBlendFactor(given)) {
            *factor = static_cast<uint32_t>(given);
        } else {
            logOnce(std::string("particle-blend:") + name + ":" + key,
                    "Particle file %s: %s %g is not a GL blend factor; using %u", name.c_str(), key, given, *factor);
        }
    }
    d.textureFileName = v.string("textureFileName");
    const double type = v.number("emitterType", 0);
    d.emitterType = type == 0 || type == 1 ? static_cast<int>(type) : 0;
    if (type != d.emitterType)
        logOnce("particle-type:" + name, "Particle file %s: emitterType %g is not 0 or 1; using 0", name.c_str(), type);
    out = d;
    return true;
}

bool loadParticleDesc(const std::string& path, ParticleDesc& out, std::string& error) {
    std::string xml;
    if (!readPlistText(path, xml, error)) return false;
    return parseParticleDesc(xml, path, out, error);
}

}  // namespace sp
