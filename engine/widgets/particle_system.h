// Particle effects from property-list files, and the built-in falling snow.
//
//   auto* tap = sp::ParticleSystem::create("Play_Btn.plist");   // missing file: logged, draws nothing
//   tap->setPosition(365, 555);
//   scene->addChild(tap, 100);  tap->setGlobalZOrder(100);
//   tap->stopSystem();                                           // existing particles fade out
//   tap->resetSystem();                                          // a fresh burst from where it is
//   auto* snow = sp::ParticleSnow::create();  snow->setSpeed(50);  snow->setPosition(320, 1200);
//
// Particles live in world space: once emitted they stay where they are when the emitter moves.
// Randomness comes from the engine's seeded source, so a run repeats exactly. Textures are
// premultiplied, so a file's source factor SRC_ALPHA is drawn as ONE (same picture).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/particle_desc.h"

namespace sp {

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* create(const ParticleDesc& desc);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(count_); }
    // Removes the node once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    void setSpeed(float speed) { desc_.speed = speed; }
    float getSpeed() const { return desc_.speed; }
    void setEmissionRate(float perSecond) { desc_.emissionRate = perSecond; }
    float getEmissionRate() const { return emissionRate(); }
    const ParticleDesc& desc() const { return desc_; }
    // The blend the quads are drawn with (see the note at the top).
    BlendFunc drawBlend() const;

    struct Particle {
        Vec2 pos, origin, velocity;
        float radialAccel, tangentialAccel;
        ColorF color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };
    const Particle* particles() const { return particles_.data(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld, uint8_t displayedOpacity) override;

protected:
    explicit ParticleSystem(const ParticleDesc& desc);
    void setTexture(std::shared_ptr<const TextureFrame> frame) { frame_ = std::move(frame); }

private:
    float emissionRate() const;
    void emit(Vec2 emitterWorld);

    ParticleDesc desc_;
    std::shared_ptr<const TextureFrame> frame_;
    std::vector<Particle> particles_;  // the first count_ are alive
    size_t count_ = 0;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

// The built-in falling snow: soft white flakes over the width of the canvas, falling from the
// emitter's height. setSpeed() sets how fast they start to fall (design units a second).
class ParticleSnow : public ParticleSystem {
public:
    static ParticleSnow* create();
    static ParticleDesc snowDesc(Size canvas);

private:
    using ParticleSystem::ParticleSystem;
};

}  // namespace sp
