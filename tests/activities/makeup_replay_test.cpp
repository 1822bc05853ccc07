// The replay script of the makeup level, run through the same runner as `sugarplum --headless --script`.
#include "app/settings_keys.h"
#include "tests/activities/makeup_fixture.h"

namespace {

class MakeupReplayTest : public MakeupTest {};

TEST_F(MakeupReplayTest, ScriptPlaysTheMakeupFromTheMapAndEndsThereWithLevelThreeUnlocked) {
    launchWithLevelTwoOpen();
    const ScriptPlay play = playScript(std::string(SP_SCRIPTS_DIR) + "makeup_level.txt", "Makup_up");
    EXPECT_TRUE(play.sawWatched);
    EXPECT_TRUE(game().store().getBool(sp_app::levelInfoKey(3)));
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    EXPECT_EQ(levelMap()->cards[3]->getOpacity(), Level_Map::kActive);
    for (int* count : {&Eyeball_count, &Blush_count, &eyebrow_Count, &EyeLash_Count, &Eyeshdow_count, &Lip_Count,
                       &Eyeshdow_Candy_count, &Lip_Fruit_Count, &Lip_Candy_Count})
        EXPECT_NE(*count, 0);
}

}  // namespace
