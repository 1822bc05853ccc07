// The SDL2_mixer backend on SDL's dummy driver: a real MP3 decoded and played, bad files refused.
#include "engine/audio/sdl_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "temp_dir.h"

#ifndef SP_TEST_MEDIA_DIR
#error "SP_TEST_MEDIA_DIR must name the folder with the test MP3"
#endif

namespace sp {
namespace {

// Runs the audio backend on SDL's dummy driver, so the tests need no sound hardware. The fixture
// gives each test a file finder that looks in the media folder and then in a temporary folder,
// where tests put copies and broken files. Effects are checked by the number playEffect returns,
// above 0 when playing and 0 when not, and music by whether it reports playing.
constexpr char kToneFile[] = "tone.mp3";       // 0.5 s of 440 Hz, made by the test build
constexpr double kToneSeconds = 0.5;
// Added to either side of the half second, so a decoded length from 0.44 to 0.56 s passes, while a
// file cut short after a few frames does not.
constexpr double kMp3PaddingSeconds = 0.06;    // encoder delay and the last frame's padding

struct SdlAudioTest : ::testing::Test {
    test::TempDir dir;
    Files files{dir.path()};
    // The temporary folder comes second, so files a test writes there need names that differ from
    // those in the media folder.
    SdlAudioTest() { files.setSearchPaths({SP_TEST_MEDIA_DIR, dir.path()}); }

    static SdlAudio::Options dummy() {
        SdlAudio::Options o;
        o.driver = "dummy";
        return o;
    }
};

TEST_F(SdlAudioTest, DecodesAndPlaysAnMp3) {
    SdlAudio audio(files, dummy());
    ASSERT_TRUE(audio.hasDevice());
    const double seconds = audio.effectSeconds(kToneFile);
    EXPECT_NEAR(seconds, kToneSeconds, kMp3PaddingSeconds) << "the whole file was decoded";

    const int once = audio.playEffect(kToneFile);
    const int looped = audio.playEffect(kToneFile, true);
    EXPECT_GT(once, 0);
    EXPECT_GT(looped, 0);
    audio.stopEffect(looped);
    audio.stopAllEffects();

    audio.playMusic(kToneFile);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.setMusicVolume(0.5f);
    audio.pauseMusic();
    // Paused music counts as not playing, the same answer as after a stop; only resuming tells the
    // two apart.
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(SdlAudioTest, AnEffectIsDecodedOnceAndServedFromTheCache) {
    // Works on a copy because the test deletes the file, and the original is shared with the other
    // tests.
    const std::string copy = dir.file("copy.mp3");
    ASSERT_TRUE(Files::writeFileAtomic(copy, *Files::readFile(std::string(SP_TEST_MEDIA_DIR) + "/" + kToneFile)));
    SdlAudio audio(files, dummy());
    audio.preloadEffect("copy.mp3");
    // Removed between preload and play, so a successful play can only come from the decoded copy
    // in memory.
    ASSERT_EQ(unlink(copy.c_str()), 0);
    EXPECT_GT(audio.playEffect("copy.mp3"), 0) << "played from memory after the file is gone";
}

TEST_F(SdlAudioTest, MissingAndCorruptFilesLogOnceAndPlayNothing) {
    ASSERT_TRUE(Files::writeFileAtomic(dir.file("corrupt.mp3"), std::string(4096, '\x42')));
    ASSERT_TRUE(Files::writeFileAtomic(dir.file("empty.mp3"), ""));
    SdlAudio audio(files, dummy());
    LogCapture capture;
    // Each name is requested three times in this loop, as a single effect, a looped effect and a
    // length, yet the counts below allow one log line per file.
    for (const char* name : {"missing.mp3", "corrupt.mp3", "empty.mp3"}) {
        EXPECT_EQ(audio.playEffect(name), 0) << name;
        EXPECT_EQ(audio.playEffect(name, true), 0) << name;
        EXPECT_EQ(audio.effectSeconds(name), 0.0) << name;
    }
    // Music asks for the same absent name as the effects did, and the count for it still stays at
    // 1.
    audio.playMusic("missing.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(capture.count("Sound not found: missing.mp3"), 1);
    EXPECT_EQ(capture.count("corrupt.mp3"), 1);
    EXPECT_EQ(capture.count("empty.mp3"), 1);
}

TEST_F(SdlAudioTest, WithoutADeviceNothingPlaysButVolumesAreKept) {
    SdlAudio::Options none;
    none.driver = "no-such-driver";
    // The device is opened during construction, so the capture has to start first to see the
    // failure.
    LogCapture capture;
    SdlAudio audio(files, none);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(capture.count("Audio:"), 1);
    EXPECT_EQ(audio.playEffect(kToneFile), 0);
    audio.playMusic(kToneFile);
    EXPECT_FALSE(audio.isMusicPlaying());
    // The volume is remembered even though no device can apply it, so a caller that reads it back
    // gets its own value.
    audio.setEffectsVolume(0.6f);
    EXPECT_EQ(audio.effectsVolume(), 0.6f);
}

}  // namespace
}  // namespace sp
