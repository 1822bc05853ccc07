// Start-up and lifecycle: seeding, the daily record, the level file, volumes in and out of the background.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/game_services.h"
#include "app/settings_keys.h"
#include "main/headless_run.h"
#include "tests/game/game_harness.h"

namespace {

using namespace sp_app;

// Starts the game on a data directory, changes stored values, switches or lifecycle state, and
// checks what the next start or return to the foreground makes of them. relaunch() builds a new
// game over the same store, so values written before it play the part of an earlier session, and
// the store has to be fetched again afterwards. Many tests plant a value that start-up itself
// would not write, so that its survival or loss shows which step ran.
class StartupTest : public GameTest {};

TEST_F(StartupTest, FirstLaunchSeedsTheStore) {
    boot();
    sp::SettingsStore& s = game().store();
    // True means that the seeding has been done. A store without this key is seeded again at the
    // next start.
    EXPECT_TRUE(s.getBool(key::kIsGameLaunchFirstTime));
    EXPECT_TRUE(s.getBool(key::kIsMusicOn));
    EXPECT_TRUE(s.getBool(key::kIsSoundOn));
    EXPECT_EQ(s.getInt(key::kIsReviewCancle), 0);
    EXPECT_EQ(s.getInt(key::kVideoChances), 7);
    EXPECT_EQ(s.getInt(key::kVideoChancesForSpin), 7);
    EXPECT_EQ(s.getInt(key::kTotalSpin), 0);
    EXPECT_TRUE(s.getBool(key::kIsSpinEnable));
    EXPECT_TRUE(isSpinEnable);
    EXPECT_FLOAT_EQ(s.getFloat(key::kAdScaleRatio), 1.0f);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        // The type is checked as well as the value, so that a level stored as locked is told apart
        // from a level with no row.
        EXPECT_EQ(s.typeOf(levelInfoKey(level)), sp::SettingType::Bool);
        EXPECT_EQ(s.getBool(levelInfoKey(level)), level == 1);
    }
    EXPECT_FLOAT_EQ(musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(effectsVolume(), 0.6f);
    EXPECT_EQ(CurscreenSize, game().engine().director().getFrameSizeInPixels());
    EXPECT_EQ(screenSize, sp::Size(640, 1136));
    expectScreen("SplashScreen");
}

TEST_F(StartupTest, SecondLaunchKeepsProgressAndResetsTheBannerRatio) {
    boot();
    game().store().setBool(levelInfoKey(3), true);
    game().store().setBool(key::kIsSoundOn, false);
    // The ratio is written afresh at each start, so 0.8 has to come back as 1.0, while the open
    // level, the two chances left and the sound switch must survive.
    game().store().setFloat(key::kAdScaleRatio, 0.8f);
    game().store().setInt(key::kVideoChances, 2);
    relaunch();
    sp::SettingsStore& s = game().store();
    EXPECT_TRUE(s.getBool(levelInfoKey(3)));
    EXPECT_EQ(s.getInt(key::kVideoChances), 2);
    EXPECT_FALSE(s.getBool(key::kIsSoundOn));
    EXPECT_FALSE(isSoundOn);
    EXPECT_FLOAT_EQ(effectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(s.getFloat(key::kAdScaleRatio), 1.0f);
}

TEST_F(StartupTest, LosingTheFirstLaunchKeySeedsAgain) {
    boot();
    game().store().setBool(levelInfoKey(4), true);
    game().store().setBool(key::kIsMusicOn, false);
    game().store().setInt(key::kVideoChances, 1);
    // Without the flag the store counts as new, whatever else it holds: level 4 is locked again,
    // the music switch returns to on and the chances go from 1 back to 7.
    game().store().remove(key::kIsGameLaunchFirstTime);
    relaunch();
    EXPECT_FALSE(game().store().getBool(levelInfoKey(4)));
    EXPECT_TRUE(game().store().getBool(key::kIsMusicOn));
    EXPECT_EQ(game().store().getInt(key::kVideoChances), 7);
}

// The first launch is killed right after the n-th write the store reports, for every n up to the end
// of the start-up's own writes: whatever it committed, the next launch opens on level 1 with the
// whole seeding and a whole daily record.
TEST_F(StartupTest, AFirstLaunchKilledAfterAnyWriteLeavesAPlayableStore) {
    constexpr int kStartUpWrites = 25;  // ratio, 16 seeded keys, 6 of the daily record, 2 switches
    const sp::CalendarDate day{125, 11, 23};
    for (int n = 1; n <= kStartUpWrites; ++n) {
        SCOPED_TRACE(n);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            sp_main::SessionConfig c;
            c.dataDir = dataDir;
            c.resourcesDir = resourcesDir;
            c.date = day;
            sp_main::GameSession session(c);
            int heard = 0;
            session.store().addObserver([&heard, n](const sp::SettingsWrite&) {
                if (++heard == n) raise(SIGKILL);
            });
            session.start();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        boot(day);
        sp::SettingsStore& s = game().store();
        EXPECT_TRUE(s.getBool(levelInfoKey(1)));
        for (int level = 2; level <= kSeededLevelKeys; ++level)
            EXPECT_EQ(s.typeOf(levelInfoKey(level)), sp::SettingType::Bool) << level;
        EXPECT_EQ(s.getInt(key::kVideoChances), 7);
        EXPECT_EQ(s.getInt(lastDateKey(day, 1)), day.day);
        EXPECT_EQ(s.getInt(lastDateKey(day, 3)), day.yearsSince1900);
        EXPECT_EQ(s.getInt(key::kStartDay), 1);
    }
}

// A first-launch flag held by a row of another type reads false. Over a played store that is repaired,
// never a reason to seed and relock; on a store without progress the seeding runs as on a first launch.
TEST_F(StartupTest, AFirstLaunchFlagOfAnotherTypeNeverRelocksProgress) {
    struct Case {
        const char* name;
        bool played;
        bool level2AfterStart;
    };
    for (const Case c : {Case{"played", true, true}, Case{"never played", false, false}}) {
        SCOPED_TRACE(c.name);
        boot();
        sp::SettingsStore& s = game().store();
        if (c.played) {
            s.setBool(levelInfoKey(2), true);
        } else {
            // Removes the level rows altogether, so that nothing in the store counts as progress.
            for (int level = 1; level <= kSeededLevelKeys; ++level) s.remove(levelInfoKey(level));
        }
        // Marks whether the seeding ran: seeding turns the switch back on, while a mere repair of
        // the flag leaves it off.
        s.setBool(key::kIsMusicOn, false);
        // Replaces the Bool row with a String row. Its text is "true", yet getBool reads it as
        // false because the type differs.
        s.setString(key::kIsGameLaunchFirstTime, "true");
        relaunch();
        sp::SettingsStore& after = game().store();
        EXPECT_EQ(after.getBool(levelInfoKey(2)), c.level2AfterStart);
        EXPECT_TRUE(after.getBool(levelInfoKey(1)));
        EXPECT_EQ(after.typeOf(key::kIsGameLaunchFirstTime), sp::SettingType::Bool);
        EXPECT_TRUE(after.getBool(key::kIsGameLaunchFirstTime));
        EXPECT_EQ(after.getBool(key::kIsMusicOn), !c.played) << "seeded only when there was no progress";
    }
}

// A level key another writer stored with a foreign type would read as locked; it is rewritten as the
// bool its value means, so an unlock is never lost and a lock is never lifted by accident.
TEST_F(StartupTest, ALevelKeyOfAnotherTypeIsRepairedAsTheBoolItMeans) {
    struct Case {
        const char* name;
        void (*store)(sp::SettingsStore&, const std::string&);
        bool unlocked;
    };
    const Case cases[] = {
        {"int 1", [](sp::SettingsStore& s, const std::string& k) { s.setInt(k, 1); }, true},
        {"int 0", [](sp::SettingsStore& s, const std::string& k) { s.setInt(k, 0); }, false},
        {"float 1", [](sp::SettingsStore& s, const std::string& k) { s.setFloat(k, 1.0f); }, true},
        {"text true", [](sp::SettingsStore& s, const std::string& k) { s.setString(k, " True"); }, true},
        {"text 1", [](sp::SettingsStore& s, const std::string& k) { s.setString(k, "1"); }, true},
        {"text false", [](sp::SettingsStore& s, const std::string& k) { s.setString(k, "false"); }, false},
        {"text nan", [](sp::SettingsStore& s, const std::string& k) { s.setString(k, "nan"); }, false},
        {"text 1abc", [](sp::SettingsStore& s, const std::string& k) { s.setString(k, "1abc"); }, false},
        {"empty text", [](sp::SettingsStore& s, const std::string& k) { s.setString(k, ""); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        c.store(game().store(), levelInfoKey(3));
        game().store().setBool(levelInfoKey(2), true);
        relaunch();
        sp::SettingsStore& s = game().store();
        EXPECT_EQ(s.typeOf(levelInfoKey(3)), sp::SettingType::Bool);
        EXPECT_EQ(s.getBool(levelInfoKey(3)), c.unlocked);
        EXPECT_TRUE(s.getBool(levelInfoKey(2))) << "the other keys are left as they were";
    }
}

TEST_F(StartupTest, ReviewStateTwoBecomesZero) {
    struct Case {
        int stored, afterStart;
    };
    // Only 2 is changed by a start; 1 and 0 show that other states are kept.
    for (const Case c : {Case{2, 0}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.stored);
        boot();
        game().store().setInt(key::kIsReviewCancle, c.stored);
        relaunch();
        EXPECT_EQ(game().store().getInt(key::kIsReviewCancle), c.afterStart);
    }
}

TEST_F(StartupTest, DailyRecordIsWrittenOncePerCalendarDay) {
    // The record's keys join the year, the month from 0 and the day, so 7 March gives 125, 2, 7
    // and the prefix Last_Date_12527. The month stored under suffix 2 counts from 1 and is
    // therefore 3.
    const sp::CalendarDate march7{125, 2, 7}, march8{125, 2, 8};
    boot(march7);
    sp::SettingsStore* s = &game().store();
    EXPECT_EQ(s->getInt("Last_Date_12527_0"), 1);
    EXPECT_EQ(s->getInt("Last_Date_12527_1"), 7);
    EXPECT_EQ(s->getInt("Last_Date_12527_2"), 3);
    EXPECT_EQ(s->getInt("Last_Date_12527_3"), 125);
    EXPECT_EQ(s->getInt(key::kStartDay), 1);

    // Writing a daily record sets this value to 1, so a 5 that survives the relaunch shows that
    // the record was left alone.
    s->setInt(key::kStartDay, 5);
    relaunch(march7);
    s = &game().store();
    EXPECT_EQ(s->getInt(key::kStartDay), 5) << "same day: the record is not rewritten";

    // A new day must clear this value to 0 along with writing its own record and setting the start
    // day back to 1.
    s->setInt(key::kPrvDay, 9);
    relaunch(march8);
    s = &game().store();
    EXPECT_EQ(s->getInt("Last_Date_12528_0"), 1);
    EXPECT_EQ(s->getInt("Last_Date_12528_1"), 8);
    EXPECT_EQ(s->getInt(key::kStartDay), 1);
    EXPECT_EQ(s->getInt(key::kPrvDay), 0);
}

TEST_F(StartupTest, LevelInfoIsCopiedOnceAndNeverOverwritten) {
    boot();
    const std::string copy = dataDir + "LevelInfo.plist";
    ASSERT_TRUE(sp::Files::exists(copy));
    EXPECT_EQ(*sp::Files::readFile(copy), *sp::Files::readFile(resourcesDir + "LevelInfo.plist"));
    // Differs from the resource, so another copy at the next start would be noticed.
    sp::Files::writeFileAtomic(copy, "edited");
    relaunch();
    EXPECT_EQ(*sp::Files::readFile(copy), "edited");
}

TEST_F(StartupTest, MissingLevelInfoResourceIsLoggedAndStartUpGoesOn) {
    // The directory exists but is empty, so only the file is missing. It has to be set before
    // boot(), and the log capture must be in place by then to hear the message.
    resourcesDir = scratchDir() + "empty-resources/";
    std::filesystem::create_directories(resourcesDir);
    sp::LogCapture log;
    boot();
    EXPECT_TRUE(log.contains("LevelInfo.plist is missing"));
    EXPECT_FALSE(sp::Files::exists(dataDir + "LevelInfo.plist"));
    expectScreen("SplashScreen");
}

TEST_F(StartupTest, VolumesAfterBackgroundAndForeground) {
    struct Case {
        bool music, sound;
        float musicAfter, effectsAfter;
    };
    // The volumes after the return follow the music switch alone: with it on they are 0.1 and 1.0,
    // with it off both are 0, even when sound is on. The 0.6 used at start-up is not restored.
    const Case cases[] = {
        {true, true, 0.1f, 1.0f},
        {true, false, 0.1f, 1.0f},  // the effects come back loud whatever the sound switch says
        {false, true, 0.0f, 0.0f},
        {false, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        boot();
        GameApp::setMusicStatus(c.music);
        GameApp::setSoundStatus(c.sound);
        game().toBackground();
        EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
        EXPECT_FLOAT_EQ(effectsVolume(), 0.0f);
        EXPECT_FALSE(game().engine().director().isAnimating());
        // Lets time pass while the director is stopped, so the return is tested after a real stay
        // in the background.
        after(0.5);
        game().toForeground();
        EXPECT_TRUE(game().engine().director().isAnimating());
        EXPECT_FLOAT_EQ(musicVolume(), c.musicAfter);
        EXPECT_FLOAT_EQ(effectsVolume(), c.effectsAfter);
    }
}

// Host natives that come while the app is in the background act in the order the host sent them,
// around the lifecycle handlers: a volumeOn in the background is overridden by the return's volumes.
TEST_F(StartupTest, HostNativesInTheBackgroundActInArrivalOrder) {
    struct Case {
        const char* name;
        bool framesInBackground;  // the host's call and the return come within one frame, or not
        float musicInBackground, musicAfter, effectsAfter;
    };
    const Case cases[] = {
        {"volumeOn, then the return at once", false, 0.0f, 0.1f, 1.0f},
        {"volumeOn, a while in the background, the return", true, 0.6f, 0.1f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        at(1.0);
        game().toBackground();
        // The call is queued until a frame runs. With no frame before the return the music still
        // reads 0; after 0.5 s of frames it reads 0.6.
        sp_main::ScriptRunner::callNativeFromHostThread("volumeOn", "");
        if (c.framesInBackground) after(0.5);
        EXPECT_FLOAT_EQ(musicVolume(), c.musicInBackground);
        game().toForeground();
        // Gives a call still queued at the return a frame to run in. The music must then read 0.1,
        // not the 0.6 of volumeOn, because the return was handled after it.
        after(0.1);
        EXPECT_FLOAT_EQ(musicVolume(), c.musicAfter);
        EXPECT_FLOAT_EQ(effectsVolume(), c.effectsAfter);
    }
}

TEST_F(StartupTest, BackgroundFreezesTheGameClock) {
    boot();
    at(1.0);
    game().toBackground();
    // If these ten seconds counted, home would already be showing at the next check.
    after(10.0);
    game().toForeground();
    after(2.0);
    expectScreen("SplashScreen");  // 3 s of game time so far: the splash is still up
    // Brings game time to 3.2 s, past the hand-over at about 3.1 s.
    after(0.2);
    expectScreen("Main_Scrren");
}

TEST_F(StartupTest, AudioSwitchesStoreAtOnceAndTreatAnyNonZeroAsOn) {
    boot();
    struct Case {
        float arg;
        bool on;
        float volume;
    };
    // The argument acts as a switch and not as a level: 0.5 and -1 both give the fixed volume 0.6,
    // and only 0 turns the channel off. No frame runs before the checks, so the flag, the store
    // and the volume must change within the call.
    for (const Case c : {Case{0.5f, true, 0.6f}, Case{0.0f, false, 0.0f}, Case{-1.0f, true, 0.6f}}) {
        SCOPED_TRACE(c.arg);
        GameApp::setMusicStatus(c.arg);
        EXPECT_EQ(isMusicOn, c.on);
        EXPECT_EQ(game().store().getBool(key::kIsMusicOn), c.on);
        EXPECT_FLOAT_EQ(musicVolume(), c.volume);
        GameApp::setSoundStatus(c.arg);
        EXPECT_EQ(isSoundOn, c.on);
        EXPECT_EQ(game().store().getBool(key::kIsSoundOn), c.on);
        EXPECT_FLOAT_EQ(effectsVolume(), c.volume);
    }
}

TEST_F(StartupTest, EntryPointReplacesTheApplication) {
    GameApp* first = appEntryPoint();
    // The second call takes over as the current application, so the first pointer is not used
    // after it.
    GameApp* second = appEntryPoint();
    EXPECT_EQ(currentGameApp(), second);
    (void)first;
    destroyGameApp();
    EXPECT_EQ(currentGameApp(), nullptr);
}

// The wiring lives on the game's engine: a game that ended leaves no screens, popup or ad plug-ins
// for the next engine, and an engine nobody wired goes on with a log line instead of a scene.
TEST_F(StartupTest, TheWiringEndsWithItsGame) {
    boot();
    EXPECT_NE(services().screens.home, nullptr);
    EXPECT_NE(services().adPlugins.adMob, nullptr);
    relaunch();
    EXPECT_NE(services().screens.home, nullptr) << "a new game is wired afresh";
    {
        // A new engine becomes the current one, and services() looks up the wiring of the current
        // engine. The inner block ends its life before the last check, which makes the game's
        // engine current again.
        sp::Engine bare;
        const GameServices& s = services();
        EXPECT_EQ(s.screens.home, nullptr);
        EXPECT_FALSE(s.reviewPopup);
        EXPECT_EQ(s.adPlugins.adMob, nullptr);
        sp::LogCapture capture;
        // With no factory set, the result is null and exactly one log line names the screen that
        // was asked for.
        EXPECT_EQ(makeScreen(s.screens.levelMap, "the level map"), nullptr);
        EXPECT_EQ(capture.count("Screens: no factory for the level map"), 1);
    }
    EXPECT_NE(services().screens.home, nullptr) << "the game's engine is current again";
}

TEST_F(StartupTest, ContextAttributesAreSet) {
    GameApp app;
    app.initGLContextAttrs();
    // Read through a static function, because the attributes are kept outside the application
    // object that set them.
    const sp::GLContextAttrs& a = sp::Application::getGLContextAttrs();
    EXPECT_EQ(a.red + a.green + a.blue + a.alpha, 32);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
}

}  // namespace
