// The action bases, and the action manager with its list of running actions in stepping order.
#include "engine/core/action.h"

#include <cassert>

#include "engine/core/node.h"

namespace sp {
void Action::startWithTarget(Node* target) { target_ = target; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Resetting both lets a finished interval be started again from the beginning.
    elapsed_ = 0;
    done_ = false;
}

// --- action manager ---

ActionManager::~ActionManager() {
    for (Node* n : targets_) {
        if (!n) continue;
        n->actions_.clear();
        n->inActionList_ = false;
    }
    for (const Running& r : running_)
        if (r.action) r.action->release();
    for (Action* a : dropped_) a->release();
}

// A node whose actions were all dropped still counts until the next compact.
size_t ActionManager::targetCount() const {
    size_t n = 0;
    for (Node* t : targets_) n += t != nullptr;
    return n;
}

size_t ActionManager::chainCount() const {
    size_t n = 0;
    for (const Running& r : running_) n += r.action && r.chain.count > 0;
    return n;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    if (!target->inActionList_) {
        target->inActionList_ = true;
        target->actionListIndex_ = targets_.size();
        targets_.push_back(target);
    }
    // Entries are appended; they stay in stepping order while the node is the last one listed.
    if (targets_.back() != target) orderDirty_ = true;
    target->actionsPaused_ = paused;
    action->retain();
    Running entry{action, target, static_cast<uint32_t>(frame_), {}};
    ChainBuilder builder(parts_);
    if (flatChains_ && builder.add(*action)) entry.chain = builder.finish();
    target->actions_.push_back(static_cast<uint32_t>(running_.size()));
    running_.push_back(entry);
    action->startWithTarget(target);
    if (entry.chain.count) running_.back().chain.start(&parts_[entry.chain.first], *target);
}

void ActionManager::dropAction(uint32_t entry) {
    Action* a = running_[entry].action;
    if (!a) return;
    running_[entry].action = nullptr;
    a->stop();
    // An action may be dropped from inside its own step; it is released once the frame's stepping ends.
    if (updating_) {
        dropped_.push_back(a);
    } else {
        a->release();
    }
    needsCompact_ = true;
}

void ActionManager::unlist(Node* target) {
    if (!target->inActionList_) return;
    targets_[target->actionListIndex_] = nullptr;
    target->inActionList_ = false;
    target->actions_.clear();
    needsCompact_ = true;
}

void ActionManager::removeAction(Action* action) {
    Node* target = action ? action->getTarget() : nullptr;
    if (!target) return;
    for (uint32_t e : target->actions_)
        if (running_[e].action == action) {
            dropAction(e);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target->inActionList_) return;
    for (size_t i = 0; i < target->actions_.size(); ++i) dropAction(target->actions_[i]);
    unlist(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (uint32_t e : target->actions_) {
        const Action* a = running_[e].action;
        if (a && a->getTag() == tag) {
            dropAction(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (size_t i = 0; i < target->actions_.size(); ++i) {
        const uint32_t e = target->actions_[i];
        if (running_[e].action && running_[e].action->getTag() == tag) dropAction(e);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (uint32_t e : target->actions_) {
        Action* a = running_[e].action;
        if (a && a->getTag() == tag) return a;
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    int n = 0;
    for (uint32_t e : target->actions_) n += running_[e].action != nullptr;
    return n;
}

void ActionManager::pauseTarget(Node* target) { target->actionsPaused_ = true; }
void ActionManager::resumeTarget(Node* target) { target->actionsPaused_ = false; }

// Steps entry i; true once it has finished.
bool ActionManager::stepEntry(size_t i, Node& target, double dt) {
    Running& r = running_[i];
    Action* a = r.action;
    if (r.chain.count == 0) {
        a->step(dt);  // may run callbacks, which may add actions: r is not used after this
        return a->isDone();
    }
    const bool finished = r.chain.step(&parts_[r.chain.first], target, dt);
    // The root keeps the progress it would have as an object (a repeat for ever has none).
    if (!r.chain.forever) {
        auto* root = static_cast<ActionInterval*>(a);
        root->elapsed_ += dt;
        root->done_ = finished;
    }
    return finished;
}

void ActionManager::update(double dt) {
    if (orderDirty_) rebuild();
    updating_ = true;
    const auto frame = static_cast<uint32_t>(frame_);
    Node* node = nullptr;  // whose entries are stepping
    bool paused = false;
    // Retained while its actions may run callbacks (not chains), which may remove it from the graph.
    bool held = false;
    // Entries added during the loop are appended; they wait for the next frame.
    const size_t count = running_.size();
    constexpr size_t kPrefetch = 4;  // nodes fetched ahead: the entries and parts stream in order
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetch < count) __builtin_prefetch(running_[i + kPrefetch].target, 1);
        Action* a = running_[i].action;
        if (!a) continue;
        if (running_[i].target != node) {
            if (held) node->release();
            held = false;
            node = running_[i].target;
            paused = node->actionsPaused_;
        }
        if (paused || running_[i].addedOnFrame == frame) continue;
        if (!held && running_[i].chain.count == 0) {
            node->retain();
            held = true;
        }
        // The step may have stopped this action (stopAllActions from a callback).
        if (stepEntry(i, *node, dt) && running_[i].action == a) dropAction(static_cast<uint32_t>(i));
    }
    if (held) node->release();
    updating_ = false;
    for (Action* a : dropped_) a->release();
    dropped_.clear();
    if (needsCompact_ || orderDirty_) rebuild();
}

// Drops the empty slots and puts every node's entries together again, in the nodes' order, with the
// parts of their chains in the same order.
void ActionManager::rebuild() {
    needsCompact_ = orderDirty_ = false;
    std::vector<Running>& running = spareRunning_;
    std::vector<ChainPart>& parts = spareParts_;
    running.clear();
    parts.clear();
    size_t out = 0;
    for (Node* n : targets_) {
        if (!n) continue;
        auto& list = n->actions_;
        size_t kept = 0;
        for (uint32_t e : list) {
            Running r = running_[e];
            if (!r.action) continue;
            if (r.chain.count) {
                const auto from = parts_.begin() + r.chain.first;
                r.chain.first = static_cast<uint32_t>(parts.size());
                parts.insert(parts.end(), from, from + r.chain.count);
            }
            list[kept++] = static_cast<uint32_t>(running.size());
            running.push_back(r);
        }
        list.resize(kept);
        if (kept == 0) {
            n->inActionList_ = false;
            continue;
        }
        n->actionListIndex_ = out;
        targets_[out++] = n;
    }
    targets_.resize(out);
    running_.swap(running);
    parts_.swap(parts);
}

}  // namespace sp
