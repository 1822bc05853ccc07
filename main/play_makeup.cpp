// The makeup's zooms and trays played through the touch path.
#include "main/play_makeup.h"

#include <algorithm>
#include <cmath>

namespace sp_main {

namespace {
// Plays the makeup scene by opening a zoom, choosing a sub-category where there is one, and
// tapping a circle on the tray then current. Item positions are read afresh from the scene for
// each test and tap, since dragging moves them. The tray calls work on whichever category is
// current, so a zoom or sub-category must be opened, and its glide waited out, before tapItem is
// called.
constexpr double kGlide = 1.1;       // a tray's glide back to its first item, and a frame more
constexpr double kCloseSettles = 0.2;
constexpr float kWindowMargin = 20;  // a tapped circle's centre lies this far inside the window
constexpr float kLongestDrag = 300;
constexpr float kDragStep = 8;
constexpr int kDragTries = 10;

// Which item a child picks in each category: bar button, sub-category button (0: none), item.
struct Pick {
    int bar, sub, item;
};
constexpr Pick kBlush{2, 0, 1}, kBrow{3, 0, 2};
// The entries of one list share a bar button; the first entry's bar opens the zoom, and the sub
// buttons then switch trays inside it.
constexpr Pick kEyes[] = {{4, 1, 3}, {4, 5, 4}, {4, 7, 5}, {4, 8, 6}};
constexpr Pick kLips[] = {{6, 9, 7}, {6, 10, 8}, {6, 11, 10}};
}  // namespace

void MakeupPlay::openZoom(int barButton) {
    p_.tapOn(makeup()->categoryButton[barButton]);
    p_.wait(kGlide);
}

void MakeupPlay::chooseSub(int button) {
    p_.tapOn(makeup()->categoryButton[button]);
    p_.wait(kGlide);
}

void MakeupPlay::closeZoom() {
    p_.tapOn(makeup()->zoom.closeButton);
    p_.wait(kCloseSettles);
}

sp::Vec2 MakeupPlay::itemPoint(int j) {
    // Circles count from 1 and the list from 0, so circle 10 is items()[9].
    const sp::Node* circle = makeup()->itemScroll[makeup()->current()].items()[static_cast<size_t>(j - 1)];
    return Player::worldOf(circle);
}

bool MakeupPlay::itemInWindow(int j) {
    const sp::Rect window = makeup()->trayOf(makeup()->current())->viewRectInWorld();
    const sp::Vec2 p = itemPoint(j);
    // The margin applies sideways only, the direction in which the tray is dragged; vertically,
    // lying within the window is enough.
    return p.x > window.minX() + kWindowMargin && p.x < window.maxX() - kWindowMargin && window.containsPoint(p);
}

void MakeupPlay::dragTray(float dx) {
    const sp::Rect window = makeup()->trayOf(makeup()->current())->viewRectInWorld();
    // Starting half the distance before the middle centres the stroke on the window: a dx of 300
    // runs from 150 left of the middle to 150 right of it.
    p_.press({window.midX() - dx / 2, window.midY()});
    p_.slide(p_.finger + sp::Vec2(dx, 0), kDragStep);
    p_.lift();
}

bool MakeupPlay::tapItem(int j) {
    for (int tries = 0; tries < kDragTries && !itemInWindow(j); ++tries) {
        const sp::Rect window = makeup()->trayOf(makeup()->current())->viewRectInWorld();
        // Aims to bring the circle to the middle. One lying 500 units to the right asks for -500,
        // which is cut to -300, and the next try measures what is left.
        dragTray(std::clamp(window.midX() - itemPoint(j).x, -kLongestDrag, kLongestDrag));
    }
    if (!itemInWindow(j)) return false;
    p_.tap(itemPoint(j));
    return true;
}

bool MakeupPlay::useEveryCategory() {
    if (!makeup()) return false;
    bool ok = true;
    for (const Pick& pick : {kBlush, kBrow}) {
        openZoom(pick.bar);
        // tapItem stands before ok so that it still runs after an earlier failure; the other way
        // round, && would skip the remaining taps.
        ok = tapItem(pick.item) && ok;
        p_.shot(pick.bar == kBlush.bar ? "makeup_zoom_blush" : "makeup_zoom_eyebrow");
        closeZoom();
    }
    openZoom(kEyes[0].bar);
    for (const Pick& pick : kEyes) {
        chooseSub(pick.sub);
        ok = tapItem(pick.item) && ok;
    }
    p_.shot("makeup_zoom_eyes");
    closeZoom();
    openZoom(kLips[0].bar);
    for (const Pick& pick : kLips) {
        chooseSub(pick.sub);
        ok = tapItem(pick.item) && ok;
    }
    p_.shot("makeup_zoom_lips");
    closeZoom();
    return ok;
}

bool MakeupPlay::leave() {
    // Done is tapped only once it shows; before that, leave fails without touching anything.
    if (!makeup() || !makeup()->doneButton.shown()) return false;
    p_.tapOn(makeup()->doneButton.sprite());
    return p_.waitFor("Level_Map");
}

}  // namespace sp_main
