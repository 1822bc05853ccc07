// The action library.
#include "engine/core/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/progress_timer.h"
#include "engine/core/sprite.h"

namespace sp {
namespace {

// Each create() ends here. The new action is given to autorelease, so whatever keeps it longer
// takes its own reference, as the composites below and ActionManager::addAction do.
template <class T>
T* pooled(T* a) {
    a->autorelease();
    return a;
}

double totalOf(const std::vector<ActionInterval*>& actions) {
    double d = 0;
    for (auto* a : actions) d += a->duration();
    return d;
}

// Gives 0 for an empty list, so an empty spawn ends on its first step.
double longestOf(const std::vector<ActionInterval*>& actions) {
    double d = 0;
    for (auto* a : actions) d = std::max(d, a->duration());
    return d;
}

// Skips null entries and takes one reference for each action kept. The composite built from the
// result owns those references and gives them back in its destructor.
std::vector<ActionInterval*> retained(std::initializer_list<ActionInterval*> list) {
    std::vector<ActionInterval*> out;
    for (auto* a : list)
        if (a) {
            a->retain();
            out.push_back(a);
        }
    return out;
}
}  // namespace

// --- moves, scales, rotations, jumps, opacity and colour ---

template <class T>
void TweenAction<T>::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The tween reads its starting state from the node here, so starting the action again measures
    // from wherever the node then is.
    tween_.begin(*target);
}

template <class T>
void TweenAction<T>::update(float t) {
    tween_.apply(*target_, t);
}

template <class T>
bool TweenAction<T>::appendTo(ChainBuilder& chain) const {
    // The chain gets a copy of the tween, so stepping the chain leaves tween_ and elapsed_ in this
    // object untouched. An ease announced just before is attached to this part by the builder.
    return chain.part(duration_, tween_);
}

// The template bodies live in this source file, so other files can link only to the instantiations
// listed here. A new tween type needs its own line.
template class TweenAction<MoveTween>;
template class TweenAction<ScaleTween>;
template class TweenAction<RotateTween>;
template class TweenAction<JumpTween>;
template class TweenAction<FadeTween>;
template class TweenAction<TintTween>;
template class TweenAction<WaitTween>;

MoveBy* MoveBy::create(float d, Vec2 delta) { return pooled(new MoveBy(d, MoveTween{delta})); }
MoveTo* MoveTo::create(float d, Vec2 p) { return pooled(new MoveTo(d, MoveTween{p, true})); }

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return pooled(new ScaleTo(d, ScaleTween{sx, sy})); }
ScaleBy* ScaleBy::create(float d, float s) { return create(d, s, s); }
// The flag has the opposite sense to the one in the move, rotate and jump tweens: here true goes
// with the By action, there with the To action.
ScaleBy* ScaleBy::create(float d, float sx, float sy) { return pooled(new ScaleBy(d, ScaleTween{sx, sy, true})); }

RotateBy* RotateBy::create(float d, float deg) { return pooled(new RotateBy(d, RotateTween{deg})); }
RotateTo* RotateTo::create(float d, float deg) { return pooled(new RotateTo(d, RotateTween{deg, true})); }

JumpBy* JumpBy::create(float d, Vec2 delta, float h, int jumps) {
    // A jump count of zero or less becomes 1.
    return pooled(new JumpBy(d, JumpTween{delta, h, jumps > 0 ? jumps : 1}));
}
JumpTo* JumpTo::create(float d, Vec2 p, float h, int jumps) {
    return pooled(new JumpTo(d, JumpTween{p, h, jumps > 0 ? jumps : 1, true}));
}

FadeTo* FadeTo::create(float d, uint8_t o) { return pooled(new FadeTo(d, FadeTween{o})); }
TintTo* TintTo::create(float d, Color3B c) { return pooled(new TintTo(d, TintTween{c})); }
DelayTime* DelayTime::create(float d) { return pooled(new DelayTime(d, WaitTween{})); }

// --- instants ---

Show* Show::create() { return pooled(new Show()); }
// An instant has duration 0, so advanceClock reports the end on the first step: update runs with t
// = 1 and the whole dt is left for the next action.
void Show::update(float) { target_->setVisible(true); }

Hide* Hide::create() { return pooled(new Hide()); }
void Hide::update(float) { target_->setVisible(false); }

Place* Place::create(Vec2 p) { return pooled(new Place(p)); }
void Place::update(float) { target_->setPosition(p_); }

RemoveSelf* RemoveSelf::create() { return pooled(new RemoveSelf()); }
void RemoveSelf::update(float) { target_->removeFromParentAndCleanup(true); }

CallFunc* CallFunc::create(std::function<void()> fn) { return pooled(new CallFunc(std::move(fn))); }
// The function may stop the action tree it runs in, which sets target_ to null. That is why the
// composites test target_ after each part they drive.
void CallFunc::update(float) {
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return pooled(new CallFuncN(std::move(fn))); }
void CallFuncN::update(float) {
    if (fn_) fn_(target_);
}

// --- frame animation and progress ---

Animate::Animate(std::vector<std::shared_ptr<const TextureFrame>> frames, float delay, bool restore)
    : ActionInterval(delay * static_cast<float>(frames.size())), frames_(std::move(frames)), restore_(restore) {}

Animate* Animate::create(const std::vector<std::string>& files, float frameDelay, bool restoreOriginalFrame) {
    std::vector<std::shared_ptr<const TextureFrame>> frames;
    TextureProvider* textures = Engine::current().textures();
    for (const auto& f : files) {
        auto frame = textures ? textures->frame(f) : nullptr;
        // A file without a frame is skipped and shortens the animation: four names at 0.1 s with
        // one not found run for 0.3 s. With no texture provider the list is empty and the duration
        // 0.
        if (frame) frames.push_back(std::move(frame));
    }
    return pooled(new Animate(std::move(frames), frameDelay, restoreOriginalFrame));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->getFrame() : nullptr;
    // No frame has index -1, so the first update always sets one.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty()) return;
    const int n = static_cast<int>(frames_.size());
    // The clamp covers t = 1 and eases that leave the range. With 4 frames, t = 0.6 gives 2.4 and
    // shows frame 2, while t = 1 gives 4 and is held at frame 3.
    const int i = std::clamp(static_cast<int>(t * n), 0, n - 1);
    if (i != shown_) {
        sprite->setFrame(frames_[static_cast<size_t>(i)]);
        shown_ = i;
    }
}

void Animate::stop() {
    // The frame is put back before the base stop(), which clears target_. This happens both when
    // the animation finishes and when it is stopped early.
    if (restore_ && original_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFrame(original_);
    ActionInterval::stop();
}

ProgressTo* ProgressTo::create(float d, float p) { return pooled(new ProgressTo(d, p)); }
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* bar = dynamic_cast<ProgressTimer*>(target);
    // On any other node the action still takes its full time, but update changes nothing.
    if (!bar) logOnce("progressto-target", "ProgressTo runs only on a progress bar; ignored");
    start_ = bar ? bar->getPercentage() : 0;
}
void ProgressTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_)) bar->setPercentage(start_ + (end_ - start_) * t);
}

// --- sequence ---

Sequence::Sequence(const std::vector<ActionInterval*>& actions, double duration)
    : ActionInterval(duration), count_(actions.size()) {
    // Makes a parent's stepPart call step() below. Otherwise it would go through advance() and
    // drive the sequence by progress instead of by frame time.
    stepsItself_ = true;
    if (count_ <= kInline) {
        std::copy(actions.begin(), actions.end(), inline_);
    } else {
        heap_ = actions;
    }
}

Sequence* Sequence::create(std::initializer_list<ActionInterval*> list) {
    auto actions = retained(list);
    return pooled(new Sequence(actions, totalOf(actions)));
}

Sequence* Sequence::create(const std::vector<ActionInterval*>& list) {
    std::vector<ActionInterval*> actions;
    for (auto* a : list)
        if (a) {
            a->retain();
            actions.push_back(a);
        }
    return pooled(new Sequence(actions, totalOf(actions)));
}

Sequence::~Sequence() {
    for (size_t i = 0; i < count_; ++i) at(i)->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStart_ = 0;
    // Parts are started only when their turn comes, so each captures the state its predecessor
    // left, such as the position a move begins from.
    currentStarted_ = false;
}

// Used when the sequence is driven by frame time; update() below serves parents that drive it by
// progress. With parts of 0.5 s and 0.3 s, step(0.6) ends the first, passes 0.1 s to the second
// and returns 0. An empty sequence finishes at once and returns all of dt.
double Sequence::step(double dt) {
    elapsed_ += dt;
    double left = dt;
    while (current_ < count_) {
        ActionInterval* a = at(current_);
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        left = a->stepPart(left);
        // This test comes before isDone() because stop() has already stopped the part; going on
        // could start the next part on a null target.
        if (!target_) return 0;  // a callback stopped this sequence
        if (!a->isDone()) return 0;
        a->stop();
        ++current_;
        currentStarted_ = false;
    }
    done_ = true;
    return left;
}

void Sequence::update(float t) {
    // At the end the stored duration is used as it is, and the t >= 1 tests below finish all
    // remaining parts whatever the rounding. With parts of 0.2 s and 0.3 s, t = 0.6 gives 0.3 s:
    // the first part ends and the second gets (0.3 - 0.2) / 0.3, about 0.33.
    const double time = t >= 1.0f ? duration_ : t * duration_;
    while (current_ < count_) {
        ActionInterval* a = at(current_);
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
            currentEnd_ = currentStart_ + a->duration();
        }
        if (t >= 1.0f || time + kActionTimeEpsilon >= currentEnd_) {
            a->update(1.0f);
            if (!target_) return;  // a callback stopped this sequence
            a->stop();
            ++current_;
            currentStart_ = currentEnd_;
            currentStarted_ = false;
            continue;
        }
        // Parts already passed are not reopened. If an ease moves back before currentStart_, the
        // current part gets a progress below 0.
        a->update(static_cast<float>((time - currentStart_) / (currentEnd_ - currentStart_)));
        return;
    }
}

bool Sequence::appendTo(ChainBuilder& chain) const {
    if (!chain.sequence()) return false;
    // One part without a flat form fails the whole tree, and the builder's destructor then removes
    // the parts already added.
    for (size_t i = 0; i < count_; ++i)
        if (!chain.add(*at(i))) return false;
    return true;
}

void Sequence::stop() {
    // Only a part that has begun and not ended needs stopping; earlier ones were stopped as they
    // ended.
    if (currentStarted_ && current_ < count_) at(current_)->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// --- spawn ---

Spawn::Spawn(const std::vector<ActionInterval*>& actions, double duration)
    : ActionInterval(duration), actions_(actions), finished_(actions.size(), false) {}

Spawn* Spawn::create(std::initializer_list<ActionInterval*> list) {
    auto actions = retained(list);
    return pooled(new Spawn(actions, longestOf(actions)));
}

Spawn::~Spawn() {
    for (auto* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        finished_[i] = false;
        // All parts start together, so each captures the node's state before any of them has
        // changed it.
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    const double time = t >= 1.0f ? duration_ : t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        ActionInterval* a = actions_[i];
        const double d = a->duration();
        // Shorter parts end early. With durations of 0.2 s and 0.5 s, t = 0.6 gives 0.3 s: the
        // first gets 1 and is stopped, the second gets 0.6.
        const bool ends = t >= 1.0f || time + kActionTimeEpsilon >= d;
        a->update(ends ? 1.0f : static_cast<float>(time / d));
        // A callback stopped the spawn, and stop() has already reached the unfinished parts.
        if (!target_) return;
        if (ends) {
            finished_[i] = true;
            a->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// --- repeat ---

Repeat::Repeat(ActionInterval* a, unsigned times)
    : ActionInterval(a->duration() * times), inner_(a), times_(times) {
    // The constructor reads the action's duration and retains it, so it must not be null.
    inner_->retain();
}

Repeat* Repeat::create(ActionInterval* action, unsigned times) { return pooled(new Repeat(action, times)); }

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    // With zero repeats the inner action is neither started nor stopped.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    const double d = inner_->duration();
    const double time = t >= 1.0f ? duration_ : t * duration_;
    while (count_ < times_) {
        const double end = (count_ + 1) * d;
        // With an inner action of 0.5 s run 3 times, t = 0.4 gives 0.6 s: the first round ends and
        // the second gets 0.2. An inner action without duration runs all its rounds in one update.
        if (t >= 1.0f || time + kActionTimeEpsilon >= end) {
            inner_->update(1.0f);
            if (!target_) return;
            inner_->stop();
            // Restarting captures the state anew, so relative moves add up. After the last round
            // nothing is started, which is why stop() compares count_ with times_.
            if (++count_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(static_cast<float>((time - count_ * d) / d));
        return;
    }
}

void Repeat::stop() {
    if (count_ < times_) inner_->stop();
    ActionInterval::stop();
}

RepeatForever::RepeatForever(ActionInterval* a) : inner_(a) { inner_->retain(); }
RepeatForever* RepeatForever::create(ActionInterval* action) { return pooled(new RepeatForever(action)); }
RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

double RepeatForever::step(double dt) {
    double left = inner_->stepPart(dt);
    // Carry the time past the end of a cycle into the next one, so the loop does not drift.
    // A cycle of zero length runs once per frame.
    while (target_ && inner_->isDone()) {
        inner_->stop();
        inner_->startWithTarget(target_);
        // Without the duration test a zero-length cycle would never use up the time left and the
        // loop would not end. When no time is left, the new cycle has begun and is first stepped
        // on the next frame.
        if (inner_->duration() <= 0 || left <= 0) break;
        left = inner_->stepPart(left);
    }
    return 0;
}

bool RepeatForever::appendTo(ChainBuilder& chain) const {
    // The order matters: the builder refuses a repeat once a sequence, an ease or a part has been
    // added.
    return chain.repeatForever(inner_->duration()) && chain.add(*inner_);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace sp
