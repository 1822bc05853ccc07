// The replay script of the whole spa, run through the same runner as `sugarplum --headless --script`.
#include <fstream>
#include <sstream>

#include "app/settings_keys.h"
#include "main/headless_run.h"
#include "main/script.h"
#include "tests/activities/spa_fixture.h"

namespace {

class SpaReplayTest : public SpaTest {};

TEST_F(SpaReplayTest, ScriptPlaysTheWholeSpaAndEndsOnTheMapWithLevelTwoUnlocked) {
    std::ifstream in(std::string(SP_SCRIPTS_DIR) + "spa_facial.txt");
    ASSERT_TRUE(in) << "tests/scripts/spa_facial.txt is missing";
    std::stringstream text;
    text << in.rdbuf();
    const sp_main::Script script = sp_main::parseScript(text.str());
    ASSERT_EQ(script.error, "");
    ASSERT_GT(script.commands.size(), 1000u);

    boot();
    bool sawSpa = false;
    sp_main::ScriptRunner runner(game());
    for (const sp_main::ScriptCommand& c : script.commands) {
        game().advanceTo(c.t);
        sawSpa = sawSpa || game().runningScreen() == "spa_View";
        runner.execute(c);
        if (runner.quitRequested()) break;
    }
    EXPECT_TRUE(sawSpa);
    EXPECT_TRUE(game().store().getBool(sp_app::levelInfoKey(2)));
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    EXPECT_EQ(levelMap()->cards[2]->getOpacity(), 255);
    EXPECT_EQ(soundCount("Full_Parical.mp3"), 1);
}

}  // namespace
