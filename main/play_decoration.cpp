// The decoration levels' lists played through the touch path.
#include "main/play_decoration.h"

#include <algorithm>

namespace sp_main {

namespace {
constexpr double kListSettles = 2.1;   // the panel's move and the list's 2 s glide, and a frame more
constexpr double kCopyLands = 0.6;     // input off and the flight, 0.5 s each, and a few frames more
constexpr float kWindowMargin = 20;
constexpr float kLongestDrag = 240;
constexpr float kDragStep = 8;
constexpr int kDragTries = 12;
}  // namespace

bool DecorationPlay::vertical() { return scene()->content().listAxis == sp_decor::ListAxis::Vertical; }

sp::Rect DecorationPlay::window() { return scene()->trays[size_t(scene()->selectedCategory)].view()->viewRectInWorld(); }

void DecorationPlay::openCategory(int index) {
    p_.tapOn(scene()->categoryButtons[size_t(index)]);
    p_.wait(kListSettles);
}

sp::Vec2 DecorationPlay::buttonPoint(int button) {
    const auto& items = scene()->trays[size_t(scene()->selectedCategory)].items();
    return Player::centreOf(items[size_t(button)]);
}

bool DecorationPlay::buttonInWindow(int button) {
    const sp::Rect w = window();
    const sp::Vec2 p = buttonPoint(button);
    const bool inside = vertical() ? p.y > w.minY() + kWindowMargin && p.y < w.maxY() - kWindowMargin
                                   : p.x > w.minX() + kWindowMargin && p.x < w.maxX() - kWindowMargin;
    return inside && w.containsPoint(p);
}

void DecorationPlay::dragList(float delta) {
    const sp::Rect w = window();
    const sp::Vec2 along = vertical() ? sp::Vec2(0, delta) : sp::Vec2(delta, 0);
    p_.press(sp::Vec2(w.midX(), w.midY()) - along * 0.5f);
    p_.slide(p_.finger + along, kDragStep);
    p_.lift();
}

bool DecorationPlay::pick(int button) {
    if (!scene() || scene()->selectedCategory < 0) return false;
    for (int tries = 0; tries < kDragTries && !buttonInWindow(button); ++tries) {
        const sp::Rect w = window();
        const sp::Vec2 p = buttonPoint(button);
        const float off = vertical() ? w.midY() - p.y : w.midX() - p.x;
        dragList(std::clamp(off, -kLongestDrag, kLongestDrag));
    }
    if (!buttonInWindow(button)) return false;
    p_.tap(buttonPoint(button));
    p_.wait(kCopyLands);
    return true;
}

bool DecorationPlay::useEveryCategory(const std::string& name) {
    if (!scene()) return false;
    bool ok = true;
    const int n = scene()->content().categoryCount;
    for (int c = 0; c < n; ++c) {
        openCategory(c);
        // A different item in each category, the last ones reached only by dragging the list.
        const int highest = scene()->highestIndex[size_t(c)];
        ok = pick(1 + (c * 3) % highest) && ok;
        if (c == n / 2) p_.shot(name + "_during");
    }
    return ok;
}

bool DecorationPlay::leave(const std::string& next) {
    if (!scene() || !scene()->done.shown()) return false;
    p_.tapOn(scene()->done.sprite());
    return p_.waitFor(next);
}

}  // namespace sp_main
