// The scene stack and the frame loop.
//
//   director.setFrameSizeInPixels({1080, 1920});
//   director.setDesignResolutionSize(640, 1136);      // exact fit: each axis stretched on its own
//   director.runWithScene(SplashScreen::createScene());
//   director.replaceScene(next, 0.5f);                 // fade through black in 0.5 s
//   director.step(1.0f / 60);                          // tests: one frame on the virtual clock
//   director.injectTouch(sp::TouchPhase::Began, 0, {320, 568});   // design coordinates
//
// One frame: host work queued from other threads -> input -> scheduler -> actions -> scene switch
// -> drawing (when a renderer is attached) -> release pool.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/events.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/sprite.h"

namespace sp {

class Application;
class Engine;
class TransitionFade;

class Director {
public:
    explicit Director(Engine& engine);
    ~Director();

    // --- scene stack ---
    void runWithScene(Scene* scene);
    // Replaces the running scene at the end of this frame, at once or through a fade of `fade` s.
    void replaceScene(Scene* scene, float fade = 0, Color3B color = Color3B::black());
    // The scene the game is in: during a fade, the one being faded in.
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return transition_ != nullptr; }
    // Ends the scene stack (used on shutdown and by tests).
    void end();

    // --- window and design canvas ---
    void setFrameSizeInPixels(Size px);
    Size getFrameSizeInPixels() const { return framePx_; }
    void setDesignResolutionSize(float w, float h);
    Size getWinSize() const { return design_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float getContentScaleFactor() const { return contentScale_; }
    // Window pixel (origin top left) to design point (origin bottom left), exact fit.
    Vec2 pixelToDesign(Vec2 px) const;

    // --- frame loop ---
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Queues input for the next frame's input stage (touch ids are the platform's).
    void injectTouch(TouchPhase phase, int id, Vec2 designPoint);
    void injectKey(KeyCode key, bool pressed);
    // Advances one frame of dt seconds. While the loop is stopped it only runs the work other threads
    // queued, so a host's calls in the background act when they arrive, not after the return.
    void step(float dt);
    // The app goes to the background or comes back: the work queued before runs first, in the order
    // it came, then the application's handler.
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    // Draws the running scene (and a fade over it) into the renderer.
    void render(Renderer& renderer);
    void setRenderer(Renderer* r) { renderer_ = r; }
    // Game time in seconds since the first frame.
    double time() const { return time_; }
    uint64_t frameCount() const { return frames_; }

    // Called when a scene starts running (at the start of its fade) and when one stops.
    std::function<void(Scene* scene, float fade)> onSceneStart;
    std::function<void(Scene* scene)> onSceneStop;
    // Called after each frame's logic, before drawing (the trace and the replay hook in here).
    std::function<void()> onFrameLogicDone;

private:
    struct PendingInput {
        bool isKey = false;
        TouchPhase phase = TouchPhase::Began;
        int id = 0;
        Vec2 point;
        KeyCode key = KeyCode::Unknown;
        bool pressed = false;
    };
    void dispatchInput();
    void applyPendingScene();
    void finishTransition();
    void startScene(Scene* scene, float fade);
    void stopScene(Scene* scene);

    Engine& engine_;
    Scene* running_ = nullptr;       // retained
    Scene* outgoing_ = nullptr;      // retained during a fade
    Scene* pending_ = nullptr;       // retained until applied
    float pendingFade_ = 0;
    Color3B pendingColor_;
    TransitionFade* transition_ = nullptr;
    Renderer* renderer_ = nullptr;

    Size framePx_{640, 1136};
    Size design_{640, 1136};
    float contentScale_ = 1;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    double time_ = 0;
    uint64_t frames_ = 0;

    std::vector<PendingInput> input_;
    std::vector<PendingInput> inputNow_;
    std::unordered_map<int, std::unique_ptr<Touch>> touches_;
};

}  // namespace sp
