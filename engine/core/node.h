// The scene graph's node: transform, children, z-order, tags and names, and the node's own actions,
// one-shot callbacks and input listeners (all of which end when the node is cleaned up).
//
//   auto* n = sp::Node::create();
//   parent->addChild(n, /*localZ=*/2, /*tag=*/7);
//   n->setPosition(320, 568);  n->setScale(0.5f);  n->setRotation(90);  // degrees, clockwise
//   n->runAction(sp::Sequence::create({sp::MoveBy::create(0.2f, {10, 0}), sp::RemoveSelf::create()}));
//   n->scheduleOnce([this](float) { ... }, 1.0f, "touch_true");        // restarts if pending
//   sp::Rect box = n->getBoundingBox();                                  // in the parent's space
//   sp::Vec2 local = n->convertToNodeSpace(touch->getLocation());
//
// The graph owns its nodes: a parent holds a reference to each child, and game code keeps plain
// pointers. Removing a node with cleanup stops its actions, one-shots and listeners at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/render_types.h"

namespace sp {

class Action;
class Scene;

constexpr int kInvalidTag = -1;

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // --- hierarchy ---
    virtual void addChild(Node* child, int localZ = 0, int tag = kInvalidTag);
    void addChild(Node* child, int localZ, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene this node belongs to, or nullptr when it is not in one.
    Scene* getScene() const;
    void reorderChild(Node* child, int localZ);

    // --- transform ---
    void setPosition(float x, float y) {
        position_ = {x, y};
        transformDirty_ = true;
    }
    void setPosition(Vec2 p) { setPosition(p.x, p.y); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    // Anchor in fractions of the content size; (0.5, 0.5) centres the node on its position.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        transformDirty_ = true;
    }
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) {
        rotation_ = degrees;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    // Nodes ignoring their parent's anchor keep the parent's origin at its corner (layers, scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle in the parent's space, scale and rotation included.
    Rect getBoundingBox() const;

    // --- appearance ---
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // Children multiply their opacity by this node's when cascading is on (sprites and layers: on).
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Draw order across the whole scene: higher draws later; equal values keep the tree order.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- scheduling ---
    // Runs `fn` once after `delay` seconds. A pending call under the same key is restarted instead.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    // Same, keyed by a member function of this node's class, e.g. scheduleOnce(&Level_Map::goToLevel, 0.5f).
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, fn](float dt) { (self->*fn)(dt); }, delay, memberKey(fn));
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) { unschedule(memberKey(fn)); }
    // Repeats every `interval` seconds (0: every frame) until unscheduled.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pauses or resumes this node's actions, callbacks and listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- lifecycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions, callbacks and listeners of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing ---
    // Walks the subtree in local z-order (negative z before the node itself).
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity);
    // Submits this node's own quads; nothing for a plain node.
    virtual void draw(Renderer& renderer, const Affine& nodeToWorld, uint8_t displayedOpacity);

    // Order of arrival among siblings with the same local z (for stable sorting).
    uint32_t orderOfArrival() const { return arrival_; }

protected:
    friend class ActionManager;
    Node();
    template <class T>
    static std::string memberKey(void (T::*fn)(float)) {
        std::string key = "member:";
        key.append(reinterpret_cast<const char*>(&fn), sizeof fn);
        return key;
    }
    void sortChildrenIfNeeded();
    void detachChild(Node* child, bool cleanup);

    // What every frame's actions read and write comes first, next to the reference count, so that
    // an animated node costs the frame one cache line.
    bool actionsPaused_ = false;  // set by the action manager
    mutable bool transformDirty_ = true;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;

    // The action manager's: where this node's running actions stand in its list (which owns them).
    std::vector<uint32_t> actions_;
    bool inActionList_ = false;
    size_t actionListIndex_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;

    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    mutable Affine transform_;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    int localZ_ = 0;
    float globalZ_ = 0;
    uint32_t arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    bool running_ = false;
    bool paused_ = false;
};

}  // namespace sp
