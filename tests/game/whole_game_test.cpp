// The whole game from a first launch through the real touch path: the five levels in turn, the final
// view with the three photos, Home, and the level map with only level 1 open again.
#include <cstdlib>

#include "app/settings_keys.h"
#include "main/play_game.h"
#include "screens/last_view.h"
#include "tests/game/game_harness.h"

namespace {

constexpr const char* kPhotos[] = {"Dress_Photo_1.png", "Room_Photo_1.png", "Tree_Photo_1.png"};

class WholeGameTest : public GameTest {
protected:
    bool fileExists(const std::string& name) { return sp::Files::exists(game().files().writablePath() + name); }
};

TEST_F(WholeGameTest, FirstLaunchToTheFinalViewAndBackToLevelOne) {
    boot();
    bool sawFinalView = false;
    int photosShown = 0;
    player().onShot = [&](const std::string& name) {
        if (name != "final_view") return;
        Last_View* view = game().screen<Last_View>();
        sawFinalView = view != nullptr;
        if (view) photosShown = (view->roomPhoto != nullptr) + (view->treePhoto != nullptr) + (view->dressPhoto != nullptr);
    };
    ASSERT_TRUE(sp_main::playWholeGame(player()));
    EXPECT_TRUE(sawFinalView);
    EXPECT_EQ(photosShown, 3);
    for (const char* photo : kPhotos) EXPECT_TRUE(fileExists(photo)) << photo;

    // Home started the game over: only level 1 is open on the map, which shows card 1.
    ASSERT_NE(levelMap(), nullptr);
    EXPECT_EQ(Which_Level, 1);
    EXPECT_TRUE(game().store().getBool(sp_app::levelInfoKey(1)));
    for (int n = 2; n <= sp_app::kLevelCount; ++n) {
        EXPECT_FALSE(game().store().getBool(sp_app::levelInfoKey(n))) << n;
        EXPECT_EQ(levelMap()->cards[n]->getChildrenCount(), 1u) << "card " << n << " shows its padlock";
    }

    if (const char* path = std::getenv("SP_WRITE_GAME_SCRIPT"); path && *path) {
        writeScript(path,
                    "# The whole game from a first launch: splash, home, the level map, the five levels played to\n"
                    "# their end, the final view with its three photos, Home, and the map with only level 1 open.\n"
                    "# Written by WholeGameTest.FirstLaunchToTheFinalViewAndBackToLevelOne with SP_WRITE_GAME_SCRIPT\n"
                    "# set; replayed by tests/scripts/check_whole_game.cmake (seed 7, date 2025-12-23, no ads).\n",
                    game().time() + 1.0);
    }
}

}  // namespace
