// Particle simulation (gravity emitter) and drawing.
#include "engine/widgets/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"

namespace sp {

namespace {
// Simulates particles in a pool of fixed size and draws each live one as a textured quad. Creation
// turns a description, passed in or read from a plist, into a node with its pool and texture
// frame. From then on update() emits by rate, ages and moves particles, and draw() submits quads.
// Both work on the first count_ pool entries, whose positions are in world space, so the node's
// transform matters only for the emission point and the quads' scale. Stopping ends emission only;
// update() goes on ageing what is left.
const char* const kDotImage = "sp:particle-dot.png";
const char* const kFlakeImage = "sp:snowflake.png";
constexpr int kGeneratedSide = 32;

// A soft white disc: full in the middle, fading to nothing at the rim.
Image softDisc(float hardness) {
    Image img(kGeneratedSide, kGeneratedSide);
    const float r = kGeneratedSide / 2.0f;
    for (int y = 0; y < kGeneratedSide; ++y)
        for (int x = 0; x < kGeneratedSide; ++x) {
            // Measured from pixel centres, d grows from about 0.04 in the middle to 1 at the rim;
            // corner pixels lie beyond 1 and clamp to zero alpha.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // Alpha stays full up to d = hardness, then falls linearly: with 0.35, d = 0.675 gives
            // 0.325 / 0.65 = 0.5. Hardness must stay below 1, or this divides by zero.
            const float a = std::clamp((1.0f - d) / (1.0f - hardness), 0.0f, 1.0f);
            uint8_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    return img;
}

std::shared_ptr<const TextureFrame> generatedImage(const char* name, float hardness) {
    TextureCache* cache = TextureCache::current();
    // Null without a current cache; draw() then submits nothing.
    return cache ? cache->generated(name, [hardness] { return softDisc(hardness); }) : nullptr;
}

float vary(Random& rng, float value, float variance) { return value + variance * rng.minusOneToOne(); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

ColorF varyColour(Random& rng, ColorF c, ColorF v) {
    // Braces evaluate left to right, so the random numbers are taken in the order r, g, b, a.
    return ColorF{clamp01(vary(rng, c.r, v.r)), clamp01(vary(rng, c.g, v.g)), clamp01(vary(rng, c.b, v.b)),
                  clamp01(vary(rng, c.a, v.a))};
}

// The plist file by name: through the texture cache's resolver and search paths while the files
// service has no search path of its own.
// The texture cache's search paths first, then the game's resource lookup; a bare name last.
std::string resolveResource(const std::string& file) {
    TextureCache* cache = TextureCache::current();
    if (cache) {
        std::string path = cache->resolvePath(file);
        if (!path.empty()) return path;
    }
    Engine* engine = Engine::currentOrNull();
    if (engine && engine->files()) return engine->files()->fullPath(file);
    // With a cache, an empty result tells create() the file is missing; without one, the name
    // itself is tried as a path.
    return cache ? std::string() : file;
}

std::string directoryOf(const std::string& path) {
    // The slash is kept so a file name can be appended directly: "fx/tap.plist" gives "fx/", a
    // bare name gives an empty string.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

// --- creation ---

ParticleSystem::ParticleSystem(const ParticleDesc& desc) : desc_(desc) {
    // A negative count would turn into a huge size in the cast below.
    desc_.maxParticles = std::max(0, desc_.maxParticles);
    particles_.resize(static_cast<size_t>(desc_.maxParticles));
    if (desc_.emitterType != 0)
        logOnce("particle-emitter-type", "ParticleSystem: emitter type %d is drawn as a gravity emitter",
                desc_.emitterType);
    scheduleUpdate();
}

ParticleSystem* ParticleSystem::create(const ParticleDesc& desc) {
    auto* p = new ParticleSystem(desc);
    p->autorelease();
    if (!desc.textureFileName.empty()) {
        TextureProvider* textures = Engine::current().textures();
        p->frame_ = textures ? textures->frame(desc.textureFileName) : nullptr;
    }
    // Covers an empty texture name, no provider and a null frame alike.
    if (!p->frame_) p->frame_ = generatedImage(kDotImage, 0.0f);
    return p;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const std::string path = resolveResource(plistFile);
    ParticleDesc desc;
    std::string why;
    if (path.empty()) {
        log("Particle file not found: %s", plistFile.c_str());
        // An empty pool still gives the caller a usable node, but update() can never emit into it.
        desc.maxParticles = 0;
    } else if (!loadParticleDesc(path, desc, why)) {
        log("Particle file unreadable: %s (%s)", plistFile.c_str(), why.c_str());
        // Drops whatever was read before the failure, so the node runs on plain defaults.
        desc = ParticleDesc{};
    } else if (!desc.textureFileName.empty() && TextureCache::current() &&
               TextureCache::current()->resolvePath(desc.textureFileName).empty()) {
        // Particle files name their image relative to themselves.
        const std::string beside = directoryOf(path) + desc.textureFileName;
        // The name changes only if the neighbouring path resolves; otherwise create() gets the
        // name as written.
        if (!TextureCache::current()->resolvePath(beside).empty()) desc.textureFileName = beside;
    }
    return create(desc);
}

// --- control ---

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Live particles vanish at once; their slots stay allocated and emit() overwrites them.
    count_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // count_ is left alone, so particles already in flight live out their time.
    elapsed_ = desc_.duration;
    emitCounter_ = 0;
}

float ParticleSystem::emissionRate() const {
    if (desc_.emissionRate > 0) return desc_.emissionRate;
    // Spreads the pool over one lifespan: 300 particles living 20 seconds give 15 a second.
    // Without a positive lifespan the rate is 0 and nothing is emitted.
    return desc_.lifespan > 0 ? static_cast<float>(desc_.maxParticles) / desc_.lifespan : 0.0f;
}

BlendFunc ParticleSystem::drawBlend() const {
    BlendFunc b = desc_.blend;
    // Alpha is already multiplied into the colours; applying it again while blending would darken
    // soft edges.
    if (b.src == blend::kSrcAlpha) b.src = blend::kOne;
    return b;
}

// --- simulation ---

void ParticleSystem::emit(Vec2 emitterWorld) {
    Random& rng = Engine::current().random();
    // Needs a free slot: update() checks count_ against the pool size before each call.
    Particle& p = particles_[count_++];
    p.timeToLive = std::max(0.0f, vary(rng, desc_.lifespan, desc_.lifespanVariance));
    // The origin leaves out the random offset, as it is the centre for radial and tangential
    // acceleration.
    p.origin = emitterWorld;
    p.pos = emitterWorld + Vec2(desc_.sourcePositionVariance.x * rng.minusOneToOne(),
                                desc_.sourcePositionVariance.y * rng.minusOneToOne());
    const float angle = degreesToRadians(vary(rng, desc_.angle, desc_.angleVariance));
    const float speed = vary(rng, desc_.speed, desc_.speedVariance);
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = vary(rng, desc_.radialAccel, desc_.radialAccelVariance);
    p.tangentialAccel = vary(rng, desc_.tangentialAccel, desc_.tangentialAccelVariance);

    // Deltas are per second, so a fade from 1 to 0 over 2 seconds is -0.5. The stand-by value of 1
    // only avoids dividing by zero; such a particle is removed in the same update().
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    p.color = varyColour(rng, desc_.startColor, desc_.startColorVariance);
    const ColorF end = varyColour(rng, desc_.finishColor, desc_.finishColorVariance);
    p.deltaColor = ColorF{(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                          (end.a - p.color.a) / life};
    p.size = std::max(0.0f, vary(rng, desc_.startSize, desc_.startSizeVariance));
    // A negative finish size means the particle keeps its start size.
    p.deltaSize = desc_.finishSize < 0
                      ? 0.0f
                      : (std::max(0.0f, vary(rng, desc_.finishSize, desc_.finishSizeVariance)) - p.size) / life;
    p.rotation = vary(rng, desc_.rotationStart, desc_.rotationStartVariance);
    p.deltaRotation = (vary(rng, desc_.rotationEnd, desc_.rotationEndVariance) - p.rotation) / life;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        const float rate = emissionRate();
        if (rate > 0 && count_ < particles_.size()) {
            const Vec2 emitter = convertToWorldSpace({0, 0});
            const float interval = 1.0f / rate;
            // Left-over time carries into the next frame, which holds the average rate. At 12 a
            // second the interval is about 0.083, so a step of 0.2 emits two and keeps about
            // 0.033.
            emitCounter_ += dt;
            while (count_ < particles_.size() && emitCounter_ > interval) {
                emit(emitter);
                emitCounter_ -= interval;
            }
        }
        // A full system does not save up emissions for later.
        if (count_ == particles_.size()) emitCounter_ = 0;
        elapsed_ += dt;
        // A negative duration never ends. The check follows emission, so the frame that crosses
        // the limit still emits.
        if (desc_.duration >= 0 && elapsed_ > desc_.duration) stopSystem();
    }

    for (size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last live particle fills the gap, so order is not kept. i stays put because the
            // moved particle has not been aged yet.
            p = particles_[--count_];
            continue;
        }
        Vec2 radial = p.pos - p.origin;
        const float len = radial.length();
        // A particle exactly on its origin has no outward direction; only gravity accelerates it
        // then.
        radial = len > 0 ? radial * (1.0f / len) : Vec2();
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        const Vec2 accel = radial * p.radialAccel + tangential + desc_.gravity;
        p.velocity += accel * dt;
        p.pos += p.velocity * dt;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Keep this last: removal can end the node's life, so no member may be touched afterwards.
    if (autoRemove_ && !active_ && count_ == 0 && getParent()) removeFromParent();
}

// --- drawing ---

void ParticleSystem::draw(Renderer& renderer, const Affine& m, uint8_t opacity) {
    if (count_ == 0 || opacity == 0 || !frame_ || frame_->texture == 0) return;
    // Sizes follow the emitter's scale; positions are already in world space.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const BlendFunc blend = drawBlend();
    const TextureFrame& f = *frame_;
    QuadCommand q;
    q.texture = f.texture;
    q.blend = blend;
    q.globalZ = globalZ_;
    // Shares its index with the corner table below, so both must keep the same order; v1 belongs
    // to the lower corners.
    const float uv[4][2] = {{f.u0, f.v1}, {f.u1, f.v1}, {f.u0, f.v0}, {f.u1, f.v0}};
    const float corner[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        const float half = p.size * scale * 0.5f;
        if (half <= 0) continue;
        const float a = clamp01(p.color.a) * opacity / 255.0f;
        const Color4B c(static_cast<uint8_t>(clamp01(p.color.r) * 255 + 0.5f),
                        static_cast<uint8_t>(clamp01(p.color.g) * 255 + 0.5f),
                        static_cast<uint8_t>(clamp01(p.color.b) * 255 + 0.5f), static_cast<uint8_t>(a * 255 + 0.5f));
        const uint32_t rgba = packPremultiplied(c);
        // Clockwise rotation, as for nodes.
        const float rad = -degreesToRadians(p.rotation);
        const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        for (int k = 0; k < 4; ++k) {
            const float x = corner[k][0], y = corner[k][1];
            q.v[k] = Vertex{p.pos.x + x * cs - y * sn, p.pos.y + x * sn + y * cs, uv[k][0], uv[k][1], rgba};
        }
        renderer.submit(q);
    }
}

// --- snow ---

ParticleDesc ParticleSnow::snowDesc(Size canvas) {
    ParticleDesc d;
    d.maxParticles = 300;
    d.duration = -1;
    // At an average life of 22 seconds this keeps about 264 flakes alive, within the pool of 300.
    d.emissionRate = 12;
    d.angle = -90;
    d.angleVariance = 12;
    d.speed = 50;
    d.speedVariance = 20;
    d.gravity = Vec2(0, -4);
    d.lifespan = 22;
    d.lifespanVariance = 4;
    d.startSize = 10;
    d.startSizeVariance = 5;
    // Negative, so flakes do not shrink or grow.
    d.finishSize = -1;
    d.rotationEndVariance = 180;
    d.startColor = ColorF{1, 1, 1, 0.95f};
    d.startColorVariance = ColorF{0, 0, 0, 0.05f};
    d.finishColor = ColorF{1, 1, 1, 0.7f};
    // A little over half the width: 640 gives 352 to either side, so a centred emitter reaches 32
    // units past each edge.
    d.sourcePositionVariance = Vec2(canvas.width * 0.55f, 0);
    d.blend = BlendFunc::premultiplied();
    return d;
}

ParticleSnow* ParticleSnow::create() {
    Engine* engine = Engine::currentOrNull();
    const Size canvas = engine ? engine->director().getWinSize() : Size(640, 1136);
    auto* snow = new ParticleSnow(snowDesc(canvas));
    snow->autorelease();
    snow->setTexture(generatedImage(kFlakeImage, 0.35f));
    return snow;
}

}  // namespace sp
