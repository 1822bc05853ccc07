// The mix of the game's sounds: one loudness for the voice and the effects, the music a few LU
// below it so that praise is heard over it, and a true-peak limit for all. The generator levels
// every sound to these figures, its report shows them, and the resource tests hold the shipped
// files to them.
//
//   SoundLevel l = soundLevel("bg_music.mp3");   // {-20 LUFS, looped}
//   SoundLevel e = soundLevel("wow.mp3");        // {-16 LUFS, played once}
#pragma once

#include <string>

namespace sp::art {

constexpr double kVoiceAndEffectsLufs = -16.0;
constexpr double kMusicLufs = -20.0;
constexpr double kLoudnessToleranceLu = 1.0;  // a shipped file may be this far from its target
constexpr double kTruePeakLimitDbtp = -1.0;   // no shipped file peaks above this
// The leveller aims lower than the limit: the MP3 encoder's filtering lifts some peaks a little.
constexpr double kLevellerCeilingDbtp = -2.0;

struct SoundLevel {
    double lufs;
    bool looped;  // the game plays it looped: measured and levelled around its seam
};

inline SoundLevel soundLevel(const std::string& file) {
    if (file == "bg_music.mp3") return {kMusicLufs, true};
    const bool looped = file == "Shower.mp3" || file == "HAIR DRYER.mp3";
    return {kVoiceAndEffectsLufs, looped};
}

}  // namespace sp::art
