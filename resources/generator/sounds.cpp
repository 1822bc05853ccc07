// The game's sounds: effects synthesised with sox, jingles and the looping carol rendered from our
// own MIDI with fluidsynth, spoken praise from Festival (praise_voice.h); each levelled to its
// loudness (sound_levels.h) and encoded to MP3 by lame. Every tool runs with fixed options (sox -R,
// lame without tags) so the bytes are the same on every run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/generator/art.h"
#include "resources/generator/midi.h"
#include "resources/generator/praise_voice.h"
#include "resources/generator/processes.h"
#include "resources/generator/sound_levels.h"

namespace fs = std::filesystem;

namespace sp::art {

namespace {
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 44100;

struct Synth {
    const char* file;
    const char* soxArgs;  // after "sox -R -n -r 44100 -c 1 -b 16 out.wav"
};
// Short effects. The looped ones are steady, and their hum and tremolo complete whole cycles in
// 2.4 s, so the seam cannot be heard.
const Synth kSynths[] = {
    {"tap button.mp3", "synth 0.11 sine 1500-620 fade q 0.003 0.11 0.08 gain -n -4"},
    {"Button_Click.mp3", "synth 0.06 sine 2400-1200 synth 0.06 pinknoise mix fade q 0.001 0.06 0.05 gain -n -5"},
    {"color tap.mp3", "synth 0.13 sine 320-1250 fade q 0.004 0.13 0.06 tremolo 40 30 gain -n -4"},
    {"select.mp3", "synth 0.2 sine 660-990 synth 0.2 sine mix 1320-1980 fade q 0.005 0.2 0.12 gain -n -4"},
    {"soap rub.mp3",
     "synth 0.45 brownnoise synth 0.45 pinknoise mix sinc 250-1800 tremolo 13 85 fade q 0.05 0.45 0.15 gain -n -6"},
    {"Shower.mp3", "synth 2.4 whitenoise synth 2.4 pinknoise mix sinc 700-7000 tremolo 5 12 gain -n -8"},
    {"HAIR DRYER.mp3",
     "synth 2.4 brownnoise synth 2.4 sine mix 190 synth 2.4 sine mix 380 sinc -3000 tremolo 30 8 gain -n -7"},
};

// Holds a function rather than a finished score, so the score is composed when makeSounds()
// reaches the row.
struct Jingle {
    const char* file;
    Score (*score)();
};
const Jingle kJingles[] = {{"title.mp3", titleJingle},
                           {"level_Btn.mp3", levelChime},
                           {"success_particle_2.mp3", sparkleRun},
                           {"Full_Parical.mp3", fanfare}};

std::string selfPath() { return fs::read_symlink("/proc/self/exe").string(); }

// The chain's last step: from a WAV to the levelled MP3 of `file`.
std::string encodeStep(const std::string& wav, const std::string& mp3, const std::string& file) {
    const SoundLevel level = soundLevel(file);
    return shellQuote(selfPath()) + " --encode " + wav + " " + mp3 + " " + std::to_string(level.lufs) +
           (level.looped ? " --loop" : "");
}

// Runs the commands and records the sound each one made; logs each failure with its log file.
bool runAndRecord(Catalog& out, const std::vector<Command>& cmds, const std::vector<std::string>& files, int jobs) {
    const std::vector<int> codes = runAll(cmds, jobs);
    bool ok = true;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == 0 && (files[i].empty() || fs::exists(out.path(files[i])))) {
            if (!files[i].empty()) out.record(files[i], "mp3");
            continue;
        }
        ok = false;
        std::fprintf(stderr, "artgen: %s failed (status %d), see:\n",
                     files[i].empty() ? "the praise voice" : ("sound " + files[i]).c_str(), codes[i]);
        std::FILE* log = std::fopen(cmds[i].log.c_str(), "r");
        for (int c; log && (c = std::fgetc(log)) != EOF;) std::fputc(c, stderr);
        if (log) std::fclose(log);
    }
    return ok;
}
}  // namespace

bool makeSounds(Catalog& out, int parallelJobs) {
    const fs::path work = fs::path(out.dir()) / ".sound-work";
    fs::remove_all(work);
    fs::create_directories(work);
    // Two rounds: the praise lines are lifted and levelled once the voice has spoken them all.
    std::vector<Command> cmds, lifts;
    std::vector<std::string> files, liftFiles;
    int id = 0;
    const auto add = [&](const std::string& file, const std::string& line, bool second = false) {
        (second ? lifts : cmds).push_back({line, (work / (std::to_string(id) + ".log")).string()});
        (second ? liftFiles : files).push_back(file);
        ++id;
    };
    const auto tmp = [&](const std::string& suffix) { return shellQuote((work / (std::to_string(id) + suffix)).string()); };
    const auto dest = [&](const std::string& file) { return shellQuote(out.path(file)); };
    const auto encoded = [&](const std::string& file) { return encodeStep(tmp(".wav"), dest(file), file); };
    const std::string rate = std::to_string(kRate);

    // The carol first: its chain (render, fold, level, encode) is the longest.
    {
        const Score carol = jingleBells();
        const std::string mid = (work / "carol.mid").string();
        writeMidi(carol, mid);
        const long loopFrames = long(carol.loopBeats() * 60 / carol.bpm() * kRate);
        add("bg_music.mp3", "fluidsynth -ni -q -g 0.5 -r " + rate + " -F " + tmp("_raw.wav") + " " + kSoundFont + " " +
                                shellQuote(mid) + " && " + shellQuote(selfPath()) + " --fold-loop " + tmp("_raw.wav") +
                                " " + tmp(".wav") + " " + std::to_string(loopFrames) + " && " + encoded("bg_music.mp3"));
    }
    const PraiseVoice voice = praiseVoice(work.string());
    add("", voice.speakAll);
    for (const Jingle& j : kJingles) {
        const std::string mid = (work / (std::to_string(id) + ".mid")).string();
        const Score score = j.score();
        writeMidi(score, mid);
        const std::string length = std::to_string(score.seconds());
        add(j.file, "fluidsynth -ni -q -g 0.5 -r " + rate + " -F " + tmp("_raw.wav") + " " + kSoundFont + " " +
                        shellQuote(mid) + " && sox -R " + tmp("_raw.wav") + " " + tmp(".wav") + " remix - trim 0 " +
                        length + " fade q 0.002 " + length + " 0.3 gain -n -2 && " + encoded(j.file));
    }
    for (const Synth& s : kSynths) {
        add(s.file, "sox -R -n -r " + rate + " -c 1 -b 16 " + tmp(".wav") + " " + s.soxArgs + " && " + encoded(s.file));
    }
    for (int i = 0; i < kPhraseCount; ++i) {
        const std::string file = kPhrases[i].file;
        add(file,
            "sox -R " + shellQuote(voice.rawWav(i)) + " -r " + rate + " -c 1 " + tmp(".wav") + " " + voice.lift +
                " && " + encoded(file),
            true);
    }

    bool ok = runAndRecord(out, cmds, files, parallelJobs);
    ok = runAndRecord(out, lifts, liftFiles, parallelJobs) && ok;
    if (ok) fs::remove_all(work);
    return ok;
}

}  // namespace sp::art
