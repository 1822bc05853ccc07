// Effect factory seam and the state-only default.
#include "app/effect_node.h"

#include "engine/core/log.h"

namespace sp_app {
namespace {
EffectFactory& factory() {
    static EffectFactory f;
    return f;
}

EffectNode* make(const std::string& source) {
    if (factory()) {
        if (EffectNode* e = factory()(source)) return e;
    }
    sp::logOnce("effect-fallback", "Effects: no particle system attached; effects are not drawn (%s)",
                source.c_str());
    return EffectNode::create(source);
}
}  // namespace

EffectNode* EffectNode::create(const std::string& source) {
    auto* e = new EffectNode(source);
    e->autorelease();
    return e;
}

void setEffectFactory(EffectFactory f) { factory() = std::move(f); }

EffectNode* createEffect(const std::string& plistFile) { return make(plistFile); }

EffectNode* createSnow(float speed) { return make("snow:" + std::to_string(static_cast<int>(speed))); }

void restartEffect(EffectNode* effect) {
    if (!effect) return;
    effect->noteRestart();
    effect->resetSystem();
}

}  // namespace sp_app
