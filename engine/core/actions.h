// The action library: move, scale, rotate, jump, fade, tint, delay, show/hide, callbacks, frame
// animation and progress fill; sequences, parallel groups and repeats; eases.
//
//   using namespace sp;
//   node->runAction(Sequence::create({EaseBackIn::create(MoveBy::create(0.3f, {0, -40})),
//                                     CallFunc::create([this] { onArrived(); })}));
//   node->runAction(RepeatForever::create(JumpBy::create(1.0f, {0, 0}, 20, 2)));
//   sprite->runAction(Animate::create({"a1.png", "a2.png"}, 0.1f));
//   bar->runAction(ProgressTo::create(3.0f, 100));
//
// All create() functions return an object owned by the release pool until something runs it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/core/render_types.h"
#include "engine/core/tweens.h"

namespace sp {

// --- moves, scales, rotations, jumps, opacity and colour ---

// A timed primitive: runs its tween (tweens.h) on the target.
template <class T>
class TweenAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TweenAction(float duration, const T& tween) : ActionInterval(duration), tween_(tween) {}
    bool appendTo(ChainBuilder& chain) const override;
    T tween_;
};

class MoveBy : public TweenAction<MoveTween> {
public:
    static MoveBy* create(float duration, Vec2 delta);

protected:
    using TweenAction::TweenAction;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);

private:
    using MoveBy::MoveBy;
};

class ScaleTo : public TweenAction<ScaleTween> {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);

protected:
    using TweenAction::TweenAction;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);

private:
    using ScaleTo::ScaleTo;
};

class RotateBy : public TweenAction<RotateTween> {
public:
    static RotateBy* create(float duration, float degrees);

protected:
    using TweenAction::TweenAction;
};

// Turns the shorter way round to the given angle.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);

private:
    using RotateBy::RotateBy;
};

class JumpBy : public TweenAction<JumpTween> {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);

protected:
    using TweenAction::TweenAction;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);

private:
    using JumpBy::JumpBy;
};

class FadeTo : public TweenAction<FadeTween> {
public:
    static FadeTo* create(float duration, uint8_t opacity);

private:
    using TweenAction::TweenAction;
};

// Fades from the node's current opacity, not from 0. A node that is already opaque shows no
// change, so set its opacity to 0 first for a visible fade.
struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

class TintTo : public TweenAction<TintTween> {
public:
    static TintTo* create(float duration, Color3B color);

private:
    using TweenAction::TweenAction;
};

class DelayTime : public TweenAction<WaitTween> {
public:
    static DelayTime* create(float duration);

private:
    using TweenAction::TweenAction;
};

// --- instants ---

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float) override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float) override;

private:
    explicit Place(Vec2 p) : p_(p) {}
    Vec2 p_;
};

// Removes the node from its parent (with cleanup) when reached.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float) override;
};

// The function and whatever it captures live as long as the action does. A captured raw pointer
// such as `this` must stay valid until the callback has run or the action is gone.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float) override;

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::function<void()> fn_;
};

// Passes the node the action runs on, so the callback need not capture it.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float) override;

private:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    std::function<void(Node*)> fn_;
};

// --- frame animation and progress ---

// Shows the images one after the other, `frameDelay` seconds each, on a sprite.
class Animate : public ActionInterval {
public:
    static Animate* create(const std::vector<std::string>& files, float frameDelay,
                           bool restoreOriginalFrame = false);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Counts the frames that were found, which can be fewer than the file names given.
    size_t frameCount() const { return frames_.size(); }

private:
    // The duration is the delay times the number of frames. The base class is initialised first,
    // so the size is read before the vector is moved into frames_.
    Animate(std::vector<std::shared_ptr<const TextureFrame>> frames, float delay, bool restore);
    std::vector<std::shared_ptr<const TextureFrame>> frames_;
    // Holds a share of the frame the sprite had at the start, so that it is still there to
    // restore.
    std::shared_ptr<const TextureFrame> original_;
    bool restore_;
    // Index of the frame set last, so the sprite is touched only when the index changes.
    int shown_ = -1;
};

// Fills a progress bar from its current percentage to the given one (0 to 100).
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressTo(float d, float p) : ActionInterval(d), end_(p) {}
    float end_, start_ = 0;
};

// --- composites ---

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<ActionInterval*> actions);
    static Sequence* create(const std::vector<ActionInterval*>& actions);
    // Lets callers list the parts without braces. The first argument must be an ActionInterval
    // pointer, and null parts are skipped as in the list form.
    template <class... A>
    static Sequence* create(ActionInterval* first, A*... rest) { return create({first, rest...}); }
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    // Stepped on its own (or by a repeat for ever), it steps its parts with the frame time and hands
    // each one's leftover to the next; under an ease or a repeat it is driven by update(t) instead.
    double step(double dt) override;
    void update(float t) override;
    void stop() override;

protected:
    bool appendTo(ChainBuilder& chain) const override;

private:
    Sequence(const std::vector<ActionInterval*>& actions, double duration);
    ActionInterval* at(size_t i) const { return count_ <= kInline ? inline_[i] : heap_[i]; }
    // Most sequences have a few steps: keep them inside the object, next to the timing state.
    static constexpr size_t kInline = 4;
    ActionInterval* inline_[kInline] = {};
    // Used only when there are more than kInline parts, and then it holds all of them, not just
    // the surplus.
    std::vector<ActionInterval*> heap_;
    size_t count_ = 0;
    // Equal to count_ once every part has finished.
    size_t current_ = 0;
    // Start and end of the current part in seconds from the start of the sequence. Only update()
    // keeps them current, so a single run must not mix step() and update().
    double currentStart_ = 0;
    double currentEnd_ = 0;
    // Tells whether the current part has been started and so must be stopped if the sequence is
    // cut short.
    bool currentStarted_ = false;
};

// Runs its parts side by side and lasts as long as the longest of them.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<ActionInterval*> actions);
    template <class... A>
    static Spawn* create(ActionInterval* first, A*... rest) { return create({first, rest...}); }
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Spawn(const std::vector<ActionInterval*>& actions, double duration);
    std::vector<ActionInterval*> actions_;
    // One flag per part, in the same order as actions_. It keeps a part that ended early from
    // being updated or stopped again.
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    // The action must not be null, since its duration is read at once. The total duration is that
    // length times `times`.
    static Repeat* create(ActionInterval* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Repeat(ActionInterval* a, unsigned times);
    ActionInterval* inner_;
    unsigned times_;
    // Number of runs completed; while it is below times_, the inner action is started and needs a
    // stop.
    unsigned count_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

protected:
    bool appendTo(ChainBuilder& chain) const override;

private:
    explicit RepeatForever(ActionInterval* a);
    ActionInterval* inner_;
};

}  // namespace sp
