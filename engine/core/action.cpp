/*
 * Keeps the running actions of many nodes and steps them once per frame. addAction lists the node
 * in targets_ and appends the action to the node's own list; update walks both, steps each action
 * that is due and drops it when done. Dropping empties a slot instead of erasing it, so indices
 * held by a running loop stay valid, and compact closes the gaps at the end of update. beginFrame
 * must run between updates, since actions stamped with the current frame number are skipped.
 */
#include "engine/core/action.h"

#include <algorithm>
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
        for (Action* a : n->actions_)
            if (a) a->release();
        n->actions_.clear();
        n->inActionList_ = false;
    }
    for (Action* a : dropped_) a->release();
}

// A node whose actions were all dropped still counts until the next compact.
size_t ActionManager::targetCount() const {
    size_t n = 0;
    for (Node* t : targets_) n += t != nullptr;
    return n;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    if (!target->inActionList_) {
        target->inActionList_ = true;
        target->actionListIndex_ = targets_.size();
        targets_.push_back(target);
    }
    // The pause flag belongs to the node, so this value also applies to actions already running on
    // it.
    target->actionsPaused_ = paused;
    action->retain();
    // An action added in frame 7 is skipped by an update of frame 7 and first stepped in frame 8.
    action->addedOnFrame_ = static_cast<uint32_t>(frame_);
    target->actions_.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::dropAction(Node* target, size_t i) {
    Action* a = target->actions_[i];
    if (!a) return;
    // The slot is emptied before stop() runs, so a lookup or removal made from there no longer
    // finds the action.
    target->actions_[i] = nullptr;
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

// The action's own target pointer leads to its list; once stopped it is null, and a second removal
// does nothing.
void ActionManager::removeAction(Action* action) {
    Node* target = action ? action->getTarget() : nullptr;
    if (!target) return;
    auto& list = target->actions_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == action) {
            dropAction(target, i);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target->inActionList_) return;
    // The references must be dropped first: unlist clears the list without releasing anything.
    for (size_t i = 0; i < target->actions_.size(); ++i) dropAction(target, i);
    unlist(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto& list = target->actions_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->getTag() == tag) {
            dropAction(target, i);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto& list = target->actions_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->getTag() == tag) dropAction(target, i);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (Action* a : target->actions_)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    int n = 0;
    // Paused actions count too; emptied slots do not.
    for (Action* a : target->actions_) n += a != nullptr;
    return n;
}

void ActionManager::pauseTarget(Node* target) { target->actionsPaused_ = true; }
void ActionManager::resumeTarget(Node* target) { target->actionsPaused_ = false; }

void ActionManager::update(double dt) {
    updating_ = true;
    // Nodes listed during the loop are appended; their actions wait for the next frame.
    for (size_t ti = 0; ti < targets_.size(); ++ti) {
        Node* target = targets_[ti];
        if (ti + 2 < targets_.size()) __builtin_prefetch(targets_[ti + 2]);
        if (!target || target->actionsPaused_) continue;
        target->retain();  // a callback may remove the node from the graph
        auto& list = target->actions_;
        // Size and listing are checked again on each pass, because a step can add actions or clear
        // the whole list.
        for (size_t i = 0; i < list.size() && target->inActionList_; ++i) {
            Action* a = list[i];
            if (!a || a->addedOnFrame_ == static_cast<uint32_t>(frame_)) continue;  // added this frame
            a->step(dt);
            // The step may have stopped this action (stopAllActions from a callback).
            if (a->isDone() && i < list.size() && list[i] == a) dropAction(target, i);
        }
        target->release();
    }
    // Cleared before the releases, so a drop triggered by one of them releases at once and does
    // not grow dropped_ during this loop.
    updating_ = false;
    for (Action* a : dropped_) a->release();
    dropped_.clear();
    compact();
}

void ActionManager::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    size_t out = 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
        Node* n = targets_[i];
        if (!n) continue;
        auto& list = n->actions_;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (list.empty()) {
            n->inActionList_ = false;
            continue;
        }
        // Nodes keep their order and learn their new slot, which unlist relies on: from A, null,
        // B, node B moves from index 2 to 1.
        n->actionListIndex_ = out;
        targets_[out++] = n;
    }
    targets_.resize(out);
}

}  // namespace sp
