// The shipped sounds as the game hears them, decoded by SDL2_mixer (dummy audio driver): every MP3
// loads as effect and as music; each sits at its loudness with its true peak under the limit; the
// praise is a young voice; the music loops without gap or click; the generator's report lists them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/generator/loudness.h"
#include "resources/generator/praise_voice.h"
#include "resources/generator/sound_levels.h"
#include "tests/resources/manifest_reader.h"

namespace {

using sp::test::ManifestEntry;
using sp::test::readManifest;
using sp::test::resourcePath;

class Sounds : public ::testing::Test {
protected:
    static constexpr int kRate = 44100;
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    // The file as the mixer plays it: 44.1 kHz stereo (a mono file on both channels).
    static sp::art::Pcm decode(const std::string& name) {
        sp::art::Pcm pcm;
        Mix_Chunk* chunk = Mix_LoadWAV(resourcePath(name).c_str());
        if (!chunk) return pcm;
        pcm.channels = 2;
        pcm.rate = kRate;
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        pcm.samples.assign(s, s + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        return pcm;
    }
};

TEST_F(Sounds, EveryMp3LoadsAsEffectAndMusic) {
    int count = 0;
    for (const ManifestEntry& e : readManifest()) {
        if (e.kind != "mp3") continue;
        ++count;
        const sp::art::Pcm pcm = decode(e.name);
        ASSERT_GT(pcm.frames(), 0u) << e.name << ": " << Mix_GetError();
        const double seconds = double(pcm.frames()) / kRate;
        EXPECT_GT(seconds, 0.04) << e.name;
        EXPECT_LT(seconds, e.name == "bg_music.mp3" ? 120 : 6) << e.name;
        Mix_Music* music = Mix_LoadMUS(resourcePath(e.name).c_str());
        EXPECT_NE(music, nullptr) << e.name << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
    EXPECT_GE(count, 27);
}

TEST_F(Sounds, EachSitsAtItsLoudnessUnderThePeakLimit) {
    for (const ManifestEntry& e : readManifest()) {
        if (e.kind != "mp3") continue;
        const sp::art::SoundLevel target = sp::art::soundLevel(e.name);
        const sp::art::Loudness l = sp::art::measureLoudness(decode(e.name), target.looped);
        EXPECT_NEAR(l.lufs, target.lufs, sp::art::kLoudnessToleranceLu) << e.name;
        EXPECT_LE(l.truePeakDb, sp::art::kTruePeakLimitDbtp) << e.name;
    }
}

// Median pitch of the voiced parts (YIN's normalised difference, 40 ms frames) and the share of
// frames that are voiced.
struct Pitch {
    double medianHz = 0, voicedShare = 0;
};
Pitch pitchOf(const sp::art::Pcm& pcm) {
    std::vector<double> x(pcm.frames());
    for (size_t i = 0; i < x.size(); ++i) x[i] = pcm.samples[i * size_t(pcm.channels)] / 32768.0;
    const size_t window = size_t(0.04 * pcm.rate), hop = size_t(0.02 * pcm.rate);
    const size_t minLag = size_t(pcm.rate / 500), maxLag = size_t(pcm.rate / 75);
    std::vector<double> energy;
    for (size_t s = 0; s + window + maxLag < x.size(); s += hop) {
        double e = 0;
        for (size_t i = 0; i < window; ++i) e += x[s + i] * x[s + i];
        energy.push_back(e);
    }
    if (energy.empty()) return {};
    const double loudest = *std::max_element(energy.begin(), energy.end());
    std::vector<double> found;
    std::vector<double> d(maxLag + 1);
    for (size_t f = 0; f < energy.size(); ++f) {
        if (energy[f] < loudest * 0.01) continue;  // 20 dB under the loudest frame: a pause
        const size_t s = f * hop;
        for (size_t lag = 1; lag <= maxLag; ++lag) {
            double v = 0;
            for (size_t i = 0; i < window; ++i) v += (x[s + i] - x[s + i + lag]) * (x[s + i] - x[s + i + lag]);
            d[lag] = v;
        }
        double running = 0;
        for (size_t lag = 1; lag <= maxLag; ++lag) {
            running += d[lag];
            if (lag < minLag || d[lag] * double(lag) >= 0.15 * running) continue;
            while (lag < maxLag && d[lag + 1] < d[lag]) ++lag;
            found.push_back(double(pcm.rate) / double(lag));
            break;
        }
    }
    if (found.empty()) return {};
    std::sort(found.begin(), found.end());
    return {found[found.size() / 2], double(found.size()) / double(energy.size())};
}

TEST_F(Sounds, PraiseIsSpokenInAYoungVoice) {
    // Festival's adult voice says these lines near 165-185 Hz; lifted, they sit between it and a
    // little girl's 250-300 Hz (espeak's robot voice sat at 330 Hz). Short exclamations, voiced for
    // a good part (a silent or noisy file has no pitch to find).
    for (int i = 0; i < sp::art::kPhraseCount; ++i) {
        const std::string file = sp::art::kPhrases[i].file;
        const sp::art::Pcm pcm = decode(file);
        const double seconds = double(pcm.frames()) / kRate;
        EXPECT_GT(seconds, 0.4) << file;
        EXPECT_LT(seconds, 2.5) << file;
        const Pitch p = pitchOf(pcm);
        EXPECT_GT(p.medianHz, 195) << file;
        EXPECT_LT(p.medianHz, 300) << file;
        EXPECT_GT(p.voicedShare, 0.2) << file;
    }
}

TEST_F(Sounds, MusicLoopsWithoutGapOrClick) {
    const sp::art::Pcm pcm = decode("bg_music.mp3");
    const int16_t* s = pcm.samples.data();
    const size_t frames = pcm.frames();
    ASSERT_GT(frames, size_t(kRate) * 10) << Mix_GetError();
    // The carol is a whole number of bars at 120 bpm: no encoder padding may be left over.
    const double bars = frames / (2.0 * kRate);
    EXPECT_NEAR(bars, std::round(bars), 0.002) << frames << " frames";
    const auto rms = [&](size_t from, size_t count) {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i)
            for (int c = 0; c < 2; ++c) sum += double(s[2 * i + c]) * s[2 * i + c];
        return std::sqrt(sum / (2.0 * count));
    };
    const size_t edge = kRate / 50;  // 20 ms
    const double head = rms(0, edge), tail = rms(frames - edge, edge);
    EXPECT_GT(head, 300) << "silent start: a gap at the seam";
    EXPECT_GT(tail, 300) << "silent end: a gap at the seam";
    EXPECT_LT(std::max(head, tail) / std::min(head, tail), 4.0);
    // The step across the seam is no bigger than the steps around it.
    double step = 0;
    for (size_t i = frames - 200; i + 1 < frames; ++i)
        for (int c = 0; c < 2; ++c) step = std::max(step, std::fabs(double(s[2 * (i + 1) + c]) - s[2 * i + c]));
    for (size_t i = 0; i < 200; ++i)
        for (int c = 0; c < 2; ++c) step = std::max(step, std::fabs(double(s[2 * (i + 1) + c]) - s[2 * i + c]));
    for (int c = 0; c < 2; ++c) {
        const double seam = std::fabs(double(s[c]) - s[2 * (frames - 1) + c]);
        EXPECT_LE(seam, 1.5 * step + 64) << "click at the seam, channel " << c;
    }
    // Over the seam the music keeps its level: the second that ends the loop, the one that starts
    // it, and the second played across the loop point sit within 3 LU of each other.
    const auto second = [&](size_t from) {  // one second from `from`, wrapping at the loop point
        sp::art::Pcm part{2, kRate, {}};
        for (size_t i = 0; i < size_t(kRate); ++i)
            for (size_t c = 0; c < 2; ++c) part.samples.push_back(s[2 * ((from + i) % frames) + c]);
        return sp::art::measureLoudness(part).lufs;
    };
    const double before = second(frames - kRate), across = second(frames - kRate / 2), after = second(0);
    EXPECT_NEAR(across, before, 3.0);
    EXPECT_NEAR(across, after, 3.0);
}

TEST(PraiseVoice, FestivalSpeaksAndEspeakOnlyWhereItIsMissing) {
    const std::string work = ::testing::TempDir() + "praise_voice_test";
    std::filesystem::create_directories(work);
    EXPECT_TRUE(sp::art::praiseVoice(work).festival) << "Festival and festvox-us-slt-hts are in tools/packages.txt";
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", work.c_str(), 1);  // a folder without festival in it
    ::testing::internal::CaptureStderr();
    const sp::art::PraiseVoice fallback = sp::art::praiseVoice(work);
    const std::string log = ::testing::internal::GetCapturedStderr();
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(fallback.festival);
    EXPECT_EQ(fallback.speakAll.rfind("espeak-ng ", 0), 0u) << fallback.speakAll;
    EXPECT_NE(log.find("espeak-ng instead"), std::string::npos) << log;
}

TEST(SoundReport, GivesEverySoundsLoudness) {
    std::ifstream f(resourcePath("sounds.txt"));
    ASSERT_TRUE(f) << "no sounds.txt";
    std::stringstream text;
    text << f.rdbuf();
    for (const ManifestEntry& e : readManifest()) {
        if (e.kind != "mp3") continue;
        const size_t at = text.str().find("\n" + e.name + "\t");
        ASSERT_NE(at, std::string::npos) << e.name;
        std::istringstream row(text.str().substr(at + e.name.size() + 2));
        double seconds = 0, lufs = 0;
        row >> seconds >> lufs;
        EXPECT_GT(seconds, 0) << e.name;
        EXPECT_NEAR(lufs, sp::art::soundLevel(e.name).lufs, sp::art::kLoudnessToleranceLu) << e.name;
    }
}

}  // namespace
