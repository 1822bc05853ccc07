// The final view: photos read from the writable directory, the buttons' timeline, Home's reset, More.
#include <fstream>

#include "app/scene_conventions.h"
#include "app/settings_keys.h"
#include "engine/render/image.h"
#include "engine/render/png_io.h"
#include "screens/last_view.h"
#include "tests/game/game_harness.h"

namespace {

// The tests put small PNG files into the game's writable directory, open the view and look at
// which photo nodes exist and how large they are. Photos have to be written before openView(),
// since the view picks them up as it opens. openView() returns the time the view started, and the
// button tests count from it: the buttons rest until 1 s and take taps from 1.5 s, so most tests
// tap at 1.6 s. Home's reset is read from the store through levelOpen(), not from the screen.
constexpr const char* kPhotos[] = {"Room_Photo_1.png", "Tree_Photo_1.png", "Dress_Photo_1.png"};

class LastViewTest : public GameTest {
protected:
    // A photo of `w` x `h` pixels in the writable directory, as a decoration level leaves it.
    void writePhoto(const char* name, int w, int h) {
        sp::Image img(w, h);
        // Four bytes make a pixel and the fourth is alpha, so pixel 5 sets byte 23. The picture is
        // partly opaque and not empty.
        for (int i = 0; i < w * h; ++i) img.rgba[size_t(i) * 4 + 3] = 200;
        std::string why;
        ASSERT_TRUE(sp::writePngFile(game().files().writablePath() + name, img, why)) << why;
    }
    void writeAllPhotos(int w = 64, int h = 48) {
        for (const char* name : kPhotos) writePhoto(name, w, h);
    }
    // Opens the view the way the tree's Done does, and returns the time it started.
    double openView() {
        sp_app::goToScene(Last_View::createScene(), sp_app::kFadeSeconds);
        // When a Last_View is already running, waiting for the name alone could match the old
        // view, so this frame has to come first.
        game().frame();  // the replacement happens at the end of a frame
        return waitForScreen("Last_View");
    }
    Last_View* view() { return game().screen<Last_View>(); }
    bool levelOpen(int n) { return game().store().getBool(sp_app::levelInfoKey(n)); }
    // Marks the levels open so that a relock can be seen. On a new game the later levels are
    // locked anyway, and a check for locked would prove nothing.
    void unlockAll() {
        for (int n = 1; n <= sp_app::kSeededLevelKeys; ++n) game().store().setBool(sp_app::levelInfoKey(n), true);
    }
};

TEST_F(LastViewTest, ShowsThePhotosWhereTheyBelongAndLeavesOutAMissingOne) {
    reachHome();
    writePhoto("Room_Photo_1.png", 640, 1136);
    writePhoto("Tree_Photo_1.png", 320, 600);
    openView();
    ASSERT_NE(view()->roomPhoto, nullptr);
    ASSERT_NE(view()->treePhoto, nullptr);
    // A missing file leaves the node pointer null, so code using these members has to test them
    // first.
    EXPECT_EQ(view()->dressPhoto, nullptr) << "no dress-up photo was taken";
    EXPECT_EQ(view()->roomPhoto->getPosition(), sp::Vec2(320, 568));
    EXPECT_EQ(view()->treePhoto->getPosition(), sp::Vec2(550, 554));
    EXPECT_EQ(view()->treePhoto->getContentSize(), sp::Size(320, 600)) << "shown at the photo's own size";
    EXPECT_EQ(Which_Level, 1);
}

TEST_F(LastViewTest, AnUnreadablePhotoIsLeftOutAndTheViewStillWorks) {
    reachHome();
    writeAllPhotos();
    // Overwrites a valid PNG, so the file exists but cannot be decoded. That is a different path
    // from a missing photo.
    std::ofstream(game().files().writablePath() + "Dress_Photo_1.png", std::ios::trunc) << "not a picture";
    const double t = openView();
    EXPECT_EQ(view()->dressPhoto, nullptr);
    EXPECT_NE(view()->roomPhoto, nullptr);
    at(t + 1.6);
    tapOn(view()->homeButton);
    EXPECT_FALSE(levelOpen(2));
}

TEST_F(LastViewTest, ASecondPlaythroughShowsItsNewPhotos) {
    reachHome();
    writeAllPhotos(64, 48);
    openView();
    ASSERT_NE(view()->treePhoto, nullptr);
    EXPECT_EQ(view()->treePhoto->getContentSize(), sp::Size(64, 48));
    // The next playthrough's tree photo is another picture under the same name.
    writePhoto("Tree_Photo_1.png", 100, 90);
    openView();
    ASSERT_NE(view()->treePhoto, nullptr);
    // The size tells the two pictures apart: 64 by 48 would mean that the image loaded for the
    // first view was reused for the same file name.
    EXPECT_EQ(view()->treePhoto->getContentSize(), sp::Size(100, 90));
}

TEST_F(LastViewTest, ButtonsDropInAfterASecondAndTakeTapsFromOneAndAHalf) {
    reachHome();
    writeAllPhotos();
    unlockAll();
    const double t = openView();
    at(t + 0.9);
    // A height of 1500 is above the 1136 unit screen, so the button is out of sight until it
    // drops.
    EXPECT_EQ(view()->homeButton->getPosition(), sp::Vec2(50, 1500));
    // Halfway through the drop the tap still lands on the button, because tapOn() aims at where
    // the node is now. Level 2 staying open shows that Home did not react.
    at(t + 1.3);
    tapOn(view()->homeButton);
    EXPECT_TRUE(levelOpen(2)) << "a dropping button takes no tap";
    at(t + 1.55);
    EXPECT_EQ(view()->homeButton->getPosition(), sp::Vec2(50, 1085));
    EXPECT_EQ(view()->moreButton->getPosition(), sp::Vec2(590, 1085));
}

TEST_F(LastViewTest, HomeRelocksAtTheTapAndFadesToTheHomeScreen) {
    reachHome();
    writeAllPhotos();
    unlockAll();
    const double t = openView();
    at(t + 1.6);
    const double tap = game().time();
    tapOn(view()->homeButton);
    EXPECT_EQ(soundCount("tap button.mp3", tap - clockAtStart), 1);
    // The reset is in the store at once, before the home screen comes.
    EXPECT_TRUE(levelOpen(1));
    // Level 1 is left out because it has to stay open for the next playthrough.
    for (int n = 2; n <= sp_app::kSeededLevelKeys; ++n) EXPECT_FALSE(levelOpen(n)) << n;
    // A new launch shows that the reset was saved and not just held in memory.
    relaunch();
    reachLevelMap();
    EXPECT_EQ(Which_Level, 1);
    // The one child of a card is its lock.
    for (int n = 2; n <= sp_app::kLevelCount; ++n) EXPECT_EQ(levelMap()->cards[n]->getChildrenCount(), 1u) << n;
}

TEST_F(LastViewTest, HomeLeavesOneSecondAfterTheTapAndLocksTouchesForTwo) {
    reachHome();
    writeAllPhotos();
    const double t = openView();
    at(t + 1.6);
    tapOn(view()->homeButton);
    const double tapped = game().time();
    at(tapped + 0.5);
    // More needs 1 s between its own taps but has not been tapped yet, so only Home's lock can
    // stop it here.
    tapOn(view()->moreButton);
    EXPECT_TRUE(game().urls().events().empty()) << "touches are off after Home";
    at(tapped + 0.95);
    expectScreen("Last_View");
    waitForScreen("Main_Scrren");
    // The margin of 0.05 s is three frames at 60 frames a second.
    EXPECT_NEAR(game().time() - tapped, 1.0, 0.05);
}

TEST_F(LastViewTest, MoreOpensTheDeveloperPageAtMostOnceASecond) {
    reachHome();
    writeAllPhotos();
    const double t = openView();
    at(t + 1.6);
    // The taps at 0 and 1.0 s are accepted and those at 0.5 and 1.5 s are lost, which gives two
    // page openings.
    for (int i = 0; i < 4; ++i) {
        tapOn(view()->moreButton);
        after(0.5);
    }
    // Taps at 0, 0.5, 1.0, 1.5 s: the listener is off for 1 s after each accepted tap.
    ASSERT_EQ(game().urls().events().size(), 2u);
    EXPECT_EQ(game().urls().events()[0].url, game().urls().events()[1].url);
    EXPECT_FALSE(game().urls().events()[0].url.empty());
    expectScreen("Last_View");
}

TEST_F(LastViewTest, BackKeyDoesNothing) {
    reachHome();
    writeAllPhotos();
    const double t = openView();
    at(t + 1.6);
    back();
    after(1.0);
    expectScreen("Last_View");
    // The view must not borrow the home screen's answer to the key, which is to ask for the exit
    // dialog.
    EXPECT_EQ(game().host().count("showExitPop"), 0);
}

}  // namespace
