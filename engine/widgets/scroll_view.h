// A clipped, scrollable container: a view window onto a larger content node.
//
//   auto* list = sp::ScrollView::create({580, 112});
//   list->setDirection(sp::ScrollView::Direction::Horizontal);
//   list->addChild(item);                                  // goes into the content
//   list->setContentSize({1600, 112});
//   list->setContentOffset({580 - 1600, 0});               // show the far end, at once
//   list->setContentOffsetInDuration({0, 0}, 1.0f);        // glide back to the start
//   list->setPosition(15, 0);                              // its lower left corner
//
// The content offset is the content's position in the view; it stays between
// (view - content) and 0 on each axis (no bounce). A drag with the finger scrolls along the
// direction; the touch is not swallowed, so the scene's own listeners still see it.
#pragma once

#include "engine/core/events.h"
#include "engine/core/sprite.h"

namespace sp {

class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static ScrollView* create(Size viewSize, Node* content = nullptr);

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    // The content's size (also this node's content size).
    void setContentSize(Size size) override;
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isDragging() const { return dragging_; }
    // The view's rectangle in world space.
    Rect viewRectInWorld() const;

    void addChild(Node* child, int localZ = 0, int tag = kInvalidTag) override;
    void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

protected:
    ScrollView(Size viewSize, Node* content);
    void onExit() override;

private:
    Vec2 clamped(Vec2 offset) const;
    void stopAnimation();

    Node* container_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    int dragTouch_ = -1;
};

}  // namespace sp
