// The real WindowGame in a window (under Xvfb in CI), on a wall clock the test moves, driven through
// the window system's own events: ads on the level map, the exit dialog on home, a resized window
// that keeps the canvas's shape and still takes taps.
#include <gtest/gtest.h>

#include <cmath>

#include "app/scene_conventions.h"
#include "engine/ads/simulated_ads.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/widgets/exit_dialog.h"
#include "main/desktop_host.h"
#include "main/window_game.h"
#include "screens/main_scrren.h"
#include "tests/engine_services/temp_dir.h"
#include "tests/scripted_clock.h"
#include "tests/window/window_image.h"

namespace {

using Os = sp::Platform::OsEvent;
constexpr float kFrame = 1.0f / 30;  // coarse frames: the game runs on any step, the test runs sooner
const sp::Size kDesign{640, 1136};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto platform = sp::Platform::createDesktop("Sugarplum window test", {320, 568});
        if (!platform) GTEST_SKIP() << "no display: run under xvfb-run";
        sp_main::Options o;
        o.resources = SUGARPLUM_RESOURCES_DIR "/";
        o.ads = "fill";
        auto clock = std::make_unique<sp::test::ScriptedWallClock>();
        wall = clock.get();
        game = std::make_unique<sp_main::WindowGame>(o, std::move(platform), dir.file("data") + "/",
                                                     std::make_unique<sp::RecordingUrlOpener>(), std::move(clock));
        host = std::make_unique<sp_main::DesktopHost>(*game, dir.file("pictures") + "/");
        game->start();
        start = wall->now;
    }

    double now() const { return wall->now - start; }
    void runUntil(double t) {
        while (now() < t) {
            wall->now += kFrame;
            ASSERT_TRUE(game->frame());
        }
    }
    void after(double seconds) { runUntil(now() + seconds); }
    // A click where the design point lies in the window as it is now.
    void click(sp::Vec2 design) { clickWindow(windowPoint(design)); }
    void clickWindow(sp::Vec2 at) {
        sp::Platform& p = game->platform();
        p.simulate({Os::Kind::MouseDown, at}, game->engine().director());
        after(kFrame);
        p.simulate({Os::Kind::MouseUp, at}, game->engine().director());
        after(kFrame);
    }
    void key(Os::Key k) {
        sp::Platform& p = game->platform();
        p.simulate({Os::Kind::KeyDown, {}, k}, game->engine().director());
        p.simulate({Os::Kind::KeyUp, {}, k}, game->engine().director());
        after(kFrame);
    }
    sp::Vec2 windowPoint(sp::Vec2 design) const {
        const sp::Letterbox box = game->platform().windowBox(kDesign);
        return {box.x + design.x * box.width / kDesign.width, box.y + (kDesign.height - design.y) * box.height / kDesign.height};
    }
    std::string screen() const { return sp_app::screenName(game->engine().director().getRunningScene()); }
    sp::AdSimulation& ads() { return game->wired().ads().simulation(); }
    // Play where it is drawn now (a banner shrinks the scene about its top edge).
    sp::Vec2 play() {
        sp::Scene* s = game->engine().director().getRunningScene();
        auto* home = s && !s->getChildren().empty() ? dynamic_cast<Main_Scrren*>(s->getChildren().front()) : nullptr;
        if (!home) return {};
        const sp::Rect box = home->playButton->getBoundingBox();
        return home->playButton->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    // The exit dialog's stay button where it is drawn now: the dialog lies in the running scene.
    static sp::Vec2 stay() {
        const sp::ExitDialog* d = sp::ExitDialog::current();
        return d ? d->convertToWorldSpace(d->stayCentre()) : sp::Vec2{};
    }

    sp::test::TempDir dir;
    sp::test::ScriptedWallClock* wall = nullptr;
    std::unique_ptr<sp_main::WindowGame> game;
    std::unique_ptr<sp_main::DesktopHost> host;
    double start = 0;
};

bool near(const uint8_t* px, sp::Color4B c) {
    return std::abs(px[0] - c.r) <= 2 && std::abs(px[1] - c.g) <= 2 && std::abs(px[2] - c.b) <= 2;
}

TEST_F(WindowTest, AdsOnTheMapTheExitDialogOnHomeAndAResizedWindowThatKeepsItsShape) {
    // --- the banner and the level map's test ad, which closes after its countdown ---
    runUntil(7.2);  // home takes taps 3.6 s after it appears
    // The banner came at 4.1 s: its strip is the space the home screen's shrink frees, in the window's
    // own pixels as in a headless run, so it covers none of the scene.
    const float strip = game->wired().ads().overlay()->stripHeight();
    EXPECT_GT(strip, 0.0f);
    EXPECT_NEAR(strip, (1 - game->engine().director().getRunningScene()->getScaleY()) * kDesign.height, 1.0f);
    click(play());
    runUntil(10.5);
    EXPECT_EQ(screen(), "Level_Map");
    EXPECT_GT(ads().bannerStripHeight(), 0.0f);
    ASSERT_TRUE(ads().fullScreen().has_value()) << "the map's interstitial";
    EXPECT_FALSE(ads().canClose());
    after(sp::AdSimulation::kCloseAfterSeconds);
    const sp::Rect x = game->wired().ads().overlay()->closeButtonBox();
    click({x.midX(), x.midY()});
    EXPECT_FALSE(ads().fullScreen().has_value()) << "closed by its X";

    // --- back to home; there the back key opens the exit dialog, and stay keeps the game ---
    key(Os::Key::Escape);
    after(1.6);  // the fade, and home's keys come on 1 s after it appears
    ASSERT_EQ(screen(), "Main_Scrren");
    key(Os::Key::Backspace);
    ASSERT_NE(sp::ExitDialog::current(), nullptr);
    click(stay());
    EXPECT_EQ(sp::ExitDialog::current(), nullptr);
    EXPECT_FALSE(host->quitRequested());
    after(1.2);
    EXPECT_EQ(screen(), "Main_Scrren") << "stay keeps the game running";
    key(Os::Key::Escape);
    ASSERT_NE(sp::ExitDialog::current(), nullptr);
    key(Os::Key::Escape);  // the back key closes it too
    EXPECT_EQ(sp::ExitDialog::current(), nullptr);
    EXPECT_FALSE(host->quitRequested());

    // --- a wide window: bars left and right in the bar colour, the canvas's shape kept ---
    game->platform().resizeWindow({480, 568});
    for (int i = 0; i < 100 && game->platform().windowSize().width != 480; ++i) after(kFrame);
    ASSERT_EQ(game->platform().windowSize().width, 480);
    after(4 * kFrame);
    const sp::Image picture = game->platform().readPixels();
    const sp::Letterbox box = game->platform().drawableBox(kDesign);
    EXPECT_NEAR(double(box.width) / box.height, 640.0 / 1136.0, 0.01);
    EXPECT_GT(box.x, 0);
    EXPECT_TRUE(near(picture.at(2, picture.height / 2), sp_main::kBarColour));
    EXPECT_TRUE(near(picture.at(picture.width - 3, picture.height / 2), sp_main::kBarColour));
    EXPECT_FALSE(near(picture.at(picture.width / 2, picture.height / 2), sp_main::kBarColour));

    // --- a tap on a bar does nothing; a tap on Play still lands on Play ---
    after(3.0);
    clickWindow({2, windowPoint(play()).y});
    after(1.6);
    EXPECT_EQ(screen(), "Main_Scrren") << "a press on a bar touches nothing";
    click(play());
    after(1.6);
    EXPECT_EQ(screen(), "Level_Map") << "Play, through the letterbox";
}

// What the window shows, frame after frame of moving parts, a scene change and a resize, is the
// picture the renderer holds, byte for byte: each frame drew only what changed, and the window's
// kept back buffer carried the rest from frame to frame.
TEST_F(WindowTest, TheWindowShowsEachFrameWholeThoughOnlyWhatChangedWasDrawn) {
    // Mesa's EGL keeps the back buffer under Xvfb: frames are drawn straight into the window.
    EXPECT_TRUE(game->platform().renderer().screenKeepsPixels());
    int partly = 0;
    const auto expectShownAsDrawn = [&](const char* where) {
        for (int i = 0; i < 6; ++i) {
            after(kFrame);
            const long long drawn = game->platform().renderer().lastFrameStats().screenPixelsDrawn;
            const sp::Image held = game->platform().readPixels(), shown = sp::test::shownInCurrentGlWindow();
            ASSERT_FALSE(shown.empty()) << "no X window";
            ASSERT_EQ(held.width, shown.width);
            ASSERT_EQ(held.height, shown.height);
            long long differ = 0;
            for (size_t p = 0; p < held.rgba.size(); p += 4)
                differ += held.rgba[p] != shown.rgba[p] || held.rgba[p + 1] != shown.rgba[p + 1] ||
                          held.rgba[p + 2] != shown.rgba[p + 2];
            EXPECT_EQ(differ, 0) << where << ", frame " << i;
            partly += drawn > 0 && drawn < static_cast<long long>(held.width) * held.height;
        }
    };
    after(4.0);
    expectShownAsDrawn("home, snow falling");
    click(play());
    after(0.4);
    expectShownAsDrawn("the cross-fade to the map");
    after(3.0);
    expectShownAsDrawn("the map, its button pulsing");
    game->platform().resizeWindow({480, 568});
    for (int i = 0; i < 100 && game->platform().windowSize().width != 480; ++i) after(kFrame);
    expectShownAsDrawn("a wider window, with bars");
    EXPECT_GT(partly, 0) << "no frame was drawn only in part";
}

}  // namespace

namespace {

TEST_F(WindowTest, EachSharedScreenshotIsKeptInThePicturesFolderUnderANameOfItsOwn) {
    const std::string shot = dir.file("Saved_Image.png");
    ASSERT_TRUE(sp::Files::writeFileAtomic(shot, "a picture"));
    sp::LogCapture log;
    for (int i = 0; i < 2; ++i) game->host().callVoidWithString("sharePhoto", "(Ljava/lang/String;)V", shot);
    const std::vector<std::string> kept = sp::test::namesIn(dir.file("pictures") + "/");
    ASSERT_EQ(kept.size(), 2u);
    for (const std::string& name : kept) {
        EXPECT_EQ(name.rfind("Sugarplum ", 0), 0u) << name;
        EXPECT_EQ(sp::Files::readFile(dir.file("pictures") + "/" + name).value_or(""), "a picture");
    }
    EXPECT_EQ(log.count("Desktop: screenshot saved as " + dir.file("pictures") + "/Sugarplum "), 2);
}

}  // namespace
