// The makeup test driver.
#include "tests/activities/makeup_fixture.h"

#include <cstdlib>

#include "app/settings_keys.h"

using namespace sp_makeup;

namespace {
// The wait on the virtual clock, 1.1 seconds, between the tap on a map card and the check in
// enterFromMap that the makeup is the running screen.
constexpr double kCardOpens = 0.5 + 0.6;
}  // namespace

// The order matters: the store is reached through a booted game, so boot comes first, then the
// unlock is written, and the relaunch starts a launch that finds it already there.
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

// Steps forward only, so a map standing past card 2 fails the check after the loop instead of
// turning back. The first check guards the loop, which reads the map's arrow on each pass.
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

void MakeupTest::openZoom(int barButton) { play().openZoom(barButton); }

void MakeupTest::chooseSub(int button) { play().chooseSub(button); }

void MakeupTest::closeZoom() { play().closeZoom(); }

sp::Vec2 MakeupTest::itemPoint(int j) { return play().itemPoint(j); }

bool MakeupTest::itemInWindow(int j) { return play().itemInWindow(j); }

void MakeupTest::dragTray(float dx) { play().dragTray(dx); }

// A failed ASSERT leaves only this helper, not the calling test, which runs on with the item
// unapplied.
void MakeupTest::tapItem(int j) {
    ASSERT_TRUE(play().tapItem(j)) << "item " << j << " of tray " << makeup()->current() << " stays out of reach";
}

void MakeupTest::useAllButCandyLips() {
    openZoom(2);
    tapItem(1);
    closeZoom();
    openZoom(3);
    tapItem(2);
    closeZoom();
    openZoom(4);
    // Pairs of sub-category button and item. With the taps around them, the eight categories take
    // items 1 to 8, each a different number, so a mixed-up count shows.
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

void MakeupTest::useEveryCategory() { EXPECT_TRUE(play().useEveryCategory()); }
