// Listener registration, scene-graph ordering and dispatch of touches and keys.
#include "engine/core/events.h"

#include <algorithm>

#include "engine/core/node.h"

namespace sp {
namespace {
// Keeps the registered input listeners and delivers touches and keys to them. Registration retains
// a listener and ties it either to a node or to a fixed priority. Each dispatch sorts a fresh copy
// of the list by priority and draw order, retains its entries, and checks each one again just
// before calling it, because handlers can change the registrations. One-by-one listeners record
// the touch ids they claim, and a lift ends with a pass that cancels claims the normal delivery
// did not clear.
template <class T>
T* pooled(T* l) {
    l->autorelease();
    return l;
}

// Draw order of every node under `n`: global z first, then tree order (negative local z first).
void collectDrawOrder(Node* n, std::vector<std::pair<Node*, float>>& out) {
    const auto& kids = n->getChildren();
    // Sorts a copy, so the node's own child list keeps its order.
    std::vector<Node*> sorted(kids.begin(), kids.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->orderOfArrival() < b->orderOfArrival();
    });
    size_t i = 0;
    // Children with negative local z come before the node itself. With children at -1, 0 and 2 the
    // order is -1, the node, 0, 2.
    for (; i < sorted.size() && sorted[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(sorted[i], out);
    out.emplace_back(n, n->getGlobalZOrder());
    for (; i < sorted.size(); ++i) collectDrawOrder(sorted[i], out);
}
}  // namespace

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() { return pooled(new EventListenerTouchAllAtOnce()); }
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return pooled(new EventListenerTouchOneByOne()); }
EventListenerKeyboard* EventListenerKeyboard::create() { return pooled(new EventListenerKeyboard()); }

EventDispatcher::~EventDispatcher() {
    for (EventListener* l : listeners_) {
        // Others may still hold the listener, so it is marked free before the dispatcher gives up
        // its reference.
        l->registered_ = false;
        l->release();
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener has one registration at a time; adding it again changes nothing until it is
    // removed.
    if (!listener || !node || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->order_ = nextOrder_++;
    // A listener on a node that is not running yet starts paused and stays silent until
    // resumeEventListenersForTarget is called for that node.
    listener->paused_ = !node->isRunning() || node->isPaused();
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority == 0 ? 1 : priority;  // 0 is the scene-graph band
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The pointer is only compared until it is found, so an unregistered listener is ignored.
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // A dispatch under way may still hold this listener in its snapshot; clearing the flag makes
    // active() skip it there. The release comes last because it may destroy the listener.
    listener->registered_ = false;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (size_t i = 0; i < listeners_.size();) {
        EventListener* l = listeners_[i];
        if (l->node_ == node) {
            // The next listener moves into slot i, so the index advances only when nothing was
            // erased.
            listeners_.erase(listeners_.begin() + static_cast<long>(i));
            l->registered_ = false;
            l->release();
        } else {
            ++i;
        }
    }
}

// Pausing is kept apart from setEnabled, so a later resume does not switch on a listener that was
// disabled by hand.
void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->paused_ = false;
}

// Evaluated at the moment of delivery, so a handler that disables, pauses or removes a later
// listener takes effect within the same dispatch.
bool EventDispatcher::active(const EventListener* l) const {
    return l->registered_ && l->enabled_ && !l->paused_ && (!l->node_ || l->node_->isRunning());
}

std::vector<EventListener*> EventDispatcher::orderedListeners() {
    drawOrder_.clear();
    if (root_) {
        std::vector<std::pair<Node*, float>> order;
        collectDrawOrder(root_, order);
        // The sort has to be stable: nodes with equal global z keep the tree order collected
        // above.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        for (size_t i = 0; i < order.size(); ++i) drawOrder_[order[i].first] = i;
    }
    std::vector<EventListener*> out(listeners_.begin(), listeners_.end());
    auto rank = [this](const EventListener* l) -> uint64_t {
        auto it = drawOrder_.find(l->node_);
        // A node outside the root's tree ranks 0, level with the first one drawn, and so comes
        // behind the nodes drawn later.
        return it == drawOrder_.end() ? 0 : it->second;
    };
    // Priorities -1, 0 and 5 run in that order. Only within 0 does draw order count, and remaining
    // ties go to the listener registered first.
    std::stable_sort(out.begin(), out.end(), [&](const EventListener* a, const EventListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        if (a->fixedPriority_ == 0) {
            const uint64_t ra = rank(a), rb = rank(b);
            if (ra != rb) return ra > rb;  // drawn later = on top = first
        }
        return a->order_ < b->order_;
    });
    return out;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    const bool lift = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (!enabled_) {
        // Even with dispatch off, a lift must free the claims, or their holders would wait for an
        // end that never comes.
        if (lift) cancelClaims(touches);
        return;
    }
    std::vector<EventListener*> order = orderedListeners();
    for (EventListener* l : order) l->retain();  // handlers may remove listeners or whole scenes

    // Swallowed touches leave this list, so later listeners see only the rest. If touches 1 and 2
    // arrive and a listener claims and swallows 1, the next is offered just 2.
    std::vector<Touch*> remaining = touches;
    Event event;
    for (EventListener* l : order) {
        // Checked between listeners only: a one-by-one listener that stops the event still gets
        // its other touches from this batch.
        if (remaining.empty() || event.isStopped() || !enabled_) break;
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(l);
        if (one) {
            for (size_t i = 0; i < remaining.size();) {
                Touch* t = remaining[i];
                bool claimed = false;
                auto& owned = one->claimed_;
                const auto mine = std::find(owned.begin(), owned.end(), t->getID());
                if (!active(l)) {
                    ++i;  // a lift it claimed is cancelled below
                    continue;
                }
                if (phase == TouchPhase::Began) {
                    // A new touch may reuse an id whose old claim is still listed; dropping that
                    // claim keeps the id from being stored twice.
                    if (mine != owned.end()) owned.erase(mine);
                    if (one->onTouchBegan && one->onTouchBegan(t, &event)) {
                        one->claimed_.push_back(t->getID());
                        claimed = true;
                    }
                } else if (mine != owned.end()) {
                    claimed = true;
                    // The claim is cleared before the handler runs, so the cancel pass at the end
                    // finds nothing and the listener hears a single end.
                    if (phase != TouchPhase::Moved) owned.erase(mine);
                    auto& handler = phase == TouchPhase::Moved   ? one->onTouchMoved
                                    : phase == TouchPhase::Ended ? one->onTouchEnded
                                                                 : one->onTouchCancelled;
                    if (handler) handler(t, &event);
                }
                if (claimed && one->swallow_) {
                    remaining.erase(remaining.begin() + static_cast<long>(i));
                } else {
                    ++i;
                }
            }
            continue;
        }
        auto* all = dynamic_cast<EventListenerTouchAllAtOnce*>(l);
        if (!all || !active(l)) continue;
        auto& handler = phase == TouchPhase::Began   ? all->onTouchesBegan
                        : phase == TouchPhase::Moved ? all->onTouchesMoved
                        : phase == TouchPhase::Ended ? all->onTouchesEnded
                                                     : all->onTouchesCancelled;
        // The whole list of unswallowed touches goes out in one call.
        if (handler) {
            auto copy = handler;  // the handler may reassign itself
            copy(remaining, &event);
        }
    }
    for (EventListener* l : order) l->release();
    // Runs after normal delivery, so it reaches only claims that no lift handler cleared above.
    if (lift) cancelClaims(touches);
}

// A widget that claimed a touch holds it (a list being dragged, a button held down) until it hears
// the touch end. When the lift cannot reach it as a lift (dispatch or its listener switched off,
// propagation stopped, the touch swallowed above it), it hears a cancel, so it lets go without acting.
void EventDispatcher::cancelClaims(const std::vector<Touch*>& touches) {
    // Works on a retained copy, as a cancel handler may add or remove listeners.
    std::vector<EventListener*> all = listeners_;
    for (EventListener* l : all) l->retain();
    for (EventListener* l : all) {
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(l);
        // Tests registration rather than active(), because disabled and paused listeners are the
        // ones that need this cancel.
        if (!one || !one->registered_) continue;
        for (Touch* t : touches) {
            auto& owned = one->claimed_;
            const auto mine = std::find(owned.begin(), owned.end(), t->getID());
            if (mine == owned.end()) continue;
            owned.erase(mine);
            // Each cancel gets its own event, so stopping one does not keep the others from being
            // delivered.
            Event event;
            if (one->onTouchCancelled) {
                auto copy = one->onTouchCancelled;
                copy(t, &event);
            }
        }
    }
    for (EventListener* l : all) l->release();
}

// Keys have no claims: a release that comes while dispatch or the listener is off is simply not
// heard.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    std::vector<EventListener*> order = orderedListeners();
    for (EventListener* l : order) l->retain();
    Event event;
    for (EventListener* l : order) {
        if (event.isStopped() || !enabled_) break;
        auto* k = dynamic_cast<EventListenerKeyboard*>(l);
        if (!k || !active(l)) continue;
        // Taken by value, so a handler can replace itself while it runs.
        auto handler = pressed ? k->onKeyPressed : k->onKeyReleased;
        if (handler) handler(key, &event);
    }
    for (EventListener* l : order) l->release();
}

}  // namespace sp
