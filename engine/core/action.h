// Timed changes of a node: the base classes and the action manager that steps them every frame.
//
//   node->runAction(sp::MoveTo::create(0.5f, {320, 568}));
//   auto* seq = sp::Sequence::create({sp::ScaleTo::create(0.2f, 0.9f), sp::ScaleTo::create(0.2f, 1.0f)});
//   node->runAction(sp::RepeatForever::create(seq));
//   node->getNumberOfRunningActions();   // the screens use this as a busy test
//
// Timing is exact on the frame clock: an action of d seconds finishes on the frame whose time
// reaches d after it started, and composites pass the time left over on to the next part, so
// sequences end on time and repeats do not drift. An action started during a frame is first
// advanced on the next frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace sp {

class Node;

// Frame times are sums of 1/60: an action this close to its end is finished.
constexpr double kActionTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    // Binds the action to its node and captures the starting state (positions for "by" actions...).
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds. Returns the part of dt left over once the action finished (0 while running).
    virtual double step(double dt) = 0;
    // Finished: the manager drops it. Actions that run for ever never set it.
    bool isDone() const { return done_; }
    // Called once when the action leaves the manager, finished or stopped.
    virtual void stop() { target_ = nullptr; }
    virtual double getDuration() const { return 0; }

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    friend class ActionManager;
    Action() = default;
    // Small fields first, in the base's tail padding, so that most actions fit one cache line.
    int tag_ = -1;
    bool done_ = false;
    bool stepsItself_ = false;  // an interval that overrides step() (a sequence)
    // The low bits of the frame it was added on; the manager steps it from the next frame.
    uint32_t addedOnFrame_ = 0;
    Node* target_ = nullptr;
};

// An action with a duration, driven by its progress t from 0 to 1 through update(t).
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override { return advance(dt); }
    // step() as composites call it on their parts every frame: in line, without the virtual call,
    // unless the part steps itself.
    double stepPart(double dt) { return stepsItself_ ? step(dt) : advance(dt); }
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }
    double duration() const { return duration_; }
    // Sets the state at progress t (0 = start, 1 = end; eases may go a little outside).
    virtual void update(float t) = 0;

protected:
    explicit ActionInterval(double duration) : duration_(duration > 0 ? duration : 0) {}
    double advance(double dt) {
        elapsed_ += dt;
        const bool finished = elapsed_ + kActionTimeEpsilon >= duration_;
        update(finished ? 1.0f : static_cast<float>(elapsed_ / duration_));
        if (!finished) return 0;
        done_ = true;
        return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
    }
    double duration_;
    double elapsed_ = 0;
};

// An action that acts at once (show, hide, call a function): all of dt is left over.
class ActionInstant : public ActionInterval {
protected:
    ActionInstant() : ActionInterval(0) {}
};

// Steps the running actions of every node. One per engine.
class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Starts a frame: actions added from now on are first stepped in the next frame's update.
    void beginFrame() { ++frame_; }
    void update(double dt);
    uint64_t frame() const { return frame_; }
    size_t targetCount() const;

private:
    void dropAction(Node* target, size_t i);
    void unlist(Node* target);
    void compact();

    // Nodes with running actions; each node keeps its own actions (see Node), so a frame walks this
    // list and the nodes it already has to touch. Null slots are compacted after the frame.
    std::vector<Node*> targets_;
    uint64_t frame_ = 1;
    bool updating_ = false;
    std::vector<Action*> dropped_;  // released after the frame's stepping
    bool needsCompact_ = false;
};

}  // namespace sp
