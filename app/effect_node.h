// Particle effects as the screens see them: a node that can be restarted and stopped.
//
//   sp_app::EffectNode* tap = sp_app::createEffect("Play_Btn.plist");
//   layer->addChild(tap, 100);  tap->setGlobalZOrder(100);  tap->stopSystem();
//   tap->setPosition(card->getPosition());  sp_app::restartEffect(tap);   // a burst on each tap
//   layer->addChild(sp_app::createSnow(50));                               // falling snow
//
// The node carries the engine's particle system as its one child and hands its global z-order on
// to it, so an effect placed above the scene's sprites draws above them.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace sp {
class ParticleSystem;
}

namespace sp_app {

class EffectNode : public sp::Node {
public:
    // A particle file ("Play_Btn.plist") or the built-in snow ("snow:<speed>").
    static EffectNode* create(const std::string& source);
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    const std::string& source() const { return source_; }
    // The number of restarts since creation (what a test or the trace can see of a burst).
    int restarts() const { return restarts_; }
    void noteRestart() { ++restarts_; }
    sp::ParticleSystem* system() const { return system_; }

    void visit(sp::Renderer& renderer, const sp::Affine& parentToWorld, uint8_t parentOpacity) override;

protected:
    explicit EffectNode(std::string source) : source_(std::move(source)) {}

private:
    std::string source_;
    sp::ParticleSystem* system_ = nullptr;  // child
    bool active_ = true;
    int restarts_ = 0;
};

EffectNode* createEffect(const std::string& plistFile);
// The built-in falling snow; `speed` in design units per second.
EffectNode* createSnow(float speed);
// Restarts an effect, counting the burst.
void restartEffect(EffectNode* effect);

}  // namespace sp_app
