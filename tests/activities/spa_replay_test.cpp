// The replay script of the whole spa, run through the same runner as `sugarplum --headless --script`.
#include "app/settings_keys.h"
#include "tests/activities/spa_fixture.h"

namespace {

class SpaReplayTest : public SpaTest {};

TEST_F(SpaReplayTest, ScriptPlaysTheWholeSpaAndEndsOnTheMapWithLevelTwoUnlocked) {
    boot();
    const ScriptPlay play = playScript(std::string(SP_SCRIPTS_DIR) + "spa_facial.txt", "spa_View");
    ASSERT_GT(play.commands, 1000u);
    EXPECT_TRUE(play.sawWatched);
    EXPECT_TRUE(game().store().getBool(sp_app::levelInfoKey(2)));
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    EXPECT_EQ(levelMap()->cards[2]->getOpacity(), 255);
    EXPECT_EQ(soundCount("Full_Parical.mp3"), 1);
}

}  // namespace
