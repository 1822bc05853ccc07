// The spoken praise: the texts behind the praise files, and the voice that speaks them. Festival's
// HTS voice cmu_us_slt_arctic_hts (a natural female voice) is lifted by sox toward a young girl's;
// where Festival or that voice is missing, espeak-ng speaks instead, with a log line.
//
//   PraiseVoice v = praiseVoice(workDir);     // logs once when it falls back to espeak-ng
//   runAll({{v.speakAll, log}}, 1);           // writes v.rawWav(i) for every kPhrases[i]
//   "sox -R " + v.rawWav(i) + " -r 44100 -c 1 lifted.wav " + v.lift
#pragma once

#include <string>

namespace sp::art {

struct Phrase {
    const char* file;
    const char* words;
};
extern const Phrase kPhrases[];
extern const int kPhraseCount;

struct PraiseVoice {
    bool festival = false;
    std::string speakAll;  // one shell command that speaks every phrase into its raw WAV
    std::string lift;      // sox effects from the raw WAV to the game's voice
    std::string workDir;
    std::string rawWav(int phrase) const;
};

PraiseVoice praiseVoice(const std::string& workDir);

}  // namespace sp::art
