// The replay script of the makeup level, run through the same runner as `sugarplum --headless --script`.
#include <fstream>
#include <sstream>

#include "app/settings_keys.h"
#include "main/headless_run.h"
#include "main/script.h"
#include "tests/activities/makeup_fixture.h"

namespace {

class MakeupReplayTest : public MakeupTest {};

TEST_F(MakeupReplayTest, ScriptPlaysTheMakeupFromTheMapAndEndsThereWithLevelThreeUnlocked) {
    std::ifstream in(std::string(SP_SCRIPTS_DIR) + "makeup_level.txt");
    ASSERT_TRUE(in) << "tests/scripts/makeup_level.txt is missing";
    std::stringstream text;
    text << in.rdbuf();
    const sp_main::Script script = sp_main::parseScript(text.str());
    ASSERT_EQ(script.error, "");

    // The writable directory a finished spa leaves behind.
    boot();
    game().store().setBool(sp_app::levelInfoKey(2), true);
    relaunch();
    bool sawMakeup = false;
    sp_main::ScriptRunner runner(game());
    for (const sp_main::ScriptCommand& c : script.commands) {
        game().advanceTo(c.t);
        sawMakeup = sawMakeup || game().runningScreen() == "Makup_up";
        runner.execute(c);
        if (runner.quitRequested()) break;
    }
    EXPECT_TRUE(sawMakeup);
    EXPECT_TRUE(game().store().getBool(sp_app::levelInfoKey(3)));
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    EXPECT_EQ(levelMap()->cards[3]->getOpacity(), Level_Map::kActive);
    for (int* count : {&Eyeball_count, &Blush_count, &eyebrow_Count, &EyeLash_Count, &Eyeshdow_count, &Lip_Count,
                       &Eyeshdow_Candy_count, &Lip_Fruit_Count, &Lip_Candy_Count})
        EXPECT_NE(*count, 0);
}

}  // namespace
