// The makeup test driver.
#include "tests/activities/makeup_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/settings_keys.h"

using namespace sp_makeup;

namespace {
constexpr double kGlide = 1.1;       // a tray's glide back to its first item, and a frame more
constexpr double kCardOpens = 0.5 + 0.6;
constexpr float kWindowMargin = 20;  // a tapped circle's centre lies this far inside the window
constexpr float kLongestDrag = 300;
}  // namespace

void MakeupTest::enterMakeup() {
    boot();
    game().store().setBool(sp_app::levelInfoKey(2), true);
    // A new launch on the same writable directory: what a replay after the spa starts from.
    relaunch();
    script_.clear();
    reachHome();
    tapOn(home()->playButton);
    after(1.0 + 0.5 + 1.6);
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    enterFromMap();
}

void MakeupTest::enterFromMap() {
    ASSERT_NE(levelMap(), nullptr);
    while (Which_Level < 2) {
        tapOn(levelMap()->nextArrow);
        after(0.6);
    }
    ASSERT_EQ(Which_Level, 2);
    tapOn(levelMap()->cards[2]);
    after(kCardOpens);
    ASSERT_NE(makeup(), nullptr);
}

void MakeupTest::record(const char* verb, sp::Vec2 p) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %.2f %.2f", game().time() - sp_main::GameSession::kFrameSeconds / 2, verb,
                  p.x, p.y);
    script_.push_back(line);
}

void MakeupTest::writeScriptIfAsked(double endTime) {
    const char* path = std::getenv("SP_WRITE_MAKEUP_SCRIPT");
    if (!path || !*path) return;
    std::ofstream out(path);
    out << "# The makeup level from a launch with level 2 unlocked: home, the level map's card 2, one item\n"
        << "# in each of the nine categories through the four zooms, Done, back on the map.\n"
        << "# Written by MakeupCompletionTest.NineCategoriesUnlockLevelThreeAndDoneLeadsBackToTheMap with\n"
        << "# SP_WRITE_MAKEUP_SCRIPT set; replayed by MakeupReplayTest and tests/scripts/check_makeup_replay.cmake.\n";
    for (const std::string& line : script_) out << line << "\n";
    char end[64];
    std::snprintf(end, sizeof end, "%.4f quit\n", endTime);
    out << end;
}

void MakeupTest::press(sp::Vec2 p) {
    finger = p;
    record("down", p);
    game().down(p);
    game().frame();
}

void MakeupTest::moveTo(sp::Vec2 p) {
    finger = p;
    record("move", p);
    game().move(p);
    game().frame();
}

void MakeupTest::lift() {
    record("up", finger);
    game().up(finger);
    game().frame();
}

void MakeupTest::tapAt(sp::Vec2 p) {
    record("tap", p);
    tap(p);
}

sp::Vec2 MakeupTest::centreOf(const sp::Node* node) {
    const sp::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

void MakeupTest::tapOn(const sp::Node* node) {
    ASSERT_NE(node, nullptr);
    tapAt(centreOf(node));
}

void MakeupTest::openZoom(int barButton) {
    tapOn(makeup()->categoryButton[barButton]);
    after(kGlide);
}

void MakeupTest::chooseSub(int button) {
    tapOn(makeup()->categoryButton[button]);
    after(kGlide);
}

void MakeupTest::closeZoom() {
    tapOn(makeup()->zoom.closeButton);
    after(0.2);
}

sp::Vec2 MakeupTest::itemPoint(int j) {
    const sp::Node* circle = makeup()->itemScroll[makeup()->current()].items()[static_cast<size_t>(j - 1)];
    return circle->getParent()->convertToWorldSpace(circle->getPosition());
}

bool MakeupTest::itemInWindow(int j) {
    const sp::Rect window = makeup()->trayOf(makeup()->current())->viewRectInWorld();
    const sp::Vec2 p = itemPoint(j);
    return p.x > window.minX() + kWindowMargin && p.x < window.maxX() - kWindowMargin &&
           window.containsPoint(p);
}

void MakeupTest::dragTray(float dx) {
    const sp::Rect window = makeup()->trayOf(makeup()->current())->viewRectInWorld();
    const sp::Vec2 from{window.midX() - dx / 2, window.midY()};
    press(from);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(dx) / 8)));
    for (int i = 1; i <= steps; ++i) moveTo(from + sp::Vec2(dx * static_cast<float>(i) / static_cast<float>(steps), 0));
    lift();
}

void MakeupTest::tapItem(int j) {
    for (int tries = 0; tries < 10 && !itemInWindow(j); ++tries) {
        const sp::Rect window = makeup()->trayOf(makeup()->current())->viewRectInWorld();
        const float dx = std::clamp(window.midX() - itemPoint(j).x, -kLongestDrag, kLongestDrag);
        dragTray(dx);
    }
    ASSERT_TRUE(itemInWindow(j)) << "item " << j << " of tray " << makeup()->current() << " stays out of reach";
    tapAt(itemPoint(j));
}

void MakeupTest::useEveryCategory() {
    openZoom(2);
    tapItem(1);
    closeZoom();
    openZoom(3);
    tapItem(2);
    closeZoom();
    openZoom(4);
    const int eyeItems[][2] = {{1, 3}, {5, 4}, {7, 5}, {8, 6}};
    for (const auto& [button, item] : eyeItems) {
        chooseSub(button);
        tapItem(item);
    }
    closeZoom();
    openZoom(6);
    const int lipItems[][2] = {{9, 7}, {10, 8}, {11, 10}};
    for (const auto& [button, item] : lipItems) {
        chooseSub(button);
        tapItem(item);
    }
    closeZoom();
}
