// The loudness meter against the reference signals of EBU Tech 3341 (tones whose loudness is known,
// gating by level, inter-sample peaks), our two house rules (mono on both speakers, short sounds
// measured as loops), and the leveller: loudness on target, peaks under the ceiling, loops without a
// step in gain at their seam.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "resources/generator/leveller.h"
#include "resources/generator/loudness.h"

namespace {

using sp::art::fromDb;
using sp::art::Signal;

constexpr int kRate = 48000;  // the rate of the EBU test signals
constexpr double kPi = 3.14159265358979323846;

// Appends `seconds` of a sine at `dbfs` peak to every channel of `s`.
void addTone(Signal& s, double seconds, double dbfs, double hz = 997.0, double phase = 0.0) {
    const size_t start = s.frames(), n = size_t(std::lround(seconds * s.rate));
    for (auto& ch : s.channels)
        for (size_t i = 0; i < n; ++i)
            ch.push_back(float(fromDb(dbfs) * std::sin(2 * kPi * hz * double(start + i) / s.rate + phase)));
}

Signal blank(int channels, int rate = kRate) {
    Signal s;
    s.rate = rate;
    s.channels.resize(size_t(channels));
    return s;
}

TEST(LoudnessMeter, ReadsTheReferenceTonesAndGates) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> parts;  // seconds, dBFS of a stereo 997 Hz sine
        double lufs;
    };
    const Case cases[] = {
        {"-23 dBFS tone", {{20, -23}}, -23.0},
        {"-33 dBFS tone", {{20, -33}}, -33.0},
        // The quiet parts fall under the relative gate (10 LU below the ungated mean).
        {"-36/-23/-36 dBFS", {{4, -36}, {24, -23}, {4, -36}}, -23.0},
        // ... and the -72 dBFS parts under the absolute gate at -70 LUFS.
        {"-72/-36/-23/-36/-72 dBFS", {{4, -72}, {4, -36}, {24, -23}, {4, -36}, {4, -72}}, -23.0},
    };
    for (const Case& c : cases) {
        Signal s = blank(2);
        for (const auto& [seconds, dbfs] : c.parts) addTone(s, seconds, dbfs);
        EXPECT_NEAR(sp::art::measureLoudness(s).lufs, c.lufs, 0.1) << c.what;
    }
}

TEST(LoudnessMeter, HearsMonoOnBothSpeakers) {
    Signal mono = blank(1), stereo = blank(2);
    addTone(mono, 5, -23);
    addTone(stereo, 5, -23);
    EXPECT_NEAR(sp::art::measureLoudness(mono).lufs, sp::art::measureLoudness(stereo).lufs, 0.01);
}

TEST(LoudnessMeter, MeasuresShortSoundsAsLoops) {
    // R128 has no block to measure a tap in; looped, a 0.1 s tone reads as the tone does.
    for (double seconds : {0.06, 0.1, 0.25}) {
        Signal s = blank(2);
        addTone(s, seconds, -23);
        const sp::art::Loudness l = sp::art::measureLoudness(s);
        EXPECT_TRUE(l.looped) << seconds;
        EXPECT_NEAR(l.lufs, -23.0, 0.15) << seconds;
    }
    Signal longer = blank(2);
    addTone(longer, 1.0, -23);
    EXPECT_FALSE(sp::art::measureLoudness(longer).looped);
    EXPECT_EQ(sp::art::measureLoudness(blank(2)).lufs, sp::art::kSilentLufs);
    Signal silent = blank(1);
    silent.channels[0].assign(kRate, 0.0f);
    EXPECT_EQ(sp::art::measureLoudness(silent).lufs, sp::art::kSilentLufs);
}

TEST(LoudnessMeter, FindsPeaksBetweenSamples) {
    // A sine at a quarter of the rate, 45 degrees off the samples: every sample lies at 0.707 of
    // the wave's crest, which the true peak must find (EBU Tech 3341 allows -0.4 to +0.2 dB).
    Signal quarter = blank(1);
    addTone(quarter, 1, -6.02, kRate / 4.0, kPi / 4);
    EXPECT_NEAR(sp::art::measureLoudness(quarter).truePeakDb, -6.02, 0.2);
    Signal tone = blank(2);
    addTone(tone, 1, -6.02);
    EXPECT_NEAR(sp::art::measureLoudness(tone).truePeakDb, -6.02, 0.05);
}

// A quiet tone with sharp clicks: far more peak than loudness, so levelling it to -16 LUFS needs
// the limiter.
Signal clicks(double seconds) {
    Signal s = blank(1, 44100);
    addTone(s, seconds, -40, 440);
    for (size_t i = 0; i < s.frames(); i += 4410)
        for (size_t k = 0; k < 40 && i + k < s.frames(); ++k) s.channels[0][i + k] += float(0.6 * std::sin(k * 0.7));
    return s;
}

TEST(Leveller, ReachesTheTargetUnderTheCeiling) {
    struct Case {
        const char* what;
        Signal signal;
        bool limits;
    };
    Signal tone = blank(2, 44100);
    addTone(tone, 2, -30);
    Case cases[] = {{"steady tone", tone, false}, {"clicks", clicks(2.0), true}, {"short clicks", clicks(0.2), true}};
    for (Case& c : cases) {
        const sp::art::LevelResult r = sp::art::levelSound(c.signal, {-16.0, -2.0, false});
        ASSERT_TRUE(r.ok) << c.what;
        const sp::art::Loudness after = sp::art::measureLoudness(c.signal);
        EXPECT_NEAR(after.lufs, -16.0, 0.05) << c.what;
        EXPECT_LE(after.truePeakDb, -2.0 + 0.05) << c.what;
        EXPECT_NEAR(after.lufs, r.loudness.lufs, 0.01) << c.what;
        EXPECT_EQ(r.limitedDb < 0, c.limits) << c.what;
    }
    Signal silent = blank(1, 44100);
    silent.channels[0].assign(44100, 0.0f);
    EXPECT_FALSE(sp::art::levelSound(silent, {-16.0, -2.0, false}).ok);
}

TEST(Leveller, GivesALoopTheSameGainOnBothSidesOfItsSeam) {
    // A click just before the loop point: played looped, the limiter's cut must already be under
    // way after the seam, as it is before it, or the loop would jump in level there.
    Signal s = blank(1, 44100);
    addTone(s, 1.0, -30, 441);  // 441 Hz: whole cycles in one second, so the tone itself is seamless
    const size_t n = s.frames();
    for (size_t k = 0; k < 30; ++k) s.channels[0][n - 30 + k] += float(0.8 * std::sin(k * 0.5));
    const Signal before = s;
    sp::art::levelSound(s, {-16.0, -2.0, true});
    // The gain is the ratio of levelled to original samples; on a plain sound the start would keep
    // the full gain while the end is cut hard.
    const auto gainAt = [&](size_t i) { return s.channels[0][i] / before.channels[0][i]; };
    EXPECT_LT(gainAt(n - 2), 0.5 * fromDb(-16.0 - sp::art::measureLoudness(before, true).lufs));
    EXPECT_NEAR(gainAt(2), gainAt(n - 2), 0.02 * gainAt(n - 2));
    EXPECT_LE(sp::art::measureLoudness(s, true).truePeakDb, -2.0 + 0.05);
}

}  // namespace
