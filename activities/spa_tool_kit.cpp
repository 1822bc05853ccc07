// The probe, the hand, the gates and locks, and the putting away that every spa tool shares.
#include "activities/spa_tool_kit.h"

#include "activities/spa_layout.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"

namespace sp_spa {

// The gate does not clear itself when the time is up: reopen has to call open(), or busy() stays
// true and the guarded work never runs again.
void SpaGate::close(sp::Node* owner, std::function<void(float)> reopen) {
    busy_ = true;
    owner->scheduleOnce(std::move(reopen), seconds_, key_);
}

// The probe methods use probe_ without a null check, so this must come before any tool moves or is
// put away.
void ToolKit::buildProbe(sp::Node* scene) {
    probe_ = addSprite(scene, kArrowImage, offscreenPoint(), kDotZ);
    probe_->setScale(kProbeStartScale);
}

void ToolKit::buildEffects(sp::Node* scene, sp::Vec2 sparkleAt) {
    sparkle_ = addEffect(scene, kSparkleEffect, sparkleAt, kEffectZ, kCoverageOrder, false);
    // Spray and steam run from the start but offscreen, so a tool shows them just by moving them
    // onto the face, and sendOffscreen hides them again.
    spray_ = addEffect(scene, kShowerEffect, offscreenPoint(), 0, kSprayOrder, true);
    steam_ = addEffect(scene, kSteamEffect, offscreenPoint(), 0, kSprayOrder, true);
}

void ToolKit::attachTouches(sp::Node* scene, sp::EventListener* listener) { touches_.attach(scene, listener); }

// --- the probe ---

void ToolKit::aimProbe(float scale, sp::Vec2 at) {
    probe_->setScale(scale);
    probe_->setPosition(at);
}

void ToolKit::moveProbe(sp::Vec2 at) { probe_->setPosition(at); }

bool ToolKit::probeTouches(const sp::Node* node) const {
    // A null node counts as not touched.
    return node && probe_->getBoundingBox().intersectsRect(node->getBoundingBox());
}

bool ToolKit::probeTouches(const sp::Rect& square) const { return probe_->getBoundingBox().intersectsRect(square); }

// --- the hand and the locks ---

bool ToolKit::takeFinger(int id) {
    // -1 means no finger holds a tool. A second finger gets false and leaves the first one's hold
    // unchanged.
    if (finger_ != -1) return false;
    finger_ = id;
    return true;
}

void ToolKit::touchesOffFor(float seconds) {
    touches_.offFor(seconds);
    // With the listener off, the lift of this finger may go unheard; a finger_ left set would make
    // takeFinger refuse every later touch.
    finger_ = -1;
}

void ToolKit::startLoop(const char* sound) {
    // Only the latest loop's id is kept, so stopLoop cannot reach one started before it.
    if (sp::Audio* audio = sp::Engine::current().audio()) loopEffect_ = audio->playEffect(sound, true);
}

void ToolKit::stopAllSounds() {
    if (sp::Audio* audio = sp::Engine::current().audio()) audio->stopAllEffects();
    // The loop was stopped along with the rest, so its id is forgotten and a later stopLoop does
    // nothing.
    loopEffect_ = 0;
}

void ToolKit::stopLoop() {
    if (loopEffect_ == 0) return;
    if (sp::Audio* audio = sp::Engine::current().audio()) audio->stopEffect(loopEffect_);
    loopEffect_ = 0;
}

// --- putting a tool away ---

void ToolKit::putAway(ToolNodes& tool, std::initializer_list<sp::Node*> away) {
    for (sp::Node* node : away) sendOffscreen(node);
    tool.sprite->setPosition(tool.home);
    tool.icon->setVisible(true);
    // Only the tool is let go; finger_ stays set until releaseFinger or touchesOffFor.
    selectedTool_ = kNoTool;
}

// The tool is put away first, so onFinished already finds no tool selected and the icon visible.
// The callback must be set by then, as calling an empty std::function throws.
void ToolKit::finish(int tool, ToolNodes& nodes, std::initializer_list<sp::Node*> away, bool feedback) {
    putAway(nodes, away);
    onFinished(tool, feedback);
}

void ToolKit::liftFromFace(ToolNodes& tool) {
    putAway(tool, {probe_});
    onBlink();
    stopAllSounds();
}

void ToolKit::liftWithSpray(ToolNodes& tool) {
    // All three are sent away whichever tool was held, so the caller need not know which of them
    // it used.
    putAway(tool, {probe_, steam_, spray_});
    stopAllSounds();
}

// --- small helpers ---

void sendOffscreen(sp::Node* node) { node->setPosition(offscreenPoint()); }

void fadeOneStep(sp::Node* node) {
    // Without the test, 0 minus 1 would wrap to 255 in the cast and a faded patch would come back
    // fully opaque.
    if (node->getOpacity() > 0) node->setOpacity(static_cast<uint8_t>(node->getOpacity() - 1));
}

sp::Sprite* addSprite(sp::Node* parent, const std::string& image, sp::Vec2 at, int z, float order) {
    sp::Sprite* s = sp::Sprite::create(image);
    s->setPosition(at);
    s->setGlobalZOrder(order);
    parent->addChild(s, z);
    return s;
}

sp_app::EffectNode* addEffect(sp::Node* parent, const char* file, sp::Vec2 at, int z, float order, bool running) {
    sp_app::EffectNode* e = sp_app::createEffect(file);
    e->setPosition(at);
    e->setGlobalZOrder(order);
    parent->addChild(e, z);
    // A stopped effect is still in the scene and can be positioned; starting it is left to the
    // caller.
    if (!running) e->stopSystem();
    return e;
}

}  // namespace sp_spa
