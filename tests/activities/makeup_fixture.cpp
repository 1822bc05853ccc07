// The makeup test driver.
#include "tests/activities/makeup_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/settings_keys.h"

using namespace sp_makeup;

namespace {
constexpr double kGlide = 1.1;       // a tray's glide back to its first item, and a frame more
constexpr double kCardOpens = 0.5 + 0.6;
constexpr float kWindowMargin = 20;  // a tapped circle's centre lies this far inside the window
constexpr float kLongestDrag = 300;
}  // namespace

void MakeupTest::launchWithLevelTwoOpen() {
    boot();
    game().store().setBool(sp_app::levelInfoKey(2), true);
    relaunch();
}

void MakeupTest::enterMakeup() {
    launchWithLevelTwoOpen();
    clearScript();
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

void MakeupTest::writeScriptIfAsked(double endTime) {
    const char* path = std::getenv("SP_WRITE_MAKEUP_SCRIPT");
    if (!path || !*path) return;
    writeScript(path,
                "# The makeup level from a launch with level 2 unlocked: home, the level map's card 2, one item\n"
                "# in each of the nine categories through the four zooms, Done, back on the map.\n"
                "# Written by MakeupCompletionTest.NineCategoriesUnlockLevelThreeAndDoneLeadsBackToTheMap with\n"
                "# SP_WRITE_MAKEUP_SCRIPT set; replayed by MakeupReplayTest and tests/scripts/check_makeup_replay.cmake.\n",
                endTime);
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
    recordedTap(itemPoint(j));
}

void MakeupTest::useAllButCandyLips() {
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
    chooseSub(9);
    tapItem(7);
    chooseSub(10);
    tapItem(8);
}

void MakeupTest::useEveryCategory() {
    useAllButCandyLips();
    chooseSub(11);
    tapItem(10);
    closeZoom();
}
