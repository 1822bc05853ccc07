// The item tray and its tap-to-pick rule.
#include "app/item_tray.h"

#include "engine/core/log.h"

namespace sp_app {

ItemTray ItemTray::create(sp::Node* parent, Axis axis, sp::Size viewSize, int z) {
    ItemTray tray;
    tray.axis_ = axis;
    tray.view_ = sp::ScrollView::create(viewSize);
    tray.view_->setDirection(axis == Axis::Horizontal ? sp::ScrollView::Direction::Horizontal
                                                      : sp::ScrollView::Direction::Vertical);
    parent->addChild(tray.view_, z);
    return tray;
}

void ItemTray::add(sp::Node* button) {
    if (!view_ || !button) {
        sp::log("Item tray: %s; the item is not added", view_ ? "no button given" : "the tray was never created");
        return;
    }
    // The items_ list keeps the order of the add calls, so an item's position in it is the index
    // that pick returns and hands to `eligible`. The pointers are raw and nothing here drops one,
    // so a button must outlive its use in pick.
    view_->addChild(button);
    items_.push_back(button);
}

void ItemTray::setContentLength(float length, float cross) {
    if (!view_) return;
    view_->setContentSize(axis_ == Axis::Horizontal ? sp::Size{length, cross} : sp::Size{cross, length});
}

void ItemTray::showFarEnd() {
    if (!view_) return;
    const sp::Vec2 far = view_->minContainerOffset();
    // Only the scrolling axis takes the far value; the cross axis stays at 0.
    view_->setContentOffset(axis_ == Axis::Horizontal ? sp::Vec2{far.x, 0} : sp::Vec2{0, far.y});
}

void ItemTray::glideToStart(float seconds) {
    if (view_) view_->setContentOffsetInDuration({0, 0}, seconds);
}

bool ItemTray::tapsWindow(const sp::Node* layer, sp::Vec2 began, sp::Vec2 ended) const {
    if (!view_ || !layer || !view_->getParent()) return false;
    // Only the two end points count, and the limit itself is a drag: from (0, 0) to (6, 8) is
    // exactly 10 and fails.
    if (began.distance(ended) >= kTapSlop) return false;
    const sp::Vec2 world = layer->convertToWorldSpace(ended);
    const sp::Size size = view_->getViewSize();
    const sp::Rect window(view_->getPositionX(), view_->getPositionY(), size.width, size.height);
    return window.containsPoint(view_->getParent()->convertToNodeSpace(world));
}

int ItemTray::pick(const sp::Node* layer, sp::Vec2 began, sp::Vec2 ended,
                   const std::function<bool(int index)>& eligible) const {
    // This also guarantees that `layer` and view_ are not null below.
    if (!tapsWindow(layer, began, ended)) return -1;
    const sp::Vec2 world = layer->convertToWorldSpace(ended);
    // With a content offset of (-240, 0), a touch at (100, 75) in the view becomes (340, 75) in
    // the content.
    const sp::Vec2 q = view_->convertToNodeSpace(world) - view_->getContentOffset();
    for (size_t i = 0; i < items_.size(); ++i) {
        const int index = static_cast<int>(i);
        // A refused item does not end the search, so a later one overlapping it can still be
        // picked.
        if (items_[i]->getBoundingBox().containsPoint(q) && (!eligible || eligible(index))) return index;
    }
    return -1;
}

}  // namespace sp_app
