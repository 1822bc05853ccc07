// Settings panel: opening and closing, the three buttons, the screenshot and the back key.
#include <thread>

#include "app/game_app.h"
#include "app/settings_keys.h"
#include "bridge/host_natives.h"
#include "engine/render/recording_canvas.h"
#include "tests/game/game_harness.h"

namespace {

// Takes the engine's screen captures instead of a renderer; canvases stay recorded.
class CaptureSpy : public sp::CanvasBackend {
public:
    // Must be set before a capture arrives, since calling an empty std::function throws.
    std::function<void(const std::string& fileName, sp::CanvasSaved done)> onCapture;
    std::unique_ptr<sp::OffscreenCanvas> createCanvas(int width, int height) override {
        return std::make_unique<sp::RecordingCanvas>(sp::Engine::current(), width, height);
    }
    // The completion is moved into the handler, which may call it at once, as succeed does, or
    // keep it for later.
    void captureScreen(const std::string& fileName, sp::CanvasSaved done) override { onCapture(fileName, std::move(done)); }
};

class SettingPanelTest : public GameTest {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use panel() without
    // checking it first.
    void SetUp() override {
        GameTest::SetUp();
        reachLevel();
        ASSERT_NE(panel(), nullptr);
    }
    // The engine holds the address of spy_, so it has to let go of it before the fixture is
    // destroyed.
    void TearDown() override {
        game().engine().setCanvasBackend(nullptr);
        GameTest::TearDown();
    }
    // The handler is stored before the spy is installed, so the engine never sees a spy without
    // one.
    void captureWith(std::function<void(const std::string& fileName, sp::CanvasSaved done)> capture) {
        spy_.onCapture = std::move(capture);
        game().engine().setCanvasBackend(&spy_);
    }
    static void succeed(const std::string& fileName, sp::CanvasSaved done) { done(true, "/x/" + fileName); }
    // Tags start at 101: the gear is index 0 and the share button, 104, is index 3.
    sp::MenuItemImage* button(int tag) { return panel()->settingButton[tag - 101]; }
    // Taps a panel button where it is on screen.
    void press(int tag) { tapOn(button(tag)); }
    void openPanel() {
        press(101);
        after(0.85);
    }

private:
    CaptureSpy spy_;
};

TEST_F(SettingPanelTest, ClosedAtCreationWithTheGearOnTop) {
    for (int tag = 102; tag <= 104; ++tag) {
        EXPECT_FALSE(button(tag)->isVisible());
        EXPECT_FALSE(button(tag)->isEnabled());
        EXPECT_EQ(button(tag)->getPosition(), button(101)->getPosition());
    }
    EXPECT_EQ(panel()->panelState, 0);
    EXPECT_EQ(panel()->openingStyle, 2);
    // The three closed buttons lie exactly at the gear's position, so the gear has to be the last
    // child to be drawn over them.
    EXPECT_EQ(panel()->menu->getChildren().back(), button(101));
    const sp::Vec2 gear = panel()->convertToWorldSpace(button(101)->getPosition());
    // The spa hangs its panel 10 units further right than the other activities.
    EXPECT_EQ(gear, levelScreen(Which_Level) == "spa_View" ? sp::Vec2(68, 1075) : sp::Vec2(58, 1075));
}

TEST_F(SettingPanelTest, OpeningPlaysTheTapTwiceAndSlidesTheButtonsOut) {
    const double t = game().time();
    press(101);
    EXPECT_EQ(soundCount("tap button.mp3", t), 2);
    EXPECT_EQ(panel()->panelState, 1);
    after(0.4);
    const float gearX = button(101)->getPositionX();
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(button(100 + k)->isVisible());
        // Button k stands 1.2 of its own widths times (k - 1) from the gear: at a width of 50, the
        // offsets are 60, 120 and 180.
        EXPECT_NEAR(button(100 + k)->getPositionX() - gearX, 1.2f * (k - 1) * button(100 + k)->getContentSize().width, 0.01);
    }
}

// How long opening, closing and each button lock the panel: input_locks_test.cpp.
TEST_F(SettingPanelTest, ClosingPlaysOnceAndHidesTheButtons) {
    openPanel();
    const double t = game().time();
    press(101);
    EXPECT_EQ(soundCount("tap button.mp3", t), 1);
    EXPECT_EQ(panel()->panelState, 0);
    after(0.5);
    for (int tag = 102; tag <= 104; ++tag) EXPECT_FALSE(button(tag)->isVisible());
}

TEST_F(SettingPanelTest, MusicOffPlaysTheTapAndOnPlaysNone) {
    openPanel();
    double t = game().time();
    press(103);
    EXPECT_FALSE(isMusicOn);
    EXPECT_FALSE(game().store().getBool(sp_app::key::kIsMusicOn));
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
    EXPECT_EQ(button(103)->getNormalImage()->getTextureFile(), "setting_3_off.png");
    EXPECT_EQ(soundCount("tap button.mp3", t), 1);
    after(0.35);
    // The start time is taken again so that the tap sound of the first press is not counted for
    // the second.
    t = game().time();
    press(103);
    EXPECT_TRUE(isMusicOn);
    EXPECT_EQ(button(103)->getNormalImage()->getTextureFile(), "setting_3.png");
    EXPECT_EQ(soundCount("tap button.mp3", t), 0);
}

TEST_F(SettingPanelTest, TheNextPanelShowsTheSavedMusicSetting) {
    openPanel();
    press(103);
    back();
    after(2.1);
    tapOn(levelMap()->cards[1]);
    after(1.2);
    ASSERT_NE(panel(), nullptr);
    // panel() is asked again after the level is re-entered, so this reads the new panel, whose
    // image can only come from the saved setting.
    EXPECT_EQ(button(103)->getNormalImage()->getTextureFile(), "setting_3_off.png");
}

TEST_F(SettingPanelTest, LevelMapButtonLeavesAfterHalfASecond) {
    openPanel();
    const double t = game().time();
    press(102);
    // Both checks use absolute times from before the press, 0.05 s on either side of the half
    // second.
    at(t + 0.45);
    expectScreen(levelScreen(Which_Level));
    at(t + 0.55);
    expectScreen("Level_Map");
}

TEST_F(SettingPanelTest, BackKeyLeadsToTheMapAtOnce) {
    back();
    expectScreen("Level_Map");
}

TEST_F(SettingPanelTest, BackKeyWaitsWhileTheRatePopupIsUp) {
    isReviewRunning = true;
    back();
    after(0.6);
    expectScreen(levelScreen(Which_Level));
}

TEST_F(SettingPanelTest, ScreenshotSharesAtFullScaleWithoutThePanel) {
    game().store().setFloat(sp_app::key::kAdScaleRatio, 0.9f);
    game().runningScene()->setScaleY(0.9f);
    // The initial values are ones the checks below refuse, so a capture that never happens fails
    // the test.
    struct Seen {
        bool panelVisible = true;
        float sceneScaleY = 0;
        std::string file;
    } seen;
    // Holding the completion keeps the share unfinished, which lets the test look at the state in
    // between and press the button again.
    sp::CanvasSaved pending;
    captureWith([&](const std::string& file, sp::CanvasSaved done) {
        // The state is copied during the capture because the panel and the scale are put back once
        // it completes.
        seen = {panel()->isVisible(), game().runningScene()->getScaleY(), file};
        pending = std::move(done);
    });
    openPanel();
    press(104);
    EXPECT_EQ(game().host().count("showLoadingBar"), 1);
    EXPECT_FALSE(seen.panelVisible);
    EXPECT_FLOAT_EQ(seen.sceneScaleY, 1.0f);
    EXPECT_EQ(seen.file, "Saved_Image.png");
    EXPECT_TRUE(isShareRunning);

    // The wait outlasts the button's own short lock, so it is the running share that refuses this
    // second press.
    after(0.4);
    press(104);
    EXPECT_EQ(game().host().count("showLoadingBar"), 1) << "a share is running";

    sp::LogCapture log;
    pending(true, dataDir + "Saved_Image.png");
    EXPECT_TRUE(log.contains(" screen shot" + dataDir + "Saved_Image.png"));
    ASSERT_EQ(game().host().count("sharePhoto"), 1);
    EXPECT_EQ(game().host().events().back().call.argument, dataDir + "Saved_Image.png");
    EXPECT_FLOAT_EQ(game().runningScene()->getScaleY(), 0.9f);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(isShareRunning) << "until the host reports the share sheet done";
}

TEST_F(SettingPanelTest, FullBannerRatioLeavesTheSceneAtFullScaleAfterTheShot) {
    captureWith(succeed);
    openPanel();
    press(104);
    EXPECT_FLOAT_EQ(game().runningScene()->getScaleY(), 1.0f);
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(SettingPanelTest, FailedCaptureRestoresThePanelAndTheShareButton) {
    // Only the stored ratio is set here, not the scene's scale, so the 0.85 expected below shows
    // that the scale is restored from the store.
    game().store().setFloat(sp_app::key::kAdScaleRatio, 0.85f);
    sp::LogCapture log;
    openPanel();
    press(104);  // no renderer in this run: the capture fails on the next frame
    EXPECT_TRUE(isShareRunning);
    after(0.05);
    EXPECT_FALSE(isShareRunning);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FLOAT_EQ(game().runningScene()->getScaleY(), 0.85f);
    EXPECT_EQ(game().host().count("hideLoadingBar"), 1);
    EXPECT_EQ(game().host().count("sharePhoto"), 0);
    EXPECT_TRUE(log.contains("Screenshot failed"));
    after(0.4);
    press(104);
    // The count includes the failed attempt: one loading bar for that press and one for this.
    EXPECT_EQ(game().host().count("showLoadingBar"), 2) << "the share button works again";
}

TEST_F(SettingPanelTest, ShareDoneFromTheHostReleasesTheLock) {
    captureWith(succeed);
    openPanel();
    press(104);
    ASSERT_TRUE(isShareRunning);
    // A plain bool is enough, as join() orders the host thread's write before the read below.
    bool accepted = false;
    std::thread hostThread([&] { accepted = sp_bridge::callHostNative("saveShareCallback", ""); });
    hostThread.join();
    ASSERT_TRUE(accepted);
    // The native call has already returned on its own thread, yet the flag changes only once the
    // main loop runs, here during the next 0.05 s.
    EXPECT_TRUE(isShareRunning) << "the work waits for the main thread";
    after(0.05);
    EXPECT_FALSE(isShareRunning);
}

}  // namespace
