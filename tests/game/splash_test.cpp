// Splash screen: its timeline and the input it ignores.
#include "tests/game/game_harness.h"

namespace {

// Boots the game and samples the splash at chosen game times. The bar must run from 0 to 100
// percent in three seconds, and home must replace the splash between 3.07 and 3.12. Input sent
// earlier must leave no host event and no tap sound, and the ad layer must start while the splash
// is still the running screen.
class SplashTest : public GameTest {};

TEST_F(SplashTest, BarFillsInThreeSecondsAndHomeFollowsAtThreePointOne) {
    boot();
    SplashScreen* splash = game().screen<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->progressBar->getPercentage(), 0.0f);
    // The fill is linear, so half of the three seconds gives 50 percent; the tolerance absorbs the
    // frame step.
    at(1.5);
    EXPECT_NEAR(splash->progressBar->getPercentage(), 50.0f, 1.0f);
    at(3.02);
    EXPECT_FLOAT_EQ(splash->progressBar->getPercentage(), 100.0f);
    expectScreen("SplashScreen");
    at(3.07);
    expectScreen("SplashScreen");
    at(3.12);
    expectScreen("Main_Scrren");
}

TEST_F(SplashTest, TapsDragsAndBackChangeNothing) {
    boot();
    at(0.5);
    for (sp::Vec2 p : {sp::Vec2{320, 568}, sp::Vec2{321, 321}, sp::Vec2{0, 0}}) tap(p);
    game().down({100, 100});
    game().move({400, 900});
    game().up({400, 900});
    back();
    at(3.0);
    expectScreen("SplashScreen");
    EXPECT_TRUE(game().host().events().empty());
    EXPECT_EQ(soundCount("tap button.mp3"), 0);
    at(3.12);
    expectScreen("Main_Scrren");
}

TEST_F(SplashTest, HandOverStartsTheAdLayerBeforeHome) {
    std::vector<std::string> calls;
    // Set before boot() so that the start-up wiring uses these callbacks.
    rewire = [&](sp_app::GameServices& s) {
        s.adLayer = {[&] { calls.push_back("init " + game().runningScreen()); },
                     [&] { calls.push_back("load " + game().runningScreen()); },
                     [&] { calls.push_back("interstitial"); }};
    };
    boot();
    at(3.07);
    EXPECT_TRUE(calls.empty());
    at(3.12);
    EXPECT_EQ(calls, (std::vector<std::string>{"init SplashScreen", "load SplashScreen"}));
}

}  // namespace
