// The screen table's slot for the final view: what the last level's Done opens, wired or not.
#include "app/screen_factories.h"
#include "tests/game/game_harness.h"

namespace {

class FinalViewSlotTest : public GameTest {
protected:
    void TearDown() override {
        sp_app::screenFactories().finalView = nullptr;
        GameTest::TearDown();
    }
    void open(sp::Scene* scene) {
        game().engine().director().replaceScene(scene, 0);
        after(0.1);
    }
};

TEST_F(FinalViewSlotTest, UnwiredTheCallerStaysWithALogLine) {
    reachHome();
    sp_app::screenFactories().finalView = nullptr;
    sp::LogCapture logs;
    EXPECT_EQ(sp_app::makeFinalView(), nullptr);
    EXPECT_TRUE(logs.contains("the final view"));
    after(0.1);
    EXPECT_EQ(game().runningScreen(), "Main_Scrren");
}

TEST_F(FinalViewSlotTest, WiredItOpensTheFinalView) {
    reachHome();
    sp_app::screenFactories().finalView = &Level_Map::createScene;  // any screen stands in
    open(sp_app::makeFinalView());
    EXPECT_EQ(game().runningScreen(), "Level_Map");
}

}  // namespace
