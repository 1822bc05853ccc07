// Effects: a node around the engine's particle system or its falling snow.
#include "app/effect_node.h"

#include "engine/widgets/particle_system.h"

namespace sp_app {
namespace {
constexpr char kSnowPrefix[] = "snow:";
}  // namespace

EffectNode* EffectNode::create(const std::string& source) {
    auto* e = new EffectNode(source);
    e->autorelease();
    const std::string prefix = kSnowPrefix;
    if (source.compare(0, prefix.size(), prefix) == 0) {
        sp::ParticleSnow* snow = sp::ParticleSnow::create();
        // The text after the prefix is the speed: "snow:50" gives 50. A number has to follow the
        // prefix, as std::stof throws without one.
        snow->setSpeed(std::stof(source.substr(prefix.size())));
        e->system_ = snow;
    } else {
        e->system_ = sp::ParticleSystem::create(source);
    }
    e->addChild(e->system_);
    return e;
}

// active_ records the last request, so isActive() stays true even after a burst has run out by
// itself.
void EffectNode::resetSystem() {
    active_ = true;
    system_->resetSystem();
}

void EffectNode::stopSystem() {
    active_ = false;
    system_->stopSystem();
}

void EffectNode::visit(sp::Renderer& renderer, const sp::Affine& parentToWorld, uint8_t parentOpacity) {
    // Copied on each visit, before the child is drawn, so a z-order changed after creation still
    // reaches the particles.
    system_->setGlobalZOrder(getGlobalZOrder());
    Node::visit(renderer, parentToWorld, parentOpacity);
}

EffectNode* createEffect(const std::string& plistFile) { return EffectNode::create(plistFile); }

// The cast drops any fraction: 50.7 becomes "snow:50".
EffectNode* createSnow(float speed) { return EffectNode::create(kSnowPrefix + std::to_string(static_cast<int>(speed))); }

// A null effect is ignored. Calling resetSystem() directly restarts the particles without raising
// restarts().
void restartEffect(EffectNode* effect) {
    if (!effect) return;
    effect->noteRestart();
    effect->resetSystem();
}

}  // namespace sp_app
