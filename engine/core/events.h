// Touch and key input: listeners bound to a node's lifetime, and the dispatcher that feeds them.
//
//   auto* l = sp::EventListenerTouchAllAtOnce::create();
//   l->onTouchesBegan = [this](const std::vector<sp::Touch*>& touches, sp::Event*) { ... };
//   events.addEventListenerWithSceneGraphPriority(l, this);   // ends when `this` is cleaned up
//   l->setEnabled(false);                                       // touches meanwhile are lost
//   auto* k = sp::EventListenerKeyboard::create();
//   k->onKeyReleased = [](sp::KeyCode key, sp::Event*) { if (key == sp::KeyCode::Back) ... };
//   events.setEnabled(false);                                   // silences every listener
//
// Scene-graph listeners get events in reverse draw order (what is drawn on top first); fixed-priority
// listeners with a negative priority come before them and positive ones after.
//
// A one-by-one listener that claimed a touch always hears its end: as the lift when it can, and as
// onTouchCancelled when the lift would not reach it (dispatch or the listener switched off meanwhile,
// propagation stopped, the touch swallowed by a listener above). All-at-once listeners claim nothing:
// while switched off they hear nothing, lifts included.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace sp {

class Node;

class Touch {
public:
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }  // design (world) coordinates
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(Vec2 p) { previous_ = location_; location_ = p; }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

enum class KeyCode { Unknown, Back, Menu, Enter, Space, F3 };
enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventListener : public Ref {
public:
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

protected:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t order_ = 0;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    Handler onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
};

// Gets touches one at a time; a touch is followed (moved, ended) only if onTouchBegan claimed it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved, onTouchEnded, onTouchCancelled;
    // A claimed touch is not offered to listeners further down.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<int> claimed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed, onKeyReleased;
};

class EventDispatcher {
public:
    ~EventDispatcher();
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // The global switch: while off, no listener gets anything.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // The root the scene-graph order is taken from (the running scene).
    void setRoot(Node* root) { root_ = root; }
    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
    void dispatchKey(KeyCode key, bool pressed);
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<EventListener*> orderedListeners();
    void cancelClaims(const std::vector<Touch*>& touches);
    bool active(const EventListener* l) const;

    std::vector<EventListener*> listeners_;
    Node* root_ = nullptr;
    bool enabled_ = true;
    uint64_t nextOrder_ = 0;
    std::unordered_map<const Node*, uint64_t> drawOrder_;
};

}  // namespace sp
