// Node: hierarchy, transform, drawing order, and the hooks into actions, scheduler and input.
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/engine.h"

namespace sp {
namespace {
// Keeps a tree of reference-counted nodes and carries each one through entering, drawing, leaving
// and cleanup. Actions, timers and input listeners live in the current Engine's managers,
// registered under the node, and pausing, resuming and cleanup are passed on to them. Setters only
// mark the transform or child order dirty; the work is done when a transform is asked for or visit
// reaches the node. This counter numbers arrivals across all parents, so siblings with equal z
// keep a definite order.
uint32_t nextArrival() {
    static uint32_t counter = 0;
    return ++counter;
}
}  // namespace

Node* Node::create() {
    auto* n = new Node();
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    // A node freed while still registered (never cleaned up) must not leave dangling entries.
    if (Engine* e = Engine::currentOrNull()) {
        e->actions().removeAllActionsFromTarget(this);
        e->scheduler().unscheduleAll(this);
        e->events().removeEventListenersForTarget(this);
    }
    // A child that someone else still holds outlives its parent, so its parent pointer is cleared
    // before the reference is dropped.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
}

// --- hierarchy ---

void Node::addChild(Node* child, int localZ, int tag) {
    assert(child && "addChild(nullptr)");
    assert(child != this && "a node cannot be its own child");
    if (!child) return;
    if (child->parent_) {
        assert(false && "addChild: the node already has a parent; remove it first");
        // With asserts compiled out the call is ignored here, and the child stays with its present
        // parent.
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    // The default tag means "not given", so a tag set earlier with setTag survives.
    if (tag != kInvalidTag) child->tag_ = tag;
    children_.push_back(child);
    childrenDirty_ = true;
    // A child added to a node that is not running enters later, when the parent's own onEnter
    // walks its children.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    addChild(child, localZ, kInvalidTag);
    if (child) child->name_ = name;
}

// The caller has already taken the child out of children_. The child leaves and is cleaned up
// while its parent pointer is still set, and the release comes last because it may free the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // Reached when a child's onExit or cleanup asks for its own removal again: parent_ is still
    // set but the list no longer holds it. Returning here prevents a second release.
    if (it == children_.end()) return;
    children_.erase(it);
    detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // The list is emptied before any callback runs, so a child added from an onExit goes into the
    // fresh list and is not removed with the old ones.
    old.swap(children_);
    for (Node* c : old) detachChild(c, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

// Looks at direct children only. Among duplicates the first in the current list order wins, and
// sorting for drawing can change that order.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The topmost ancestor, or this node itself if it has no parent, must be a Scene; otherwise
    // the cast gives nullptr.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZ;
    // A fresh arrival number is given even when z stays the same, so the child moves in front of
    // its equals: with siblings A (arrival 1) and B (2) at z 0, reordering A to 0 gives it a
    // higher number and draws it after B.
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    // Going through the parent marks its list for sorting. Without a parent the value is only
    // stored, and a later addChild overwrites it with its own argument.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// --- transform ---

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformDirty_ = true;
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    transformDirty_ = true;
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

const Affine& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // p_parent = position + R S (p - anchor); nodes that ignore the anchor for their position keep
    // the pivot at the anchor but put their unscaled corner at the position.
    const Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    float c = 1, s = 0;
    if (rotation_ != 0) {
        const float r = degreesToRadians(rotation_);
        c = std::cos(r);
        s = std::sin(r);
    }
    Affine t;
    // The signs make positive angles turn clockwise with y up: at 90 degrees, c is 0 and s is 1,
    // so (1, 0) goes to (0, -1).
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    Vec2 pos = position_;
    if (ignoreAnchor_) pos += ap;
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform applies first and the
    // root's last. Only the single steps are cached; the product is rebuilt on each call.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance ---

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // Gives getDisplayedOpacity a value before the next visit, which then works in the parent's
    // opacity.
    displayedOpacity_ = opacity;
}

void Node::setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }

// --- actions ---

Action* Node::runAction(Action* action) {
    assert(action && "runAction(nullptr)");
    if (!action) return nullptr;
    // An action given to a node outside a running tree is added paused; resume(), called from
    // onEnter, sets it going.
    Engine::current().actions().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() { Engine::current().actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Engine::current().actions().removeAction(action); }
void Node::stopActionByTag(int tag) { Engine::current().actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { Engine::current().actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return Engine::current().actions().getActionByTag(tag, this); }
int Node::getNumberOfRunningActions() const {
    return Engine::current().actions().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Scheduler& s = Engine::current().scheduler();
    // The node's timers are held before the new one is added, so its delay does not start running
    // until the node enters or is resumed.
    if (!running_ || paused_) s.pauseTarget(this);
    s.scheduleOnce(this, key, delay, std::move(fn));
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    Scheduler& s = Engine::current().scheduler();
    if (!running_ || paused_) s.pauseTarget(this);
    s.schedule(this, key, interval, std::move(fn));
}

void Node::unschedule(const std::string& key) { Engine::current().scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Engine::current().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Engine::current().scheduler().unscheduleAll(this); }
void Node::scheduleUpdate() { Engine::current().scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { Engine::current().scheduler().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::pause() {
    // Remembered so that actions and timers added while paused are held as well.
    paused_ = true;
    Engine& e = Engine::current();
    e.actions().pauseTarget(this);
    e.scheduler().pauseTarget(this);
    e.events().pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    Engine& e = Engine::current();
    e.actions().resumeTarget(this);
    e.scheduler().resumeTarget(this);
    e.events().resumeEventListenersForTarget(this);
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children are walked, so a child added from an onEnter override's callbacks
    // enters at once through addChild. resume() also lifts a pause made before the node entered.
    running_ = true;
    resume();
    // Children may be added or removed by their own onEnter; walk a snapshot that keeps them alive.
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    // Skips children that were removed during the walk and those that have already entered, so
    // neither gets a stray or second onEnter.
    for (Node* c : snapshot)
        if (c->parent_ == this && !c->running_) c->onEnter();
    for (Node* c : snapshot) c->release();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
    for (Node* c : snapshot) c->release();
}

void Node::onExit() {
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    // Children leave first, while this node still counts as running; its own pause and flag
    // follow.
    for (Node* c : snapshot)
        if (c->parent_ == this && c->running_) c->onExit();
    for (Node* c : snapshot) c->release();
    pause();
    running_ = false;
}

void Node::cleanup() {
    Engine& e = Engine::current();
    e.actions().removeAllActionsFromTarget(this);
    e.scheduler().unscheduleAll(this);
    e.events().removeEventListenersForTarget(this);
    // Goes down the whole subtree but detaches nothing: the children stay attached and keep their
    // references.
    for (Node* c : children_) c->cleanup();
}

// --- drawing ---

void Node::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!visible_) return;
    const Affine world = parentToWorld * getNodeToParentTransform();
    // A subtree squashed to nothing (scale 0: the screens' hidden buttons and cards) draws nothing,
    // and its empty quads would only split the renderer's batches.
    if (world.a * world.d - world.b * world.c == 0) return;
    // Multiplies two 0 to 255 values and rounds to the nearest: 200 under a parent at 128 gives
    // (25600 + 127) / 255 = 100. A parent at 255 leaves the value unchanged.
    displayedOpacity_ = static_cast<uint8_t>((opacity_ * parentOpacity + 127) / 255);
    // Without cascading the children start again from 255, so fades of higher ancestors stop here
    // too.
    const uint8_t childOpacity = cascadeOpacity_ ? displayedOpacity_ : 255;
    sortChildrenIfNeeded();
    size_t i = 0;
    // Relies on the sort above: for z values -2, -1, 0 and 3 the index stops at 2, the node draws
    // itself, and the second loop carries on with 0 and 3.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->visit(renderer, world, childOpacity);
    draw(renderer, world, displayedOpacity_);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, childOpacity);
}

// Empty, so a plain node can serve as a group that only moves, fades or orders its children.
void Node::draw(Renderer&, const Affine&, uint8_t) {}

}  // namespace sp
