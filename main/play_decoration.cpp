// The decoration levels' lists played through the touch path.
#include "main/play_decoration.h"

namespace sp_main {

namespace {
constexpr double kListSettles = 2.1;   // the panel's move and the list's 2 s glide, and a frame more
constexpr double kCopyLands = 0.6;     // input off and the flight, 0.5 s each, and a few frames more
constexpr double kDragSettles = 0.1;
constexpr float kDragOvershoot = 4;    // units past the window's edge, so the whole button shows
constexpr int kDragTries = 8;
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

bool DecorationPlay::bringIntoView(int button) {
    if (!scene() || scene()->selectedCategory < 0) return false;
    const sp::Rect w = window();
    for (int tries = 0; tries < kDragTries; ++tries) {
        const sp::Node* item = scene()->trays[size_t(scene()->selectedCategory)].items()[size_t(button)];
        const sp::Rect box = item->getBoundingBox();
        const sp::Vec2 lo = item->getParent()->convertToWorldSpace(box.origin);
        const sp::Vec2 hi = item->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
        const float below = vertical() ? w.minY() - lo.y : w.minX() - lo.x;
        const float above = vertical() ? hi.y - w.maxY() : hi.x - w.maxX();
        if (below <= 0 && above <= 0) return true;
        // Drag the content the other way by what is missing, from the window's middle.
        const float by = below > 0 ? below + kDragOvershoot : -(above + kDragOvershoot);
        const sp::Vec2 mid{w.midX(), w.midY()};
        p_.press(mid);
        p_.slide(vertical() ? sp::Vec2{mid.x, mid.y + by} : sp::Vec2{mid.x + by, mid.y});
        p_.lift();
        p_.wait(kDragSettles);
    }
    return false;
}

bool DecorationPlay::pick(int button) {
    if (!bringIntoView(button)) return false;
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
