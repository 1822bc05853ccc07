// Shared scene helpers.
#include "app/scene_conventions.h"

#include "app/globals.h"
#include "app/settings_keys.h"
#include "engine/audio/audio.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/storage/settings_store.h"

namespace sp_app {

// Looks only at the front child, which is where createScreenScene puts the screen's layer. A null
// scene, or one left empty because init() failed, gives "".
std::string screenName(const sp::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return {};
    return scene->getChildren().front()->getName();
}

namespace {
// Falls back to 1 while the width is still unset, so nothing gets placed or scaled by zero.
float factorX() { return screenSize.width > 0 ? screenSize.width / kDesignWidth : 1.0f; }
float factorY() { return screenSize.height > 0 ? screenSize.height / kDesignHeight : 1.0f; }
}  // namespace

sp::Vec2 designPoint(float x, float y) { return {x * factorX(), y * factorY()}; }

// The mean of both factors, used on both axes, keeps a sprite's proportions: a 1280 x 1136 screen
// has factors 2 and 1, so s = 1 gives 1.5.
float baseScale(float s) { return s * (factorX() + factorY()) / 2; }

void fitToCanvas(sp::Node* sprite) {
    if (sprite) sprite->setScale(factorX(), factorY());
}

sp::Sprite* place(sp::Node* layer, const Placement& row) {
    sp::Sprite* s = sp::Sprite::create(row.image);
    s->setPosition(designPoint(row.x, row.y));
    switch (row.scale) {
        case ScaleRule::Base: s->setScale(baseScale()); break;
        case ScaleRule::Canvas: fitToCanvas(s); break;
        case ScaleRule::Zero: s->setScale(0); break;
    }
    layer->addChild(s, row.z);
    return s;
}

sp::Vec2 touchPoint(const sp::Node* layer, const std::vector<sp::Touch*>& touches, Pick pick) {
    // A point this far out lies in no ordinary node's box, so callers can pass it to hits()
    // without checking for an empty event.
    if (touches.empty()) return {-1e9f, -1e9f};
    const sp::Touch* t = pick == Pick::First ? touches.front() : touches.back();
    return layer->convertToNodeSpace(t->getLocation());
}

void addTouchListener(sp::EventListener* listener, sp::Node* layer) {
    sp::Engine::current().events().addEventListenerWithSceneGraphPriority(listener, layer);
}

EffectNode* addTapEffect(sp::Node* layer, sp::Vec2 at) {
    EffectNode* effect = createEffect(kTapEffectFile);
    effect->setPosition(designPoint(at.x, at.y));
    effect->setScale(baseScale());
    layer->addChild(effect, kTapEffectZ);
    effect->setGlobalZOrder(kTapEffectZ);
    effect->stopSystem();
    return effect;
}

bool hits(const sp::Node* node, sp::Vec2 point) {
    return node && node->getBoundingBox().containsPoint(point);
}

// Both steps scale to absolute values, so base has to be the button's resting scale: 0.5 goes to
// 0.45 and back to 0.5, while the default would leave that button at 1.
void pressEffect(sp::Node* button, float base) {
    if (!button) return;
    button->runAction(sp::Sequence::create({sp::ScaleTo::create(kPressSeconds, kPressScale * base),
                                            sp::ScaleTo::create(kPressSeconds, base)}));
}

void playSound(const std::string& file) {
    if (sp::Audio* audio = sp::Engine::current().audio()) audio->playEffect(file);
}

void addBannerPlaceholder(sp::Node* layer) {
    sp::Sprite* ad = sp::Sprite::create(kBannerImage);
    // With the anchor at the top middle and y at 0, the image's whole height falls below the edge;
    // 320 is half the design width.
    ad->setAnchorPoint({0.5f, 1.0f});
    ad->setPosition(designPoint(320, 0));
    layer->addChild(ad, kBannerZ);
}

void scale_Change() { shrinkForBanner(sp::Engine::current().director().getRunningScene()); }

void shrinkForBanner(sp::Scene* scene) {
    sp::Engine& engine = sp::Engine::current();
    if (!engine.store() || !scene) return;
    const float ratio = engine.store()->getFloat(key::kAdScaleRatio);
    // Sets the scale rather than multiplying it, so repeated calls don't shrink the scene further.
    if (ratio < 1.0f) scene->setScaleY(ratio);
}

void goToScene(sp::Scene* next, float fadeSeconds) {
    if (next) sp::Engine::current().director().replaceScene(next, fadeSeconds);
}

void set_touch_off() { sp::Engine::current().events().setEnabled(false); }
void set_touch_on() { sp::Engine::current().events().setEnabled(true); }

bool PraiseGate::tryStart(sp::Node* owner) {
    if (closed_) return false;
    closed_ = true;
    // The callback holds this gate's address, so the gate must stay in place until it runs.
    // Refused calls return earlier and don't extend the wait.
    owner->scheduleOnce([this](float) { closed_ = false; }, kPraiseGapSeconds, "sound_true");
    return true;
}

size_t PraiseGate::pick(size_t count) {
    // Zero is answered first to avoid a modulo by zero, and draws no number; that 0 is no valid
    // index into an empty list. Otherwise 13 with count 5 gives 3.
    return count == 0 ? 0 : sp::Engine::current().random().next() % count;
}

}  // namespace sp_app
