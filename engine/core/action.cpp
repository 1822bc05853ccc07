#include "engine/core/action.h"

#include <algorithm>
#include <cassert>

#include "engine/core/node.h"

namespace sp {
namespace {
// Frame times are sums of 1/60; an action this close to its end is finished.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Action::startWithTarget(Node* target) { target_ = target; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

double ActionInterval::step(double dt) {
    elapsed_ += dt;
    const bool finished = elapsed_ + kTimeEpsilon >= duration_;
    const float t = finished ? 1.0f : static_cast<float>(elapsed_ / duration_);
    update(t);
    if (!finished) return 0;
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
}

// --- action manager ---

ActionManager::~ActionManager() {
    for (Element* e : elements_) {
        for (Action* a : e->actions)
            if (a) a->release();
        delete e;
    }
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    Element* e = find(target);
    if (!e) {
        e = new Element;
        e->target = target;
        e->paused = paused;
        elements_.push_back(e);
        index_[target] = e;
    }
    action->retain();
    action->addedOnFrame = frame_;
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::dropAction(Element* e, size_t i) {
    Action* a = e->actions[i];
    if (!a) return;
    e->actions[i] = nullptr;
    a->stop();
    // An action may be dropped from inside its own step; it is released once the frame's stepping ends.
    if (updating_) {
        dropped_.push_back(a);
    } else {
        a->release();
    }
    needsCompact_ = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : elements_)
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i] == action) {
                dropAction(e, i);
                needsCompact_ = true;
                return;
            }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) dropAction(e, i);
    e->dead = true;
    index_.erase(target);
    needsCompact_ = true;
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            dropAction(e, i);
            break;
        }
    needsCompact_ = true;
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) dropAction(e, i);
    needsCompact_ = true;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    int n = 0;
    for (Action* a : e->actions) n += a != nullptr;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(double dt) {
    updating_ = true;
    // Elements added during the loop are appended; their actions wait for the next frame.
    for (size_t ei = 0; ei < elements_.size(); ++ei) {
        Element* e = elements_[ei];
        // Elements, nodes and actions live apart on the heap; fetch the next ones while this one runs.
        if (ei + 2 < elements_.size()) __builtin_prefetch(elements_[ei + 2]);
        if (ei + 1 < elements_.size() && !elements_[ei + 1]->actions.empty()) {
            __builtin_prefetch(elements_[ei + 1]->target);
            __builtin_prefetch(elements_[ei + 1]->actions[0]);
        }
        if (e->dead || e->paused) continue;
        Node* target = e->target;
        target->retain();  // a callback may remove the node from the graph
        for (size_t i = 0; i < e->actions.size() && !e->dead; ++i) {
            Action* a = e->actions[i];
            if (!a || a->addedOnFrame >= frame_) continue;
            a->step(dt);
            const bool finished = a->isDone();
            // The step may have stopped this action (stopAllActions from a callback).
            if (finished && !e->dead && i < e->actions.size() && e->actions[i] == a) dropAction(e, i);
        }
        target->release();
    }
    updating_ = false;
    for (Action* a : dropped_) a->release();
    dropped_.clear();
    compact();
}

void ActionManager::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    for (Element* e : elements_)
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    auto keep = std::stable_partition(elements_.begin(), elements_.end(), [](Element* e) {
        return !e->dead && !e->actions.empty();
    });
    for (auto it = keep; it != elements_.end(); ++it) {
        Element* e = *it;
        if (!e->dead) index_.erase(e->target);
        delete e;
    }
    elements_.erase(keep, elements_.end());
}

}  // namespace sp
