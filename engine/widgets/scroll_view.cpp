// Scroll views: clipping by the view rectangle, clamped offsets and finger drags.
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/widgets/menu.h"

namespace sp {

namespace {
// Shows a larger container node through a fixed view rectangle. Added children go into the
// container, and its position is the scroll offset, which offset calls, animations, size changes
// and drags all set through clamped(). One rectangle both clips the drawing in visit() and decides
// in onTouchBegan whether a touch starts a drag. An animation and a drag would compete for the
// same position, so starting either one stops a running animation.
constexpr int kScrollActionTag = 0x5c011;
constexpr float kAnimatedOffsetSeconds = 0.15f;
}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* content) {
    auto* v = new ScrollView(viewSize, content);
    v->autorelease();
    v->init();
    return v;
}

ScrollView::ScrollView(Size viewSize, Node* content) : viewSize_(viewSize) {
    container_ = content ? content : Layer::create();
    // The offset arithmetic takes the position as the content's lower left corner, whatever its
    // anchor.
    container_->setIgnoreAnchorPointForPosition(true);
    container_->setPosition(0, 0);
    // The qualified call matters: container_ is already set, so this class's addChild() would add
    // the container to itself.
    Node::addChild(container_);
    setContentSize(container_->getContentSize());

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event*) {
        // While one finger drags, further touches are refused, so dragTouch_ keeps naming a single
        // finger.
        if (dragging_ || !touchEnabled_ || !isRunning() || !isShownInTree(this)) return false;
        if (!viewRectInWorld().containsPoint(t->getLocation())) return false;
        stopAnimation();
        dragging_ = true;
        dragTouch_ = t->getID();
        return true;
    };
    listener->onTouchMoved = [this](Touch* t, Event*) {
        if (!dragging_ || t->getID() != dragTouch_) return;
        // Both points go through node space so the content keeps up with the finger in a scaled
        // view: at scale 2, a world move of 10 is 5 units here.
        const Vec2 now = convertToNodeSpace(t->getLocation()), before = convertToNodeSpace(t->getPreviousLocation());
        Vec2 delta = now - before;
        if (direction_ == Direction::Horizontal) delta.y = 0;
        if (direction_ == Direction::Vertical) delta.x = 0;
        container_->setPosition(clamped(container_->getPosition() + delta));
    };
    auto finish = [this](Touch* t, Event*) {
        // Other fingers lifting must not end the drag.
        if (t->getID() == dragTouch_) dragging_ = false;
    };
    listener->onTouchEnded = finish;
    listener->onTouchCancelled = finish;
    Engine::current().events().addEventListenerWithSceneGraphPriority(listener, this);
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    container_->setPosition(clamped(container_->getPosition()));
}

void ScrollView::setContentSize(Size size) {
    Layer::setContentSize(size);
    if (!container_) return;
    container_->setContentSize(size);
    container_->setPosition(clamped(container_->getPosition()));
}

Vec2 ScrollView::minContainerOffset() const {
    const Size c = container_->getContentSize();
    // A view of 580 over content 1600 wide gives -1020. Content smaller than the view gives 0,
    // which pins it and keeps the lower bound from exceeding the upper one, as std::clamp
    // requires.
    return {std::min(0.0f, viewSize_.width - c.width * container_->getScaleX()),
            std::min(0.0f, viewSize_.height - c.height * container_->getScaleY())};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetSeconds);
        return;
    }
    stopAnimation();
    container_->setPosition(clamped(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopAnimation();
    // The target is clamped once, against the sizes at this moment.
    Action* move = MoveTo::create(seconds, clamped(offset));
    move->setTag(kScrollActionTag);
    container_->runAction(move);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

void ScrollView::stopAnimation() { container_->stopActionByTag(kScrollActionTag); }

Rect ScrollView::viewRectInWorld() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

void ScrollView::addChild(Node* child, int localZ, int tag) {
    if (!container_) {
        Layer::addChild(child, localZ, tag);
        return;
    }
    container_->addChild(child, localZ, tag);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    // The incoming transform is the parent's, so this node's own has to be applied before the clip
    // rectangle is placed.
    const Affine world = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(world.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
}

void ScrollView::onExit() {
    // Leaving the scene in mid-drag may mean no end event arrives, and a flag left set would
    // refuse every later touch.
    dragging_ = false;
    Layer::onExit();
}

}  // namespace sp
