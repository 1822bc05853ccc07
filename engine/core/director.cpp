// Scene stack, design canvas, input queue and the frame.
#include "engine/core/director.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transition.h"

namespace sp {

Director::Director(Engine& engine) : engine_(engine) {}

Director::~Director() { end(); }

// Safe to call twice, since each pointer is cleared as its reference is given up; the destructor
// relies on this. A fade is finished first because outgoing_ holds its own reference to the old
// scene.
void Director::end() {
    if (transition_) finishTransition();
    if (pending_) {
        pending_->release();
        pending_ = nullptr;
    }
    if (running_) {
        Scene* s = running_;
        running_ = nullptr;
        stopScene(s);
        s->release();
    }
    engine_.events().setRoot(nullptr);
    ReleasePool::instance().drain();
}

// --- scene stack ---

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before startScene(), so a replaceScene() made from onEnter() is queued in pending_
    // instead of starting a second scene inside this call.
    running_ = scene;
    startScene(scene, 0);
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene, float fade, Color3B color) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // Retain comes before the release below: asking twice for the same scene in one frame must not
    // drop its last reference in between.
    scene->retain();
    if (pending_) pending_->release();  // the last request of a frame wins
    pending_ = scene;
    pendingFade_ = fade;
    pendingColor_ = color;
}

// The event root and the hook are set up before onEnter(), so code run by the entering scene
// already finds them in place.
void Director::startScene(Scene* scene, float fade) {
    engine_.events().setRoot(scene);
    if (onSceneStart) onSceneStart(scene, fade);
    scene->onEnter();
}

void Director::stopScene(Scene* scene) {
    // After a fade the old scene has already had its onExit() in applyPendingScene(), so only
    // cleanup and the hook remain.
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    if (onSceneStop) onSceneStop(scene);
}

void Director::applyPendingScene() {
    if (!pending_) return;
    // A change requested in mid-fade cuts that fade short, so at most one outgoing scene is held
    // at a time.
    if (transition_) finishTransition();
    Scene* next = pending_;
    pending_ = nullptr;
    Scene* old = running_;
    running_ = next;  // keeps the reference taken by replaceScene
    if (pendingFade_ > 0) {
        // The old scene is frozen at once; it is still drawn during the first half of the fade.
        if (old->isRunning()) old->onExit();
        transition_ = new TransitionFade(old, next, pendingFade_, pendingColor_);
        // The reference held through running_ passes to outgoing_; cleanup and release wait for
        // finishTransition(), because the fade still draws this scene.
        outgoing_ = old;
        startScene(next, pendingFade_);
    } else {
        stopScene(old);
        old->release();
        startScene(next, 0);
        next->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition() {
    TransitionFade* t = transition_;
    // Both fields are cleared before any scene callback runs, so a nested call to end() cannot
    // finish the same fade twice.
    transition_ = nullptr;
    Scene* old = outgoing_;
    outgoing_ = nullptr;
    if (old) {
        stopScene(old);
        old->release();
    }
    if (running_) running_->onEnterTransitionDidFinish();
    delete t;
}

// --- window and design canvas ---

void Director::setFrameSizeInPixels(Size px) {
    // Refusing zero here keeps it out of the divisors in pixelToDesign().
    if (px.width <= 0 || px.height <= 0) {
        log("Director: ignoring a window size of %.0f x %.0f", px.width, px.height);
        return;
    }
    framePx_ = px;
}

void Director::setDesignResolutionSize(float w, float h) {
    if (w <= 0 || h <= 0) {
        log("Director: ignoring a design size of %.0f x %.0f", w, h);
        return;
    }
    design_ = {w, h};
}

// Scales each axis on its own and flips y, as window pixels count down and design points count up.
// With a 1280 x 2272 window and a 640 x 1136 design, pixel (320, 568) becomes (160, 852).
Vec2 Director::pixelToDesign(Vec2 px) const {
    return {px.x * design_.width / framePx_.width, (framePx_.height - px.y) * design_.height / framePx_.height};
}

// --- frame ---

void Director::injectTouch(TouchPhase phase, int id, Vec2 designPoint) {
    PendingInput in;
    in.phase = phase;
    in.id = id;
    in.point = designPoint;
    input_.push_back(in);
}

void Director::injectKey(KeyCode key, bool pressed) {
    PendingInput in;
    in.isKey = true;
    in.key = key;
    in.pressed = pressed;
    input_.push_back(in);
}

void Director::dispatchInput() {
    inputNow_.clear();
    // Handlers that inject input while this loop runs append to input_, so the list being walked
    // stays intact and their events wait for the next dispatch.
    inputNow_.swap(input_);
    EventDispatcher& events = engine_.events();
    for (const PendingInput& in : inputNow_) {
        // During a fade nothing reaches the scenes; touches that began are forgotten.
        if (transition_) {
            // Only an end or cancel drops the touch; a finger held through the whole fade keeps
            // its Touch and delivers moves again afterwards.
            if (!in.isKey && (in.phase == TouchPhase::Ended || in.phase == TouchPhase::Cancelled))
                touches_.erase(in.id);
            continue;
        }
        if (in.isKey) {
            events.dispatchKey(in.key, in.pressed);
            continue;
        }
        Touch* touch = nullptr;
        auto it = touches_.find(in.id);
        if (in.phase == TouchPhase::Began) {
            auto t = std::make_unique<Touch>(in.id, in.point);
            touch = t.get();
            touches_[in.id] = std::move(t);
        } else if (it != touches_.end()) {
            touch = it->second.get();
            touch->moveTo(in.point);
        } else {
            continue;  // a move or end without its start (the start came during a fade)
        }
        events.dispatchTouches(in.phase, {touch});
        // Erased only after dispatch, because the map owns the Touch the handlers were given.
        if (in.phase == TouchPhase::Ended || in.phase == TouchPhase::Cancelled) touches_.erase(in.id);
    }
}

// While not animating, only the main queue runs: time stands still and injected input stays
// queued. Otherwise scenes are swapped after input, scheduler and actions, so none of these loses
// its scene halfway, and before drawing, so the new scene or its fade appears in the same frame.
void Director::step(float dt) {
    if (!animating_) {
        engine_.mainQueue().drain();
        return;
    }
    ++frames_;
    time_ += dt;
    // A virtual clock moves only if it is the clock the engine currently uses.
    if (VirtualClock* vc = engine_.virtualClock(); vc && &engine_.clock() == vc) vc->advance(dt);
    engine_.actions().beginFrame();
    engine_.mainQueue().drain();
    dispatchInput();
    engine_.scheduler().tick(time_, dt);
    engine_.serviceFrame(time_);
    engine_.actions().update(dt);
    if (transition_ && transition_->advance(dt)) finishTransition();
    applyPendingScene();
    if (onFrameLogicDone) onFrameLogicDone();
    if (renderer_) render(*renderer_);
    // Last, so objects the pool owns last through the frame that created them unless something
    // retains them.
    ReleasePool::instance().drain();
}

// Queued work runs before the app hears of the pause, so its handler sees the results; the engine
// is told after the app.
void Director::enterBackground(Application& app) {
    engine_.mainQueue().drain();
    app.applicationDidEnterBackground();
    engine_.enteringBackground();
}

void Director::enterForeground(Application& app) {
    engine_.mainQueue().drain();
    app.applicationWillEnterForeground();
}

void Director::render(Renderer& renderer) {
    if (transition_) {
        transition_->render(renderer);
    } else if (running_) {
        running_->visit(renderer, Affine::identity(), 255);
    }
}

}  // namespace sp
