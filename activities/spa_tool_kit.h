// What every spa tool shares: the probe, whose box is a tool's reach on the face; the hand, which
// finger holds which tool; the gates and locks between tools (a busy flag cleared by a one-shot, the
// touch switch, the one looped sound); the sprays a tool leaves on the face; and the scene's answers
// when a tool is done.
//
//   kit.aimProbe(sp_spa::kShowerProbeScale, p + sp_spa::kShowerProbe);
//   if (kit.probeTouches(mask)) ...                  // boxes overlap, edges included
//   kit.finish(tool, nodes, {kit.probe(), kit.spray()}, true);   // home, toolDone, feedback
//   if (!rubBusy.busy()) rubBusy.close(scene, [this](float dt) { rub_Sound(dt); });
//
// The scene wires the answers (`onFinished`, `onPraise`, `onBlink`, `onCloseEyes`) at its start, so
// the tools never call the scene: the calls run one way, from the scene down to its parts.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "app/effect_node.h"
#include "app/touch_switch.h"
#include "engine/core/sprite.h"

namespace sp_spa {

// A busy flag that a one-shot clears: the rub sound starts at most once per 0.5 s, the plucker
// takes at most one hair per 0.4 s.
class SpaGate {
public:
    SpaGate(const char* key, float seconds) : key_(key), seconds_(seconds) {}
    bool busy() const { return busy_; }
    // Busy now; `reopen` runs once on `owner`'s scheduler after the gate's time, under its key.
    void close(sp::Node* owner, std::function<void(float)> reopen);
    void open() { busy_ = false; }

private:
    const char* key_;
    float seconds_;
    bool busy_ = false;
};

// A tool's panel icon (`toolIcon`), its tool sprite (`toolSprite`) and the home the sprite goes back
// to (`toolHome`).
struct ToolNodes {
    sp::Sprite* icon = nullptr;
    sp::Sprite* sprite = nullptr;
    sp::Vec2 home;
};

// One kind of spa tool, for the tool numbers it serves: what picking its icon starts (after the
// select sound), what it does while the finger moves it, and how it is put away when the finger lifts.
class ToolKind {
public:
    virtual ~ToolKind() = default;
    virtual void pick(int tool) { (void)tool; }
    virtual void move(int tool, sp::Vec2 p) = 0;
    virtual void lift(int tool) = 0;
};

class ToolKit {
public:
    // The sparkle, the shower's spray and the dryer's steam, then (after the pimple burst) the
    // probe, hidden under the scene and offscreen: two steps of the scene's drawing order.
    void buildEffects(sp::Node* scene, sp::Vec2 sparkleAt);
    void buildProbe(sp::Node* scene);
    void attachTouches(sp::Node* scene, sp::EventListener* listener);

    // --- the probe ---
    void aimProbe(float scale, sp::Vec2 at);
    void scaleProbe(float scale) { probe_->setScale(scale); }
    void moveProbe(sp::Vec2 at);  // the scale the last tool set stays (the second drier's reach)
    bool probeTouches(const sp::Node* node) const;
    bool probeTouches(const sp::Rect& square) const;
    sp::Sprite* probe() const { return probe_; }

    // --- the hand ---
    int32_t selectedTool() const { return selectedTool_; }
    void hold(int32_t tool) { selectedTool_ = tool; }
    // The finger that holds a tool; other fingers are ignored until it is lifted.
    bool takeFinger(int id);
    bool holdsFinger(int id) const { return finger_ == id; }
    void releaseFinger() { finger_ = -1; }

    // --- locks between tools ---
    // Every finger off for `seconds`; the finger down now is lost to the switched-off listener.
    void touchesOffFor(float seconds);
    void touchesOn() { touches_.on(); }
    bool touchesAreOn() const { return touches_.isOn(); }
    void startLoop(const char* sound);
    void stopAllSounds();
    // Stops a looped shower or dryer sound that is still playing (the scene is left meanwhile).
    void stopLoop();

    // --- the sprays, and the sparkle that shows where work was done ---
    sp_app::EffectNode* sparkle() const { return sparkle_; }
    sp_app::EffectNode* spray() const { return spray_; }
    sp_app::EffectNode* steam() const { return steam_; }

    // --- putting a tool away ---
    // The held tool goes home with its icon shown again; `away` (probe, sprays) leave the face, in
    // this order (each draws its offscreen point from the seeded source).
    void putAway(ToolNodes& tool, std::initializer_list<sp::Node*> away);
    // A tool's work is done: home, then toolDone, completion and (unless the tool gave its own on
    // the way) the finishing feedback.
    void finish(int tool, ToolNodes& nodes, std::initializer_list<sp::Node*> away, bool feedback);
    // Let go of a tool that works on the skin (brushes, pimple remover): the eyes open again.
    void liftFromFace(ToolNodes& tool);
    // Let go of a tool that may have left spray or steam behind (showers, plucker, second drier).
    void liftWithSpray(ToolNodes& tool);

    // --- the scene's answers ---
    std::function<void(int tool, bool feedback)> onFinished;
    std::function<void()> onPraise;
    std::function<void()> onBlink;
    std::function<void()> onCloseEyes;

private:
    sp::Sprite* probe_ = nullptr;
    sp_app::EffectNode* sparkle_ = nullptr;
    sp_app::EffectNode* spray_ = nullptr;
    sp_app::EffectNode* steam_ = nullptr;
    sp_app::TouchSwitch touches_;
    int32_t selectedTool_ = 0;
    int finger_ = -1;
    int loopEffect_ = 0;
};

// --- small helpers of the spa's pieces ---
// Moves a node to a fresh offscreen point (out of sight and out of every probe test).
void sendOffscreen(sp::Node* node);
// Opacity one step lower, never wrapping below zero (a patch faded on an earlier page stays faded).
void fadeOneStep(sp::Node* node);
// A sprite or an effect at `at` with draw order `order`, a child of `parent` at local z `z`.
sp::Sprite* addSprite(sp::Node* parent, const std::string& image, sp::Vec2 at, int z = 0, float order = 0);
sp_app::EffectNode* addEffect(sp::Node* parent, const char* file, sp::Vec2 at, int z, float order, bool running);

}  // namespace sp_spa
