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
//
// Trees of the common shape (timed primitives with at most one ease each, in sequence, once or for
// ever) run in a flat form that the manager steps in one loop (action_chain.h). While one runs, its
// parts keep their settings but not their progress: the root's isDone() and getElapsed() are kept up,
// the parts' own are not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/action_chain.h"
#include "engine/core/ref.h"

namespace sp {

class Node;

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
    friend class ChainBuilder;
    Action() = default;
    // Adds this action's flat form to a chain (see action_chain.h); false, the default, when it has
    // none and runs as an object.
    virtual bool appendTo(ChainBuilder&) const { return false; }
    // Small fields first, in the base's tail padding, so that most actions fit one cache line.
    int tag_ = -1;
    bool done_ = false;
    bool stepsItself_ = false;  // an interval that overrides step() (a sequence)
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
    friend class ActionManager;
    explicit ActionInterval(double duration) : duration_(duration > 0 ? duration : 0) {}
    double advance(double dt) {
        bool finished = false;
        update(advanceClock(duration_, elapsed_, dt, finished));
        if (!finished) return 0;
        done_ = true;
        return timePastEnd(duration_, elapsed_);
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
    // Running actions that step in their flat form.
    size_t chainCount() const;
    // Off: actions run from now on step as objects, whatever their shape. Both forms step alike (the
    // tests compare them); on by default.
    void setFlatChains(bool on) { flatChains_ = on; }

private:
    // One running action, in the order the frame steps them: node by node in the order the nodes got
    // their first action, and each node's in the order they were run.
    struct Running {
        Action* action;  // null once it finished or was stopped; the slot goes at the next tidy-up
        Node* target;
        uint32_t addedOnFrame;  // low bits of the frame it was added on: it steps from the next one
        ChainState chain;       // its flat form, parts in parts_; count 0: it steps as objects
    };

    void dropAction(uint32_t entry);
    void unlist(Node* target);
    bool stepEntry(size_t i, Node& target, double dt);
    void rebuild();

    // The frame's loop walks these two arrays in order and touches each node only to set what its
    // actions change. Each node lists its entries (Node::actions_) for the calls above.
    std::vector<Running> running_;
    std::vector<ChainPart> parts_;
    // Nodes with running actions, in stepping order. Null slots go at the next tidy-up.
    std::vector<Node*> targets_;
    uint64_t frame_ = 1;
    bool updating_ = false;
    std::vector<Action*> dropped_;  // released after the frame's stepping
    bool needsCompact_ = false;     // a slot was emptied
    bool orderDirty_ = false;       // an action was added to a node whose entries are not last
    bool flatChains_ = true;
    std::vector<Running> spareRunning_;  // the tidy-up's buffers, kept so that it does not allocate
    std::vector<ChainPart> spareParts_;
};

}  // namespace sp
