// Particle effects as the screens see them: a node that can be restarted and stopped.
//
//   sp_app::EffectNode* tap = sp_app::createEffect("Play_Btn.plist");
//   layer->addChild(tap, 100);  tap->setGlobalZOrder(100);  tap->stopSystem();
//   tap->setPosition(card->getPosition());  tap->resetSystem();     // a burst on each tap
//   layer->addChild(sp_app::createSnow(50));                          // falling snow
//   sp_app::setEffectFactory(...);    // the entry point attaches the renderer's particle system
//
// Without an attached factory the node keeps its running state and draws nothing (logged once).
#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace sp_app {

class EffectNode : public sp::Node {
public:
    static EffectNode* create(const std::string& source);
    virtual void resetSystem() { active_ = true; }
    virtual void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    const std::string& source() const { return source_; }
    // The number of restarts since creation (what a test or the trace can see of a burst).
    int restarts() const { return restarts_; }
    void noteRestart() { ++restarts_; }

protected:
    explicit EffectNode(std::string source) : source_(std::move(source)) {}

private:
    std::string source_;
    bool active_ = true;
    int restarts_ = 0;
};

// Makes an effect from a particle file ("Play_Btn.plist") or the built-in snow ("snow:<speed>").
using EffectFactory = std::function<EffectNode*(const std::string& source)>;
void setEffectFactory(EffectFactory factory);

EffectNode* createEffect(const std::string& plistFile);
// The built-in falling snow; `speed` in design units per second.
EffectNode* createSnow(float speed);
// Restarts an effect, counting the burst.
void restartEffect(EffectNode* effect);

}  // namespace sp_app
