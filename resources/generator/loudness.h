// Loudness of a sound as EBU R128 / ITU-R BS.1770 measure it: integrated loudness in LUFS (K-weighted,
// 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU below the ungated mean) and the true peak
// in dBTP (the highest value between the samples, found by 4x oversampling).
//
//   Pcm pcm;
//   readWav("its amazing.wav", pcm);
//   Loudness l = measureLoudness(pcm);             // l.lufs, l.truePeakDb
//   Loudness m = measureLoudness(music, true);     // a loop: measured around its seam
//
// Two house rules, so that the numbers mean what a child hears:
// - A mono file is measured as it is played, on both speakers (the mixer copies it to left and
//   right), i.e. 3 dB above the one-channel figure; stereo music and mono effects compare directly.
// - A sound is measured "looped" when it is played looped, and also when it is shorter than one
//   400 ms block (a tap, a click): R128 gives such a sound no integrated loudness at all, so it is
//   measured as if played over and over, which is its loudness while it sounds.
#pragma once

#include <cstddef>
#include <vector>

#include "resources/generator/audio_loop.h"

namespace sp::art {

constexpr double kSilentLufs = -70.0;  // what a silent (or all-gated) sound reports

struct Loudness {
    double lufs = kSilentLufs;
    double truePeakDb = -200.0;
    bool looped = false;  // measured as a loop (played looped, or shorter than one block)
};

// Planar float samples, full scale 1.0: what the meter and the leveller work on.
struct Signal {
    int rate = 0;
    std::vector<std::vector<float>> channels;
    size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

Signal toSignal(const Pcm& pcm);
Pcm toPcm(const Signal& signal);  // rounded to 16 bits, clipped at full scale

Loudness measureLoudness(const Signal& s, bool looped = false);
// Whether a sound is measured as a loop: played looped, or shorter than one 400 ms block.
bool measuredAsLoop(const Signal& s, bool looped);
// Only the integrated loudness (what measureLoudness(s, looped).lufs gives), without the peak search.
double integratedLoudness(const Signal& s, bool looped);
Loudness measureLoudness(const Pcm& pcm, bool looped = false);

double truePeakDb(const Signal& s, bool looped);
// For each frame, the highest magnitude on any channel at the frame or between it and its
// neighbours (4x oversampling, around the seam when `looped`): a gain that keeps this under a
// ceiling keeps the true peak there too. Exact within 12 dB of the true peak, an upper bound below.
std::vector<float> peakEnvelope(const Signal& s, bool looped);

double toDb(double linear);
double fromDb(double db);

}  // namespace sp::art
