// Home screen: its busy flag, Sound, Play, More, the title and the back key.
#include "app/game_app.h"
#include "app/settings_keys.h"
#include "engine/core/log.h"
#include "engine/widgets/particle_system.h"
#include "sugarplum_build_settings.h"
#include "tests/game/game_harness.h"

namespace {

// Tests of the intro boot and step to times counted from `kHomeAt`; most tests of the buttons
// start from `reachHome()`, when the screen takes taps. Delays are checked shortly before and
// shortly after the moment something is due.
class HomeTest : public GameTest {
protected:
    static constexpr double kHomeAt = 3.1 + 1.0 / 60;  // the frame the splash hands over on
};

TEST_F(HomeTest, MusicStartsWithTheScreenAtHalfVolume) {
    boot();
    at(kHomeAt + 0.05);
    expectScreen("Main_Scrren");
    EXPECT_EQ(game().audio().currentMusic(), "bg_music.mp3");
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
}

TEST_F(HomeTest, MusicOffKeepsTheMusicSilentOnEntry) {
    boot();
    // Set while the splash still runs, so that the home screen finds music off when it opens. The
    // track is started all the same, at volume 0.
    GameApp::setMusicStatus(0);
    at(kHomeAt + 0.05);
    EXPECT_EQ(game().audio().currentMusic(), "bg_music.mp3");
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
    EXPECT_EQ(home()->soundButton->getTextureFile(), "mainscreen_Sound_off.png");
}

TEST_F(HomeTest, TapEffectIsLoadedFromItsParticleFile) {
    // Opened before the boot so that it also catches what is logged while the home screen loads.
    sp::LogCapture log;
    boot();
    at(kHomeAt + 0.05);
    EXPECT_EQ(log.count("Particle file"), 0);
    const sp::ParticleDesc& desc = home()->tapEffect->system()->desc();
    EXPECT_GT(desc.maxParticles, 0);
    EXPECT_FALSE(desc.textureFileName.empty());
}

TEST_F(HomeTest, TapsDuringTheFirstThreePointSixSecondsDoNothing) {
    boot();
    // Still within the 3.6 s: four taps of two frames each add only about 0.13 s.
    at(kHomeAt + 3.0);  // every button is in place by now
    Main_Scrren* h = home();
    for (const sp::Node* button : {static_cast<const sp::Node*>(h->playButton), static_cast<const sp::Node*>(h->soundButton),
                                   static_cast<const sp::Node*>(h->moreButton), static_cast<const sp::Node*>(h->title)})
        tapOn(button);
    EXPECT_EQ(soundCount("tap button.mp3"), 0);
    EXPECT_EQ(soundCount("level_Btn.mp3"), 0);
    EXPECT_TRUE(isMusicOn);
    EXPECT_EQ(h->mode, 0);
    // Long enough for a wrongly accepted tap to show: Play changes the screen after 1 s and More
    // opens its page after 1.2 s.
    after(2.0);
    expectScreen("Main_Scrren");
    EXPECT_TRUE(game().urls().events().empty());
}

TEST_F(HomeTest, TitleSoundAtOneSecondAndButtonsSlideIn) {
    boot();
    at(kHomeAt + 0.9);
    EXPECT_EQ(soundCount("title.mp3"), 0);
    at(kHomeAt + 1.05);
    EXPECT_EQ(soundCount("title.mp3"), 1);
    EXPECT_EQ(home()->playButton->getScale(), 0.0f);
    at(kHomeAt + 3.05);
    EXPECT_NEAR(home()->soundButton->getPositionX(), 60, 0.5);
    EXPECT_NEAR(home()->moreButton->getPositionY(), 155, 0.5);
    EXPECT_GT(home()->playButton->getScale(), 0.0f);
}

// The new state of both is the opposite of the music flag, and the old sound flag has no say:
// music on with sound off turns both off, music off with sound on turns both on.
TEST_F(HomeTest, SoundSwitchesMusicAndEffectsTogetherByTheMusicFlag) {
    struct Case {
        bool music, sound;
        bool after;
        const char* image;
    };
    const Case cases[] = {
        {true, true, false, "mainscreen_Sound_off.png"},
        {true, false, false, "mainscreen_Sound_off.png"},
        {false, true, true, "mainscreen_Sound.png"},
        {false, false, true, "mainscreen_Sound.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        boot();
        reachHome();
        // Set after the launch, so that what an earlier case left in the shared data directory
        // does not decide the state.
        GameApp::setMusicStatus(c.music);
        GameApp::setSoundStatus(c.sound);
        tapOn(home()->soundButton);
        EXPECT_EQ(isMusicOn, c.after);
        EXPECT_EQ(isSoundOn, c.after);
        EXPECT_EQ(game().store().getBool(sp_app::key::kIsMusicOn), c.after);
        EXPECT_EQ(game().store().getBool(sp_app::key::kIsSoundOn), c.after);
        // Switching on gives 0.6, not the 0.5 the music has when the screen opens.
        EXPECT_FLOAT_EQ(musicVolume(), c.after ? 0.6f : 0.0f);
        EXPECT_FLOAT_EQ(effectsVolume(), c.after ? 0.6f : 0.0f);
        EXPECT_EQ(home()->soundButton->getTextureFile(), c.image);
        EXPECT_EQ(soundCount("tap button.mp3"), 1) << "played whatever the switch";
    }
}

TEST_F(HomeTest, PlayLeadsToTheLevelMapAndStaysBusy) {
    reachHome();
    // Read before the tap, whose two frames take about 0.03 s; the 0.05 s margins around 1 s leave
    // room for them.
    const double t = game().time();
    tapOn(home()->playButton);
    EXPECT_EQ(soundCount("level_Btn.mp3"), 1);
    EXPECT_EQ(home()->tapEffect->restarts(), 1);
    EXPECT_EQ(home()->tapEffect->getPosition(), home()->playButton->getPosition());
    tapOn(home()->soundButton);
    EXPECT_TRUE(isMusicOn) << "busy until the map replaces the screen";
    at(t + 0.95);
    expectScreen("Main_Scrren");
    at(t + 1.05);
    expectScreen("Level_Map");
}

TEST_F(HomeTest, MoreOpensTheDeveloperPageOnceAtOnePointTwoSeconds) {
    reachHome();
    const double t = game().time();
    tapOn(home()->moreButton);
    at(t + 1.15);
    EXPECT_TRUE(game().urls().events().empty());
    at(t + 1.25);
    ASSERT_EQ(game().urls().events().size(), 1u);
    EXPECT_EQ(game().urls().events()[0].url, sp::build::kDeveloperUrl);
    at(t + 4.0);
    EXPECT_EQ(game().urls().events().size(), 1u);
    expectScreen("Main_Scrren");
}

// How long each button keeps the screen busy: input_locks_test.cpp.
TEST_F(HomeTest, TitlePlaysItsSound) {
    reachHome();
    // The title has already sounded once by itself, 1 s into the intro, so the count is compared
    // with its earlier value.
    const int before = soundCount("title.mp3");
    tapOn(home()->title);
    EXPECT_EQ(soundCount("title.mp3"), before + 1);
}

TEST_F(HomeTest, OverlappingSoundAndPlayActsAsSound) {
    reachHome();
    // Bring Play over the Sound button: the handler tests Sound first.
    home()->playButton->stopAllActions();
    // Play's actions are stopped first because a running one could overwrite the scale and
    // position set here.
    home()->playButton->setScale(1);
    home()->playButton->setPosition(home()->soundButton->getPosition());
    tapOn(home()->soundButton);
    EXPECT_FALSE(isMusicOn);
    EXPECT_EQ(soundCount("level_Btn.mp3"), 0);
    EXPECT_EQ(home()->mode, 0);
}

TEST_F(HomeTest, BackAsksForTheExitDialog) {
    reachHome();
    back();
    EXPECT_EQ(game().host().count("showExitPop"), 1);
    // JNI's notation for a method without arguments that returns nothing.
    EXPECT_EQ(game().host().events().back().call.signature, "()V");
}

TEST_F(HomeTest, BackDoesNothingWhileTheRatePopupIsUp) {
    reachHome();
    // Only the flag is set and no popup is built: the back key goes by the flag alone.
    isReviewRunning = true;
    back();
    EXPECT_EQ(game().host().count("showExitPop"), 0);
}

TEST_F(HomeTest, ReenteringRestartsTheMusicAtHalfVolume) {
    reachLevelMap();
    // Brings the volume to 0.6, so that the 0.5 at the end can only come from entering the screen
    // again.
    GameApp::setMusicStatus(1);
    ASSERT_FLOAT_EQ(musicVolume(), 0.6f);
    const size_t plays = game().audio().eventsOf(sp::AudioOp::PlayMusic).size();
    tapOn(levelMap()->homeButton);
    after(0.1);
    expectScreen("Main_Scrren");
    EXPECT_EQ(game().audio().eventsOf(sp::AudioOp::PlayMusic).size(), plays + 1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
}

}  // namespace
