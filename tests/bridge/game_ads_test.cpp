// The headless game with its simulated ad networks: the rate popup's turn on the level map, banners
// making room, the full-screen test ad and networks failing in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/globals.h"
#include "bridge/host_natives.h"
#include "main/game_session.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"
#include "screens/rate_popup.h"
#include "sugarplum_build_settings.h"
#include "tests/engine_services/temp_dir.h"

namespace {

// Runs the whole game without a window, one per test. The directory is declared before the game
// and so is destroyed after it, when the session no longer uses the files in it.
class GameAdsTest : public ::testing::Test {
protected:
    // Must come first in each test, because the other helpers use the session it makes. The text
    // is "none", "fill" or the path of a rules file.
    void boot(const std::string& ads) {
        sp_main::SessionConfig c;
        c.dataDir = dir.path() + "data/";
        std::filesystem::create_directories(c.dataDir);
        c.resourcesDir = SP_TEST_RESOURCES_DIR;
        c.ads = ads;
        game = std::make_unique<sp_main::GameSession>(c);
        game->start();
    }
    void tapAt(sp::Vec2 world) { game->tap(world); }
    void tapOn(const sp::Node* node) {
        ASSERT_NE(node, nullptr);
        // The bounding box is in the parent's coordinates, so the parent converts its centre to
        // the screen. The tap then follows any scaling of the scene. A failed assertion here
        // leaves only this helper, not the test that called it.
        const sp::Rect box = node->getBoundingBox();
        tapAt(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    }
    void waitFor(const std::string& screen) {
        // The limit is five seconds of game time, so a screen that never comes ends in a failed
        // assertion and not in an endless loop.
        const double limit = game->time() + 5;
        while (game->runningScreen() != screen && game->time() < limit) game->frame();
        ASSERT_EQ(game->runningScreen(), screen);
    }
    // From the home screen through Play to the map, past its touch block.
    void openMapFromHome() {
        waitFor("Main_Scrren");
        game->advance(3.8);  // the home screen's intro
        tapOn(game->screen<Main_Scrren>()->playButton);
        waitFor("Level_Map");
        game->advance(1.6);
    }
    RatePopup* popup() {
        sp::Scene* s = game->runningScene();
        // Gives null when there is no scene, no child of that name, or a child of another type, so
        // a test can compare the result with null in all three cases.
        return s ? dynamic_cast<RatePopup*>(s->getChildByName("RatePopup")) : nullptr;
    }
    float ratio() { return game->store().getFloat("AdScaleRatio"); }

    sp::test::TempDir dir;
    std::unique_ptr<sp_main::GameSession> game;
};

TEST_F(GameAdsTest, WithNoNetworkFillingTheThirdMapVisitOffersTheRatePopupAndFiveStarsRate) {
    boot("none");
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        openMapFromHome();
        // The first two visits go back home without a popup, and the third brings it.
        EXPECT_EQ(popup() != nullptr, visit == 3);
        if (visit < 3) {
            game->back();
            waitFor("Main_Scrren");
        }
    }
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(isReviewRunning);
    EXPECT_FALSE(game->ads().simulation().fullScreen()) << "no test ad: nothing fills";
    const Level_Map* map = game->screen<Level_Map>();
    tapOn(map->nextArrow);
    EXPECT_EQ(Which_Level, 1) << "the map ignores touches while the popup is up";
    // Tapping the fifth star five times must leave the rating at 5: a tap sets the rating to that
    // star's number and does not add to it.
    for (int i = 0; i < 5; ++i) tapOn(popup()->starButton[4]);
    EXPECT_EQ(popup()->starRating, 5);
    tapOn(popup()->rateButton);
    ASSERT_FALSE(game->urls().events().empty());
    EXPECT_EQ(game->urls().events().back().url, sp::build::kStoreUrl);
    EXPECT_EQ(game->store().getInt("isReviewCancle"), 1);
    EXPECT_EQ(popup(), nullptr);
    // The popup itself is gone at once, but its flag is cleared a little later, so the game has to
    // run on before the check.
    game->advance(0.35);
    EXPECT_FALSE(isReviewRunning);
}

TEST_F(GameAdsTest, AHostBannerShrinksTheSceneAboutItsTopAndTouchesStillFindTheirButtons) {
    boot("none");
    openMapFromHome();
    ASSERT_TRUE(sp_bridge::callHostNative("resetviewscale", "100"));
    // The native call takes effect with the next frame. A banner of 100 pixels in a window of 1136
    // leaves a ratio of about 0.912; the scene's own scale is checked after a further second.
    game->frame();
    EXPECT_FLOAT_EQ(ratio(), 1.0f - 100.0f / 1136);
    game->advance(1.0);
    sp::Scene* scene = game->runningScene();
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f - 100.0f / 1136);
    // Scaling keeps the top edge in place: the scene is now 1036 pixels high, so its bottom lies
    // at 100 and the top is still at 1136.
    EXPECT_NEAR(scene->convertToWorldSpace({320, 0}).y, 100, 1e-3) << "the freed strip is under the banner";
    const Level_Map* map = game->screen<Level_Map>();
    const sp::Node* placeholder = nullptr;
    // The placeholder is found by its drawing order of 10000, so changing that number in the map
    // breaks this search.
    for (const sp::Node* child : map->getChildren())
        if (child->getLocalZOrder() == 10000) placeholder = child;
    ASSERT_NE(placeholder, nullptr);
    const sp::Rect box = placeholder->getBoundingBox();
    EXPECT_NEAR(map->convertToWorldSpace({box.midX(), box.maxY()}).y, 100, 1e-3)
        << "the banner placeholder's top edge meets the shrunk scene's bottom";
    EXPECT_LE(map->convertToWorldSpace({box.midX(), box.minY()}).y, 0.0f) << "and it fills the strip";
    tapOn(map->nextArrow);  // its shrunk place on screen
    EXPECT_EQ(Which_Level, 2);

    // The three calls run in order within the single frame that follows, so the ratio shows the
    // result of the last one that counted. A true result does not mean the number was used, since
    // "nan" gets it too.
    for (const char* text : {"-50", "5000", "nan"}) EXPECT_TRUE(sp_bridge::callHostNative("resetviewscale", text)) << text;
    game->frame();
    EXPECT_FLOAT_EQ(ratio(), 0.0f) << "-50 counts as no banner (1), then 5000 as the whole window (0); nan is ignored";
}

TEST_F(GameAdsTest, WithEveryNetworkFillingABannerShowsAndTheMapsInterstitialIsATestAdClosedAfterFiveSeconds) {
    boot("fill");
    waitFor("Main_Scrren");
    // Loads take 1 s by default, so after 1.2 s the first banner has had time to load and be
    // shown.
    game->advance(1.2);
    EXPECT_TRUE(game->ads().pushStarted());
    EXPECT_GT(game->ads().simulation().bannerStripHeight(), 0.0f) << "a banner is on screen";
    EXPECT_LT(ratio(), 1.0f);
    EXPECT_FLOAT_EQ(game->ads().overlay()->stripHeight(), 100.0f);
    game->advance(1.0);
    EXPECT_FLOAT_EQ(game->runningScene()->getScaleY(), ratio());

    // With the 1.2 s and 1.0 s above this makes 3.8 s, the length of the home screen's intro,
    // after which the play button can be tapped.
    game->advance(1.6);
    tapOn(game->screen<Main_Scrren>()->playButton);
    waitFor("Level_Map");
    game->advance(0.8);
    const auto& ad = game->ads().simulation().fullScreen();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->network, "UNITY") << "first in the interstitial list";
    game->advance(1.0);
    const sp::Rect close = game->ads().overlay()->closeButtonBox();
    // The position is worked out once while the ad is up and used for both taps, so the only
    // difference between them is the time that has passed.
    const sp::Vec2 closeAt{close.midX(), close.midY()};
    tapAt(closeAt);
    EXPECT_TRUE(game->ads().simulation().fullScreen()) << "not before 5 s";
    tapOn(game->screen<Level_Map>()->nextArrow);
    EXPECT_EQ(Which_Level, 1) << "the test ad takes every touch";
    // The ad was up before the 1.0 s above, so these 4.0 s bring it to at least five seconds and
    // the same tap now closes it.
    game->advance(4.0);
    tapAt(closeAt);
    EXPECT_FALSE(game->ads().simulation().fullScreen());
    // The same arrow that had no effect under the ad now moves the map to level 2, so touches
    // reach the game again.
    tapOn(game->screen<Level_Map>()->nextArrow);
    EXPECT_EQ(Which_Level, 2);
}

TEST_F(GameAdsTest, ARulesFileMakesNetworksFailInTurn) {
    const std::string rules = dir.path() + "ads.txt";
    // UNITY and APPLOVIN fill nothing. For ADMOB only "home" fails, after half a second, and its
    // other placements match no rule and fill. The interstitial search therefore passes the first
    // two networks and ends at ADMOB's "gameover".
    std::ofstream(rules) << "UNITY * none\nAPPLOVIN * none\nADMOB home none 0.5\n";
    boot(rules);
    openMapFromHome();
    game->advance(0.1);
    const auto& ad = game->ads().simulation().fullScreen();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->network, "ADMOB");
    EXPECT_EQ(ad->placement, "gameover");
    EXPECT_FLOAT_EQ(game->ads().simulation().bannerStripHeight(), 0.0f) << "AppLovin and AdMob banners both failed";
    // With no banner on screen the scene keeps its full size.
    EXPECT_FLOAT_EQ(ratio(), 1.0f);
    // This is a lower bound because the host may be asked more than once while the banners keep
    // failing.
    EXPECT_GE(game->host().count("appLovinBannerLoad"), 1);
}

}  // namespace
