// A horizontal or vertical list of item buttons on the engine's scroll view, and the rule that
// tells a tap on an item from a drag of the list.
//
//   tray_ = sp_app::ItemTray::create(this, sp_app::ItemTray::Axis::Horizontal, {560, 150});
//   tray_.view()->setPosition(40, 60);
//   for (int i = 0; i < 8; ++i) { button->setPosition(70 + 120 * i, 75); tray_.add(button); }
//   tray_.setContentLength(70 + 120 * 8, 150);
//   tray_.showFarEnd();  tray_.glideToStart(0.5f);              // the list slides in from its far end
//   if (tray_.tapsWindow(this, touchStart, touchEnd)) {                           // the tray's touch
//       int i = tray_.pick(this, touchStart, touchEnd, [&](int k) { return !used[k]; });   // -1: no pick
//   }
//
// A pick needs a finger that moved less than kTapSlop between its start and end, an end inside the
// visible window (the view's rectangle in its parent), and an item whose box holds the end point in
// the content's space (the content offset taken off). The first such item `eligible` accepts wins.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace sp_app {

constexpr float kTapSlop = 10.0f;  // design units: a finger that moved this far or more dragged, it did not tap

class ItemTray {
public:
    enum class Axis { Horizontal, Vertical };

    ItemTray() = default;
    // A scroll view of `viewSize` added to `parent` at local z `z`, scrolling along `axis` only.
    static ItemTray create(sp::Node* parent, Axis axis, sp::Size viewSize, int z = 0);

    sp::ScrollView* view() const { return view_; }
    // Into the content, at the button's own position (content space).
    void add(sp::Node* button);
    const std::vector<sp::Node*>& items() const { return items_; }
    // The content's size along and across the axis.
    void setContentLength(float length, float cross);
    // The content offset at the far end of the axis, at once.
    void showFarEnd();
    // The content offset animated back to (0, 0) over `seconds`.
    void glideToStart(float seconds);

    // `began` and `ended` are the touch's start and end in `layer`'s space. True for a tap (moved
    // less than kTapSlop) that ended inside the visible window, on an item or not: a touch the tray
    // answers for, which goes on to nothing else.
    bool tapsWindow(const sp::Node* layer, sp::Vec2 began, sp::Vec2 ended) const;
    // The index of the item such a tap picked, or -1. An empty `eligible` accepts every item.
    int pick(const sp::Node* layer, sp::Vec2 began, sp::Vec2 ended,
             const std::function<bool(int index)>& eligible = {}) const;

private:
    sp::ScrollView* view_ = nullptr;  // owned by its parent
    Axis axis_ = Axis::Horizontal;
    std::vector<sp::Node*> items_;    // owned by the view's content
};

}  // namespace sp_app
