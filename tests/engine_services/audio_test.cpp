// Audio service through the recording backend: what the game asks for, in order, with its time.
#include "engine/audio/recording_audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace sp {
namespace {

// Calls the audio service as a game would and compares its answers with the list of events the
// recording backend keeps. The backend reads the time from a virtual clock that moves only when a
// test advances it, so time differences are exact and nothing waits. State queries such as
// isMusicPlaying() give the current state, while records() and eventsOf() give the history, failed
// calls included.
struct AudioTest : ::testing::Test {
    // Must stay ahead of audio, which is constructed from it; members are built in declaration
    // order.
    VirtualClock clock;
    RecordingAudio audio{clock};
};

TEST_F(AudioTest, MusicPlaysPausesResumesAndStops) {
    audio.playMusic("bg_music.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "bg_music.mp3");
    clock.advance(1.0);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    clock.advance(0.5);
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    const auto& r = audio.records();
    // Four calls give four records; the state queries in between leave no trace.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].event.op, AudioOp::PlayMusic);
    EXPECT_TRUE(r[0].event.loop) << "background music loops unless told otherwise";
    EXPECT_EQ(r[1].event.op, AudioOp::PauseMusic);
    EXPECT_EQ(r[2].event.op, AudioOp::ResumeMusic);
    EXPECT_EQ(r[3].event.op, AudioOp::StopMusic);
    // Times are compared with the first record, so the clock's starting value does not matter. The
    // resume comes at 1.0 + 0.5 = 1.5 seconds.
    EXPECT_DOUBLE_EQ(r[1].seconds - r[0].seconds, 1.0);
    EXPECT_DOUBLE_EQ(r[2].seconds - r[0].seconds, 1.5);
}

TEST_F(AudioTest, EffectsPlayOnceOrLoopAndStopAllEndsTheLoops) {
    const int tap = audio.playEffect("tap button.mp3");
    const int shower = audio.playEffect("Shower.mp3", true);
    const int steam = audio.playEffect("steam.mp3", true);
    EXPECT_GT(tap, 0);
    EXPECT_NE(tap, shower);
    EXPECT_NE(shower, steam);
    // Three effects were started, but the one-shot tap is not counted among the loops.
    EXPECT_EQ(audio.loopingEffects(), 2);
    audio.stopEffect(shower);
    EXPECT_EQ(audio.loopingEffects(), 1);
    audio.stopAllEffects();
    EXPECT_EQ(audio.loopingEffects(), 0);

    const auto plays = audio.eventsOf(AudioOp::PlayEffect);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_EQ(plays[1].file, "Shower.mp3");
    EXPECT_EQ(plays[1].effectId, shower);
    // stopAllEffects() is recorded as one event of its own. It adds no StopEffect for the steam
    // loop it ends, so the one entry here is the shower's.
    ASSERT_EQ(audio.eventsOf(AudioOp::StopEffect).size(), 1u);
    EXPECT_EQ(audio.eventsOf(AudioOp::StopEffect)[0].effectId, shower);
    EXPECT_EQ(audio.eventsOf(AudioOp::StopAllEffects).size(), 1u);
}

TEST_F(AudioTest, VolumesAreKeptPerChannelAndClampedToZeroToOne) {
    // Values in range must come back unchanged, as the comparison is exact. NaN has its own row
    // because its comparisons are all false, so a simple range test can let it through; it has to
    // end as 0.
    struct Case {
        float asked;
        float kept;
    } cases[] = {{0.6f, 0.6f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.1f, 0.1f}, {1.5f, 1.0f},
                 {-0.2f, 0.0f}, {std::nanf(""), 0.0f}, {INFINITY, 1.0f}};
    EXPECT_EQ(audio.musicVolume(), Audio::kDefaultVolume);
    for (const Case& c : cases) {
        audio.setMusicVolume(c.asked);
        // Set after the music volume on purpose: if both channels shared one variable, the music
        // would now read 0.25 instead of the kept value.
        audio.setEffectsVolume(0.25f);
        EXPECT_EQ(audio.musicVolume(), c.kept) << c.asked;
        EXPECT_EQ(audio.effectsVolume(), 0.25f) << "the channels are independent";
        EXPECT_EQ(audio.eventsOf(AudioOp::MusicVolume).back().volume, c.kept) << "records the value in force";
    }
}

TEST_F(AudioTest, AMissingFilePlaysNothingAndLogsOnce) {
    audio.markMissing("gone.mp3");
    LogCapture capture;
    // 0 is the id for "nothing started"; effects that do start get positive ids.
    EXPECT_EQ(audio.playEffect("gone.mp3"), 0);
    EXPECT_EQ(audio.playEffect("gone.mp3", true), 0);
    audio.playMusic("gone.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.loopingEffects(), 0);
    // Three attempts on the same name, two as effect and one as music, share a single log line.
    EXPECT_EQ(capture.count("Sound not found: gone.mp3"), 1);
    // Failed calls are still recorded, marked as not ok, so a test can see what was asked for.
    EXPECT_FALSE(audio.eventsOf(AudioOp::PlayEffect)[0].ok);
    EXPECT_FALSE(audio.eventsOf(AudioOp::PlayMusic)[0].ok);
}

TEST_F(AudioTest, TheObserverSeesTheSameCallsAsTheRecord) {
    std::vector<std::string> seen;
    audio.addObserver([&](const AudioEvent& e) { seen.push_back(std::string(audioOpName(e.op)) + " " + e.file); });
    audio.playMusic("bg_music.mp3");
    audio.playEffect("title.mp3");
    audio.setEffectsVolume(0.6f);
    // A volume event carries no file, so its text ends right after the separating space.
    EXPECT_EQ(seen, (std::vector<std::string>{"playMusic bg_music.mp3", "playEffect title.mp3", "effectsVolume "}));
    EXPECT_EQ(audio.records().size(), 3u) << "an observer does not replace the recording";
}

}  // namespace
}  // namespace sp
