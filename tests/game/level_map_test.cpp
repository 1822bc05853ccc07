// Level map: cards, arrows, padlocks, the interstitial request and the back key.
#include "app/settings_keys.h"
#include "tests/game/game_harness.h"

namespace {

// Drives the level map by its arrows, cards, Home button and the back key, and checks the result
// on the nodes, in the global Which_Level and in the stored unlocks. Most tests open the map
// through openMap, act, then let enough game time pass for the lock or animation to end before
// they look again. The unlocks live in the game's store, so a test that needs open levels writes
// them there before the map comes up. The rate popup is stood for by the global isReviewRunning,
// which the tests set by hand.
class LevelMapTest : public GameTest {
protected:
    // Opens the map straight from the home screen and waits out its 1.5 s block.
    void openMap() { reachLevelMap(); }
    // Cards are indexed by level number, 1 to 5, not from 0.
    sp::Sprite* card(int n) { return levelMap()->cards[n]; }
    // Exact equality is meant: a card at rest in view has scale 1, and one still growing does not
    // count as shown.
    bool shown(int n) { return card(n)->getScale() == 1.0f; }
};

TEST_F(LevelMapTest, FirstLaunchShowsLevelOneAndLocksTheRest) {
    openMap();
    EXPECT_EQ(Which_Level, 1);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(card(1)->getOpacity(), 255);
    EXPECT_EQ(card(1)->getChildrenCount(), 0u);
    EXPECT_EQ(levelMap()->previousArrow->getOpacity(), 150);
    EXPECT_TRUE(levelMap()->previousArrow->isFlippedX());
    // Opening the map has itself stored level 1 as open; the test wrote nothing.
    EXPECT_EQ(game().store().getInt(sp_app::key::kLevel1Open), 1);
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        tapOn(levelMap()->nextArrow);
        // Outlasts the 0.5 s for which a card change locks touches, so the next tap on the arrow
        // is not lost.
        after(0.6);
        EXPECT_EQ(Which_Level, n);
        EXPECT_TRUE(shown(n));
        EXPECT_FALSE(shown(n - 1));
        EXPECT_EQ(card(n)->getOpacity(), 150);
        // Stops the test here if the padlock is absent, since the next line takes child 0.
        ASSERT_EQ(card(n)->getChildrenCount(), 1u);
        const sp::Node* lock = card(n)->getChildren()[0];
        EXPECT_EQ(lock->getPosition(), sp::Vec2(card(n)->getContentSize().width / 2, card(n)->getContentSize().height / 2));
        EXPECT_EQ(levelMap()->previousArrow->getOpacity(), 255);
    }
    EXPECT_EQ(levelMap()->nextArrow->getOpacity(), 150);
    // Level 5 is the last card, so a step that got through would show in Which_Level.
    tapOn(levelMap()->nextArrow);
    after(0.6);
    EXPECT_EQ(Which_Level, 5) << "a dimmed arrow does not step";
}

TEST_F(LevelMapTest, PreviousStepsBackAndDimsAtLevelOne) {
    openMap();
    tapOn(levelMap()->nextArrow);
    after(0.6);
    tapOn(levelMap()->previousArrow);
    after(0.6);
    EXPECT_EQ(Which_Level, 1);
    EXPECT_EQ(levelMap()->previousArrow->getOpacity(), 150);
    EXPECT_EQ(levelMap()->nextArrow->getOpacity(), 255);
    EXPECT_EQ(soundCount("tap button.mp3"), 2);
}

// How long a card change and the map's opening lock its touches: input_locks_test.cpp.
TEST_F(LevelMapTest, CardChangeAnimates) {
    openMap();
    const double t = game().time();
    tapOn(levelMap()->nextArrow);
    // Just past the middle of the change: the old card has shrunk to 0 and the new one has barely
    // begun to grow, hence its wider tolerance.
    at(t + 0.26);
    EXPECT_NEAR(card(1)->getScale(), 0.0f, 1e-4);
    EXPECT_NEAR(card(2)->getScale(), 0.0f, 0.05);
    at(t + 0.55);
    EXPECT_EQ(Which_Level, 2);
    EXPECT_TRUE(shown(2));
}

TEST_F(LevelMapTest, InterstitialIsRequestedOnceAtPointSeven) {
    std::vector<double> requests;
    // Set before the game is reached, so that the map finds this ad hook when it opens. The other
    // two hooks stay null.
    rewire = [&](sp_app::GameServices& s) { s.adLayer = {nullptr, nullptr, [&] { requests.push_back(game().time()); }}; };
    reachHome();
    tapOn(home()->playButton);
    const double opened = waitForScreen("Level_Map");
    at(opened + 0.65);
    EXPECT_TRUE(requests.empty());
    at(opened + 0.75);
    ASSERT_EQ(requests.size(), 1u);
    // The request falls on a frame, so it may be off by a little more than one frame of 1/60 s.
    EXPECT_NEAR(requests[0] - opened, 0.7, 1.1 / 60);
    // A timer that repeated every 0.7 s would have asked again several times by now.
    after(3);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(LevelMapTest, LockedCardDoesNothing) {
    openMap();
    tapOn(levelMap()->nextArrow);
    after(0.6);
    const int sounds = soundCount("level_Btn.mp3");
    tapOn(card(2));
    after(1.5);
    expectScreen("Level_Map");
    EXPECT_EQ(soundCount("level_Btn.mp3"), sounds);
}

TEST_F(LevelMapTest, UnlockedCardStartsItsLevelAfterHalfASecond) {
    openMap();
    const double t = game().time();
    tapOn(card(1));
    EXPECT_EQ(soundCount("level_Btn.mp3", t), 1);
    EXPECT_EQ(levelMap()->tapEffect->restarts(), 1);
    // Touches go off at once, so no second card or arrow can be tapped in the half second before
    // the level starts.
    EXPECT_FALSE(levelMap()->touchListener->isEnabled());
    at(t + 0.45);
    expectScreen("Level_Map");
    at(t + 0.55);
    expectScreen(levelScreen(1));
}

TEST_F(LevelMapTest, ReturningRereadsTheUnlocksAndKeepsTheCard) {
    reachLevel();
    // Written while the level is on screen, so card 2 can look open afterwards only if the map
    // reads the store again. Card 3 stays locked as the control.
    game().store().setBool(sp_app::levelInfoKey(2), true);  // as the spa does when it is finished
    back();
    after(0.6);
    expectScreen("Level_Map");
    EXPECT_EQ(Which_Level, 1);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(card(2)->getOpacity(), 255);
    EXPECT_EQ(card(2)->getChildrenCount(), 0u);
    EXPECT_EQ(card(3)->getOpacity(), 150);
}

TEST_F(LevelMapTest, EveryUnlockedLevelOpensAScene) {
    boot();
    // Stored before the map opens, because the cards take their locks from the store at that
    // point.
    for (int n = 2; n <= 5; ++n) game().store().setBool(sp_app::levelInfoKey(n), true);
    // The map's third interstitial request would offer the rate popup, which holds the map's touches.
    game().store().setInt(sp_app::key::kIsReviewCancle, 1);
    openMap();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        tapOn(card(n));
        after(1.2);
        // Ends the test on a wrong screen, as the later rounds would otherwise tap on a map that
        // is not there.
        ASSERT_EQ(game().runningScreen(), levelScreen(n));
        back();
        // Leaves 0.6 s for the return to the map and 1.5 s for its opening lock, so the next arrow
        // tap acts.
        after(2.1);
        ASSERT_EQ(game().runningScreen(), "Level_Map");
        if (n < 5) {
            tapOn(levelMap()->nextArrow);
            after(0.6);
        }
    }
}

TEST_F(LevelMapTest, HomeButtonAndBackKeyLeadHome) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "Home button");
        // Both ways out start from a fresh game, since the first one has left the map.
        boot();
        openMap();
        Level_Map* map = levelMap();
        if (byKey) {
            back();
        } else {
            tapOn(map->homeButton);
            EXPECT_FALSE(map->touchListener->isEnabled());
        }
        after(0.1);
        expectScreen("Main_Scrren");
    }
}

TEST_F(LevelMapTest, WhileTheRatePopupIsUpTouchesWaitAndBackClosesIt) {
    openMap();
    // No popup is built: the flag alone must hold the map's touches and turn the back key into a
    // close.
    isReviewRunning = true;
    tapOn(levelMap()->nextArrow);
    EXPECT_EQ(Which_Level, 1);
    back();
    expectScreen("Level_Map");
    EXPECT_TRUE(isReviewRunning) << "cleared 0.3 s after the popup is removed, not at once";
    after(0.35);
    EXPECT_FALSE(isReviewRunning);
    tapOn(levelMap()->nextArrow);
    EXPECT_EQ(Which_Level, 2);
}

TEST_F(LevelMapTest, OpeningClearsTheRatePopupFlag) {
    reachHome();
    tapOn(home()->playButton);
    // Raised after the tap on Play but before the map is up, so it is the map's opening that has
    // to clear it.
    isReviewRunning = true;
    after(1.1);
    expectScreen("Level_Map");
    EXPECT_FALSE(isReviewRunning);
}

}  // namespace
