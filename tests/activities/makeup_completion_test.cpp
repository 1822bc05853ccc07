// Finishing the makeup: the nine categories of this visit, the unlock of level 3, the Done button and
// its way back to the map, a second visit that shows the earlier makeup, and the praise gate.
#include <algorithm>

#include "app/screen_factories.h"
#include "app/settings_keys.h"
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

class MakeupCompletionTest : public MakeupTest {
protected:
    bool levelThreeStored() { return game().store().getBool(sp_app::levelInfoKey(3)); }
    // Leaves through the settings panel's back key, which leads to the level map at once; waits out
    // the map's opening touch block.
    void leaveByBackKey() {
        back();
        after(2.1);
        ASSERT_EQ(game().runningScreen(), "Level_Map");
    }
    int praiseCount(double from) {
        int n = 0;
        for (const char* s : kPraiseSounds) n += soundCount(s, from);
        return n;
    }
};

TEST_F(MakeupCompletionTest, NineCategoriesUnlockLevelThreeAndDoneLeadsBackToTheMap) {
    enterMakeup();
    Makup_up* m = makeup();
    std::vector<std::pair<double, float>> scenes;
    game().sceneStarted().add([&](sp::Scene*, float fade) { scenes.emplace_back(game().time(), fade); });
    // The hidden Done button does not answer.
    const double start = game().time();
    tapOn(m->doneButton.sprite());
    after(1.2);
    EXPECT_EQ(soundCount("tap button.mp3", start), 0);
    EXPECT_EQ(game().runningScreen(), "Makup_up");

    useAllButCandyLips();
    EXPECT_FALSE(m->doneButton.shown());
    EXPECT_FALSE(levelThreeStored());
    EXPECT_FALSE(m->categoryUsed[7] || m->categoryUsed[9]) << "buttons 7 and 9 count for 4 and 6";
    EXPECT_TRUE(m->categoryUsed[4] && m->categoryUsed[6]);

    chooseSub(11);
    tapItem(10);
    EXPECT_TRUE(levelThreeStored());
    EXPECT_TRUE(m->doneButton.shown());
    // The Done button waits while the popup is open.
    tapOn(m->doneButton.sprite());
    after(1.2);
    EXPECT_EQ(game().runningScreen(), "Makup_up");
    closeZoom();

    // The way out is the screen table's level map, as from every other scene.
    static int mapsMade = 0;
    mapsMade = 0;
    sp_app::screenFactories().levelMap = [] {
        ++mapsMade;
        return Level_Map::createScene();
    };
    const double t = game().time();
    tapOn(m->doneButton.sprite());
    tapOn(m->doneButton.sprite());  // still pressed: refused
    EXPECT_EQ(soundCount("tap button.mp3", t), 1);
    at(t + 0.95);
    EXPECT_EQ(game().runningScreen(), "Makup_up");
    at(t + 1.1);
    EXPECT_EQ(game().runningScreen(), "Level_Map");
    EXPECT_EQ(mapsMade, 1);
    ASSERT_FALSE(scenes.empty());
    EXPECT_FLOAT_EQ(scenes.back().second, kLeaveFadeSeconds);
    after(1.2);
    EXPECT_EQ(Which_Level, 2) << "the map reopens on the makeup's card";
    EXPECT_EQ(levelMap()->cards[3]->getOpacity(), Level_Map::kActive);
    writeScriptIfAsked(game().time() + 1);
}

TEST_F(MakeupCompletionTest, TapsOfAnEarlierVisitDoNotCountThoughTheFaceShowsThem) {
    enterMakeup();
    openZoom(2);
    tapItem(4);
    closeZoom();
    openZoom(6);
    chooseSub(11);
    tapItem(3);
    chooseSub(10);
    tapItem(5);
    tapItem(5);  // fruit lips on and off again
    closeZoom();
    openZoom(4);
    chooseSub(8);
    tapItem(6);
    leaveByBackKey();

    enterFromMap();
    Makup_up* m = makeup();
    for (int k = 1; k <= kCategoryCount; ++k) EXPECT_FALSE(m->categoryUsed[k]) << k;
    EXPECT_EQ(m->faceLayer[2]->getTextureFile(), "makeup_use_item_2_4.png");
    EXPECT_TRUE(m->faceLayer[2]->isVisible());
    EXPECT_EQ(m->faceLayer[11]->getTextureFile(), "makeup_use_item_11_3.png");
    EXPECT_TRUE(m->faceLayer[11]->isVisible());
    EXPECT_FALSE(m->faceLayer[10]->isVisible());
    EXPECT_EQ(m->faceLayer[8]->getTextureFile(), "makeup_use_item_8_6.png");
    EXPECT_TRUE(m->faceLayer[8]->isVisible());
    EXPECT_FALSE(m->faceLayer[5]->isVisible());

    // The close-ups of this visit show the same numbers as the face.
    openZoom(4);
    EXPECT_EQ(m->zoom.candyEyeshadow->getTextureFile(), "MakeupView_Zoom_UseItem_3_4_6.png");
    EXPECT_TRUE(m->zoom.candyEyeshadow->isVisible());
    EXPECT_FALSE(m->zoom.eyeshadow->isVisible());
    closeZoom();
    openZoom(6);
    EXPECT_EQ(m->zoom.candyLips->getTextureFile(), "MakeupView_Zoom_UseItem_10_3.png");
    EXPECT_TRUE(m->zoom.candyLips->isVisible());
    EXPECT_FALSE(m->zoom.fruitLips->isVisible());
    closeZoom();
    openZoom(2);
    EXPECT_EQ(m->zoom.zoomItemLayer->getTextureFile(), "MakeupView_Zoom_UseItem_2_4.png");
    EXPECT_TRUE(m->zoom.zoomItemLayer->isVisible());
    closeZoom();

    EXPECT_FALSE(m->doneButton.shown());
    useEveryCategory();
    EXPECT_TRUE(m->doneButton.shown());
    EXPECT_TRUE(levelThreeStored());
}

TEST_F(MakeupCompletionTest, APraiseStartsAtMostOnceInFiveSecondsAndOneDrawInSixIsSilent) {
    enterMakeup();
    openZoom(4);
    chooseSub(1);
    Makup_up* m = makeup();
    int attempts = 0, heard = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const double t = game().time();
        tapItem(round % 4 + 1);
        EXPECT_TRUE(m->praise.busy());
        const int now = praiseCount(t);
        EXPECT_LE(now, 1);
        heard += now;
        ++attempts;
        after(1.0);
        tapItem(round % 4 + 1);
        EXPECT_EQ(praiseCount(t), now) << "a second praise within 5 s";
        after(4.1);
        EXPECT_FALSE(m->praise.busy());
    }
    EXPECT_GT(heard, 0);
    EXPECT_LT(heard, attempts) << "seeded draws give silent ones too";
}

}  // namespace
