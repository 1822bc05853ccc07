// Brings a sound to a loudness target under a true-peak ceiling: one overall gain, and where that
// gain would lift a peak over the ceiling, a look-ahead limiter turns the sound down smoothly around
// it (2 ms to go down, about 80 ms to come back), so no peak is clipped.
//
//   Signal s = toSignal(pcm);
//   LevelResult r = levelSound(s, {-16.0, -2.0, false});  // -16 LUFS, peaks at or below -2 dBTP
//   // r.loudness.lufs ~ -16, r.gainDb the overall gain, r.limitedDb the deepest cut (0 = none)
//
// A looped sound is treated around its seam: its gain is the same on both sides of the loop point.
#pragma once

#include "resources/generator/loudness.h"

namespace sp::art {

struct LevelTarget {
    double lufs = -16.0;
    double ceilingDbtp = -2.0;
    bool looped = false;
};

struct LevelResult {
    bool ok = false;  // false for a silent sound, which no gain can bring to a loudness
    Loudness loudness;
    double gainDb = 0;
    double limitedDb = 0;  // the deepest cut of the limiter, <= 0
};

LevelResult levelSound(Signal& s, const LevelTarget& target);

}  // namespace sp::art
