// Decodes every MP3 of the catalog with lame and writes its loudness beside its target.
#include "resources/generator/sound_report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "resources/generator/loudness.h"
#include "resources/generator/processes.h"
#include "resources/generator/sound_levels.h"

namespace fs = std::filesystem;

namespace sp::art {

namespace {
std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
}  // namespace

// Decodes all the files in parallel first, then measures them one by one. A sound that fails gets
// its own line and turns the result false, but the report is still written with the others.
bool writeSoundReport(const Catalog& out, const std::string& name, int parallelJobs) {
    std::vector<std::string> files;
    for (const auto& e : out.entries())
        if (e.kind == "mp3") files.push_back(e.name);
    std::sort(files.begin(), files.end());
    const fs::path work = fs::path(out.dir()) / ".sound-report";
    // Clears what an interrupted run may have left, so that an old WAV cannot be measured in place
    // of a new one.
    fs::remove_all(work);
    fs::create_directories(work);
    std::vector<Command> decode;
    for (size_t i = 0; i < files.size(); ++i) {
        // The index names the scratch files and ties files[i], codes[i] and the WAV together, so
        // the order of files must not change from here on.
        const std::string wav = (work / (std::to_string(i) + ".wav")).string();
        decode.push_back({"lame --decode --quiet " + shellQuote(out.path(files[i])) + " " + shellQuote(wav),
                          (work / (std::to_string(i) + ".log")).string()});
    }
    const std::vector<int> codes = runAll(decode, parallelJobs);

    std::string text =
        "# Every sound as shipped, measured with an EBU R128 meter (mono heard on both speakers).\n"
        "# Targets: voice and effects " + fixed(kVoiceAndEffectsLufs, 0) + " LUFS, music " + fixed(kMusicLufs, 0) +
        " LUFS (each +-" + fixed(kLoudnessToleranceLu, 0) + " LU), true peak at most " + fixed(kTruePeakLimitDbtp, 0) +
        " dBTP.\n# A sound shorter than one 400 ms block, or played looped, is measured as a loop.\n"
        "# file\tseconds\tLUFS\tdBTP\ttarget LUFS\tmeasured\n";
    bool ok = true;
    // The two start crossed, so high >= low holds only once a voice or effect has been measured;
    // without one the spread line is left out.
    double low = 1000, high = -1000;
    for (size_t i = 0; i < files.size(); ++i) {
        Pcm pcm;
        if (codes[i] != 0 || !readWav((work / (std::to_string(i) + ".wav")).string(), pcm)) {
            std::fprintf(stderr, "artgen: cannot decode %s for the sound report\n", files[i].c_str());
            text += files[i] + "\tundecodable\n";
            ok = false;
            continue;
        }
        const SoundLevel target = soundLevel(files[i]);
        const Loudness l = measureLoudness(pcm, target.looped);
        // The exact comparison works because soundLevel() hands back this same constant. The music
        // stays out, as its target 4 LU lower would widen the spread.
        if (target.lufs == kVoiceAndEffectsLufs) {
            low = std::min(low, l.lufs);
            high = std::max(high, l.lufs);
        }
        // The last column takes l.looped, which the meter reports, rather than target.looped,
        // which is only what was asked for.
        text += files[i] + "\t" + fixed(double(pcm.frames()) / pcm.rate, 3) + "\t" + fixed(l.lufs, 1) + "\t" +
                fixed(l.truePeakDb, 1) + "\t" + fixed(target.lufs, 0) + "\t" + (l.looped ? "as a loop" : "once") + "\n";
    }
    if (high >= low) text += "# voice and effects spread over " + fixed(high - low, 1) + " LU\n";
    fs::remove_all(work);
    if (!writeTextFile(out.path(name), text)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", name.c_str());
        return false;
    }
    return ok;
}

}  // namespace sp::art
