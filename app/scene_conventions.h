// What every screen shares: the scene factory, design placement, hit test, press effect, sounds,
// the banner placeholder and shrink, scene changes, the global input switch and the praise gate.
//
//   sp::Scene* Main_Scrren::createScene() { return sp_app::createScreenScene<Main_Scrren>("Main_Scrren"); }
//   playButton = sp_app::place(this, {"mainscreen_Play.png", 130, 686, 15, sp_app::ScaleRule::Zero});
//   sp::Vec2 p = sp_app::touchPoint(this, touches, sp_app::Pick::First);
//   if (sp_app::hits(playButton, p)) { sp_app::pressEffect(playButton); sp_app::playSound(sp_app::kTapSound); }
//   sp_app::addBannerPlaceholder(this);
//   sp_app::goToScene(sp_app::makeScreen(sp_app::screenFactories().home, "home"), sp_app::kFadeSeconds);
//   sp_app::scale_Change();                 // after a photo: the banner shrink back on the scene
//   if (praise.tryStart(this)) sp_app::playSound(sounds[praise.pick(sounds.size())]);
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/effect_node.h"
#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp_app {

constexpr char kTapSound[] = "tap button.mp3";
constexpr char kLevelSound[] = "level_Btn.mp3";
constexpr float kFadeSeconds = 0.5f;
constexpr float kPressScale = 0.9f;
constexpr float kPressSeconds = 0.2f;  // each way
constexpr int kBannerZ = 10000;
constexpr char kBannerImage[] = "Ad_Size.png";
constexpr int kTapEffectZ = 100;
constexpr char kTapEffectFile[] = "Play_Btn.plist";
constexpr float kPraiseGapSeconds = 5.0f;

// Makes the scene of a screen: one initialised instance of T as its only child, named `className`
// (what the trace reports). An instance whose init() fails is dropped and the scene comes back empty.
template <class T>
sp::Scene* createScreenScene(const char* className) {
    sp::Scene* scene = sp::Scene::create();
    T* layer = new T();
    layer->autorelease();
    layer->setName(className);
    if (layer->init()) scene->addChild(layer);
    return scene;
}

// One row of a screen's layout table: an image at a design point, its z-order and its scale rule.
enum class ScaleRule { Base, Canvas, Zero };
struct Placement {
    const char* image;
    float x, y;
    int z;
    ScaleRule scale = ScaleRule::Base;
};
// Creates the sprite of a row, centred on its point, and adds it to `layer`.
sp::Sprite* place(sp::Node* layer, const Placement& row);

// The class name of the screen a scene holds ("" for a scene that is not a screen).
std::string screenName(const sp::Scene* scene);

// Design placement: factors of screenSize over the 640 x 1136 canvas (1 after start-up).
sp::Vec2 designPoint(float x, float y);
float baseScale(float s = 1.0f);
// The per-axis scale that stretches a canvas-sized sprite over the canvas.
void fitToCanvas(sp::Node* sprite);

enum class Pick { First, Last };
// The chosen touch of an event, in `layer`'s space.
sp::Vec2 touchPoint(const sp::Node* layer, const std::vector<sp::Touch*>& touches, Pick pick);

// Registers `layer`'s three multi-touch handlers on one listener bound to the layer's lifetime.
void addTouchListener(sp::EventListener* listener, sp::Node* layer);
template <class T>
sp::EventListenerTouchAllAtOnce* listenForTouches(T* layer) {
    auto* l = sp::EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [layer](const std::vector<sp::Touch*>& t, sp::Event* e) { layer->onTouchesBegan(t, e); };
    l->onTouchesMoved = [layer](const std::vector<sp::Touch*>& t, sp::Event* e) { layer->onTouchesMoved(t, e); };
    l->onTouchesEnded = [layer](const std::vector<sp::Touch*>& t, sp::Event* e) { layer->onTouchesEnded(t, e); };
    addTouchListener(l, layer);
    return l;
}

// The burst that marks a tap ("Play_Btn.plist"), above the scene's sprites and stopped until used.
EffectNode* addTapEffect(sp::Node* layer, sp::Vec2 designAt);

// A point hits a node when the node's box in its parent's space holds it, edges included.
bool hits(const sp::Node* node, sp::Vec2 point);

// Scale to 0.9 of the base scale in 0.2 s and back; other running actions go on.
void pressEffect(sp::Node* button, float base = 1.0f);

// Plays an effect once; sound effects are always played, the channel volume decides if they are heard.
void playSound(const std::string& file);

// "Ad_Size.png" hanging below the canvas's bottom edge, above everything.
void addBannerPlaceholder(sp::Node* layer);

// The stored banner shrink back on the running scene, when there is one (ratio below 1).
void scale_Change();
// The same on `scene`, at once: a scene that starts while a banner shows starts clear of its strip.
void shrinkForBanner(sp::Scene* scene);

// Replaces the running scene (nothing happens when `next` is null).
void goToScene(sp::Scene* next, float fadeSeconds);

// The whole event dispatch off or on: every listener, key listeners included.
void set_touch_off();
void set_touch_on();

// At most one praise sound every 5 s: tryStart() says whether one may play now and closes the gate
// until "sound_true" reopens it.
class PraiseGate {
public:
    bool tryStart(sp::Node* owner);
    bool isClosed() const { return closed_; }
    // An index below `count` from the engine's 32-bit random source.
    static size_t pick(size_t count);

private:
    bool closed_ = false;
};

}  // namespace sp_app
