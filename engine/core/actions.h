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

namespace sp {

// --- moves, scales, rotations, jumps ---

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    // start_ is only meaningful once startWithTarget has read it from the node.
    Vec2 delta_, start_;
};

// Reuses MoveBy::update: the delta stays zero until the start, when it is worked out from the
// node's position at that moment.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;

private:
    MoveTo(float d, Vec2 p) : MoveBy(d, {}), end_(p) {}
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    // The end values are protected and not constant because ScaleBy replaces them at each start.
    float endX_, endY_, startX_ = 1, startY_ = 1;
};

// Multiplies the scale the node has at the start. The factors go to the base class as end values
// only until startWithTarget computes the real ones.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    // Kept apart from endX_ and endY_, which are overwritten at each start; a second run still
    // needs the original factors.
    float byX_, byY_;
};

// Turns by the full signed amount without shortening it, so 720 makes two whole turns.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float d, float deg) : ActionInterval(d), delta_(deg) {}
    float delta_, start_ = 0;
};

// Turns the shorter way round to the given angle.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;

private:
    RotateTo(float d, float deg) : RotateBy(d, 0), end_(deg) {}
    // The angle as requested. The node may finish a whole number of turns away from it, because
    // the turn is added to its current rotation.
    float end_;
};

// Travels in a straight line by delta while `jumps` equal arcs of the given height are added to y.
// A zero delta makes the node hop on the spot.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // A count of zero or less becomes one jump.
    JumpBy(float d, Vec2 delta, float h, int jumps)
        : ActionInterval(d), delta_(delta), height_(h), jumps_(jumps > 0 ? jumps : 1) {}
    Vec2 delta_, start_;
    float height_;
    int jumps_;
};

// Turns the destination into a delta at the start, so the hops lead from wherever the node is
// then.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    JumpTo(float d, Vec2 p, float h, int j) : JumpBy(d, {}, h, j), end_(p) {}
    Vec2 end_;
};

// --- opacity and colour ---

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float d, uint8_t o) : ActionInterval(d), end_(o) {}
    // The 255 is a placeholder; the node's own opacity replaces it at the start.
    uint8_t end_, start_ = 255;
};

// Fades from the node's current opacity, not from 0. A node that is already opaque shows no
// change, so set its opacity to 0 first for a visible fade.
struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

// Blends each colour channel on its own from the node's current colour to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float d, Color3B c) : ActionInterval(d), end_(c) {}
    Color3B end_, start_;
};

// Changes nothing on the node; its duration alone holds back the steps that follow in a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

private:
    explicit DelayTime(float d) : ActionInterval(d) {}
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

// Derives from Action and not from ActionInterval because it has no duration. It therefore cannot
// be a part of a sequence, group or repeat.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

private:
    explicit RepeatForever(ActionInterval* a);
    ActionInterval* inner_;
};

}  // namespace sp
