// The game's sounds: effects synthesised with sox, jingles and the looping carol rendered from our
// own MIDI with fluidsynth, spoken praise from espeak-ng; all encoded to MP3 by lame. Every tool
// runs with fixed options (sox -R, lame without tags) so the bytes are the same on every run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/generator/art.h"
#include "resources/generator/midi.h"
#include "resources/generator/processes.h"

namespace fs = std::filesystem;

namespace sp::art {

namespace {
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// One rate for the whole set: fluidsynth renders at it, sox resamples the speech to it, and the
// carol's loop length is counted in frames of it, so the renderer and the frame count must go on
// sharing this value.
constexpr int kRate = 44100;
// The front half of a shell command; the input and output paths follow it. This one encodes mono,
// while the music line below encodes joint stereo at a higher bit rate.
constexpr const char* kEffectMp3 = "lame --quiet --noreplaygain -m m -b 96";
constexpr const char* kMusicMp3 = "lame --quiet --noreplaygain -m j -b 128";
// A bright, young voice: espeak's f4 variant, quick and high, lifted further by sox.
constexpr const char* kVoice = "espeak-ng -v en-us+f4 -s 155 -p 85 -a 160";
constexpr const char* kVoiceLift = "pitch 320 treble +4 gain -n -1 pad 0.03 0.08";

// The arguments go into the shell line unquoted, so they may hold only plain words and numbers. In
// the 2.4 s loops a 5 Hz tremolo makes 12 cycles, a 30 Hz one 72 and the 190 Hz hum 456; a new
// rate or length must keep such whole numbers.
struct Synth {
    const char* file;
    const char* soxArgs;  // after "sox -R -n -r 44100 -c 1 out.wav"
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

// The words pass through shellQuote, which is why a phrase may hold an apostrophe or an
// exclamation mark.
struct Phrase {
    const char* file;
    const char* words;
};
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

// Linux only: the link names the running binary, which lets a shell command start this same
// program again. read_symlink throws if the link cannot be read.
std::string selfPath() { return fs::read_symlink("/proc/self/exe").string(); }
}  // namespace

// Builds the command lines first, runs them together through runAll, then checks the results by
// index: cmds, files and the exit codes must stay in the same order.
bool makeSounds(Catalog& out, int parallelJobs) {
    const fs::path work = fs::path(out.dir()) / ".sound-work";
    fs::remove_all(work);
    fs::create_directories(work);
    std::vector<Command> cmds;
    std::vector<std::string> files;
    int id = 0;
    // The caller's tmp() arguments are evaluated before this body raises id, so the temporary
    // files and the log of one sound carry the same number.
    const auto add = [&](const std::string& file, const std::string& line) {
        cmds.push_back({line, (work / (std::to_string(id) + ".log")).string()});
        files.push_back(file);
        ++id;
    };
    // The result is already quoted for the shell and must not be quoted again.
    const auto tmp = [&](const std::string& suffix) { return shellQuote((work / (std::to_string(id) + suffix)).string()); };
    const auto dest = [&](const std::string& file) { return shellQuote(out.path(file)); };
    const std::string rate = std::to_string(kRate);

    // The carol first: its chain (render, fold, encode) is the longest.
    {
        const Score carol = jingleBells();
        const std::string mid = (work / "carol.mid").string();
        writeMidi(carol, mid);
        // Beats * 60 / bpm gives seconds, times the rate gives frames: 64 beats at 120 bpm would
        // be 32 s, or 1411200 frames. The cast drops any fraction.
        const long loopFrames = long(carol.loopBeats() * 60 / carol.bpm() * kRate);
        // The steps are joined with &&, so a failed one stops the chain and its status becomes the
        // status of the sound.
        add("bg_music.mp3", "fluidsynth -ni -q -g 0.5 -r " + rate + " -F " + tmp(".wav") + " " + kSoundFont + " " +
                                shellQuote(mid) + " && " + shellQuote(selfPath()) + " --fold-loop " + tmp(".wav") + " " +
                                tmp("_loop.wav") + " " + std::to_string(loopFrames) + " && sox -R " + tmp("_loop.wav") +
                                " " + tmp("_level.wav") + " gain -n -1 && " + kMusicMp3 + " " + tmp("_level.wav") + " " +
                                dest("bg_music.mp3"));
    }
    for (const Jingle& j : kJingles) {
        const std::string mid = (work / (std::to_string(id) + ".mid")).string();
        const Score score = j.score();
        writeMidi(score, mid);
        const std::string length = std::to_string(score.seconds());
        // The length serves twice: trim cuts the synthesizer's tail there, and the 0.3 s fade-out
        // ends there. A score of 2 s is cut at 2 s and begins to fade at 1.7 s. "remix -" mixes
        // the channels down to one for the mono encoder.
        add(j.file, "fluidsynth -ni -q -g 0.5 -r " + rate + " -F " + tmp("_raw.wav") + " " + kSoundFont + " " +
                        shellQuote(mid) + " && sox -R " + tmp("_raw.wav") + " " + tmp(".wav") + " remix - trim 0 " +
                        length + " fade q 0.002 " + length + " 0.3 gain -n -2 && " + kEffectMp3 + " " + tmp(".wav") +
                        " " + dest(j.file));
    }
    for (const Phrase& p : kPhrases) {
        add(p.file, std::string(kVoice) + " -w " + tmp("_raw.wav") + " " + shellQuote(p.words) + " && sox -R " +
                        tmp("_raw.wav") + " -r " + rate + " -c 1 " + tmp(".wav") + " " + kVoiceLift + " && " +
                        kEffectMp3 + " " + tmp(".wav") + " " + dest(p.file));
    }
    for (const Synth& s : kSynths) {
        add(s.file, "sox -R -n -r " + rate + " -c 1 " + tmp(".wav") + " " + s.soxArgs + " && " + kEffectMp3 + " " +
                        tmp(".wav") + " " + dest(s.file));
    }

    const std::vector<int> codes = runAll(cmds, parallelJobs);
    bool ok = true;
    for (size_t i = 0; i < codes.size(); ++i) {
        // A zero status is not enough; the MP3 must also exist before it is recorded in the
        // catalog.
        if (codes[i] == 0 && fs::exists(out.path(files[i]))) {
            out.record(files[i], "mp3");
            continue;
        }
        ok = false;
        std::fprintf(stderr, "artgen: sound %s failed (status %d), see:\n", files[i].c_str(), codes[i]);
        std::FILE* log = std::fopen(cmds[i].log.c_str(), "r");
        // A log that could not be opened ends the loop at once, and the failure is still reported
        // by the line above.
        for (int c; log && (c = std::fgetc(log)) != EOF;) std::fputc(c, stderr);
        if (log) std::fclose(log);
    }
    // After a failure the logs and half-made WAV files stay for inspection; the next run clears
    // them at its start.
    if (ok) fs::remove_all(work);
    return ok;
}

}  // namespace sp::art
