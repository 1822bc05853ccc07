// Festival (or espeak-ng) commands for the praise lines.
#include "resources/generator/praise_voice.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "resources/generator/catalog.h"
#include "resources/generator/processes.h"

namespace fs = std::filesystem;

namespace sp::art {

const Phrase kPhrases[] = {
    {"appritation_1.mp3", "Great job!"},         {"appritation_2.mp3", "Wow!"},
    {"appritation_3.mp3", "Awesome!"},           {"appritation_4.mp3", "So pretty!"},
    {"appritation_5.mp3", "Well done!"},         {"appritation_6.mp3", "Super!"},
    {"appritation_7.mp3", "Fantastic!"},         {"appritation_8.mp3", "Beautiful!"},
    {"appritation_9.mp3", "Yay! You did it!"},   {"appritation_10.mp3", "Perfect!"},
    {"i look so doffrents.mp3", "I look so different!"},
    {"its amazing.mp3", "It's amazing!"},
    {"its beautiful.mp3", "It's beautiful!"},
    {"its much better now.mp3", "It's much better now!"},
    {"wow.mp3", "Wow!"},
};
const int kPhraseCount = int(sizeof kPhrases / sizeof kPhrases[0]);

namespace {
constexpr const char* kFestivalVoice = "cmu_us_slt_arctic_hts";
constexpr const char* kFestivalVoiceDir = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts";
// Festival's lines come with about 0.2 s of silence on each side: trimmed (at -55 dB, below the
// softest consonant), so the praise follows the sparkle at once. The voice is lifted 4.5 semitones,
// pitch and formants together, as from a shorter, younger vocal tract: the adult voice says these
// lines near 165-185 Hz, the lifted one near 200-240 Hz, bright but short of a cartoon squeak. It
// is slowed by 6 % without a change of pitch, the unhurried pace one speaks to a small child with.
// The high pass takes the vocoder's rumble.
constexpr const char* kFestivalLift =
    "silence 1 0.005 -55d reverse silence 1 0.005 -55d reverse highpass 80 pitch 450 tempo -s 0.94 gain -n -1 "
    "pad 0.03 0.1";
// espeak's f4 variant, quick and high, lifted further by sox; it has no random breath noise, so
// it repeats byte for byte.
constexpr const char* kEspeak = "espeak-ng -v en-us+f4 -s 155 -p 85 -a 160";
constexpr const char* kEspeakLift = "pitch 320 treble +4 gain -n -1 pad 0.03 0.08";

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start && fs::exists(fs::path(dirs.substr(start, end - start)) / program)) return true;
        start = end + 1;
    }
    return false;
}

// A Scheme string literal.
std::string schemeString(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}
}  // namespace

std::string PraiseVoice::rawWav(int phrase) const {
    return (fs::path(workDir) / ("voice_" + std::to_string(phrase) + ".wav")).string();
}

PraiseVoice praiseVoice(const std::string& workDir) {
    PraiseVoice v;
    v.workDir = workDir;
    v.festival = onPath("festival") && fs::is_directory(kFestivalVoiceDir);
    if (v.festival) {
        // One Festival process for every line: loading the voice takes most of its time.
        std::string script = "(voice_" + std::string(kFestivalVoice) + ")\n";
        for (int i = 0; i < kPhraseCount; ++i)
            script += "(utt.save.wave (utt.synth (Utterance Text " + schemeString(kPhrases[i].words) + ")) " +
                      schemeString(v.rawWav(i)) + " 'riff)\n";
        const std::string scriptPath = (fs::path(workDir) / "voice.scm").string();
        writeTextFile(scriptPath, script);
        v.speakAll = "festival -b " + shellQuote(scriptPath);
        v.lift = kFestivalLift;
        return v;
    }
    std::fprintf(stderr,
                 "artgen: Festival or its voice %s is missing (Debian packages festival, festvox-us-slt-hts); "
                 "the praise is spoken by espeak-ng instead\n",
                 kFestivalVoice);
    for (int i = 0; i < kPhraseCount; ++i)
        v.speakAll += std::string(i ? " && " : "") + kEspeak + " -w " + shellQuote(v.rawWav(i)) + " " +
                      shellQuote(kPhrases[i].words);
    v.lift = kEspeakLift;
    return v;
}

}  // namespace sp::art
