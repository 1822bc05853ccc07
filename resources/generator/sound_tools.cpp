// The --fold-loop and --encode steps of the sound chains.
#include "resources/generator/sound_tools.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "resources/generator/audio_loop.h"
#include "resources/generator/leveller.h"
#include "resources/generator/processes.h"
#include "resources/generator/sound_levels.h"

namespace sp::art {

namespace {
constexpr int kEncodeRounds = 3;
constexpr double kEncodeMarginDb = 0.1;  // how close to the target, and how far under the peak limit
// What lame's quantising usually takes away (0.4 to 0.5 LU at these bit rates): aimed over at
// first, so that most sounds need one round.
constexpr double kEncoderLossLu = 0.45;

bool readInput(const char* path, Pcm& pcm) {
    if (readWav(path, pcm)) return true;
    std::fprintf(stderr, "artgen: %s is not a 16-bit WAV\n", path);
    return false;
}

int foldLoopTool(int argc, char** argv) {
    if (argc != 5) return 2;
    Pcm pcm;
    if (!readInput(argv[2], pcm)) return 1;
    foldLoop(pcm, std::strtoul(argv[4], nullptr, 10));
    return writeWav(argv[3], pcm) ? 0 : 1;
}

// Mono effects and voice at 96 kbit/s, the stereo music at 128 kbit/s joint stereo. No tags and no
// ReplayGain analysis, so the bytes repeat; lame's gapless header keeps the exact length.
std::string encoder(const Signal& s) {
    return s.channels.size() == 1 ? "lame --quiet --noreplaygain -m m -b 96" : "lame --quiet --noreplaygain -m j -b 128";
}

// Levels IN to the target, encodes it to OUT and measures OUT decoded. The encoder's quantising
// takes a few tenths of an LU away and its filtering can lift a peak, so the level is corrected by
// what the decoded file shows, up to twice.
int encodeTool(int argc, char** argv) {
    const bool looped = argc == 6 && std::string(argv[5]) == "--loop";
    if (argc != 5 && !looped) return 2;
    const std::string in = argv[2], mp3 = argv[3];
    const double target = std::atof(argv[4]);
    Pcm pcm;
    if (!readInput(in.c_str(), pcm)) return 1;
    const Signal original = toSignal(pcm);
    const std::string levelled = in + ".level.wav", decoded = in + ".decoded.wav";
    double aim = target + kEncoderLossLu, ceiling = kLevellerCeilingDbtp;
    for (int round = 0; round < kEncodeRounds; ++round) {
        Signal s = original;
        const LevelResult r = levelSound(s, {aim, ceiling, looped});
        if (!r.ok) {
            std::fprintf(stderr, "artgen: %s is silent; no gain brings it to a loudness\n", in.c_str());
            return 1;
        }
        if (!writeWav(levelled, toPcm(s))) return 1;
        const std::string line = encoder(s) + " " + shellQuote(levelled) + " " + shellQuote(mp3) +
                                 " && lame --decode --quiet " + shellQuote(mp3) + " " + shellQuote(decoded);
        if (runAll({{line, in + ".lame.log"}}, 1)[0] != 0) {
            std::fprintf(stderr, "artgen: lame failed on %s (see %s.lame.log)\n", levelled.c_str(), in.c_str());
            return 1;
        }
        Pcm shipped;
        if (!readInput(decoded.c_str(), shipped)) return 1;
        const Loudness l = measureLoudness(shipped, looped);
        std::printf("round %d: gain %+.2f dB, limiter down to %.2f dB; encoded %.2f LUFS, true peak %.2f dBTP\n", round + 1,
                    r.gainDb, r.limitedDb, l.lufs, l.truePeakDb);
        const double peakOver = l.truePeakDb - (kTruePeakLimitDbtp - kEncodeMarginDb);
        if (std::fabs(target - l.lufs) <= kEncodeMarginDb && peakOver <= 0) return 0;
        aim += target - l.lufs;
        if (peakOver > 0) ceiling -= peakOver + kEncodeMarginDb;
    }
    return 0;  // the closest it came; the resource tests hold the file to the limits
}
}  // namespace

int runSoundTool(int argc, char** argv) {
    if (argc < 2) return -1;
    const std::string tool = argv[1];
    int code = -1;
    if (tool == "--fold-loop") code = foldLoopTool(argc, argv);
    if (tool == "--encode") code = encodeTool(argc, argv);
    if (code == 2)
        std::fprintf(stderr, "usage: artgen --fold-loop IN.wav OUT.wav FRAMES | --encode IN.wav OUT.mp3 LUFS [--loop]\n");
    return code;
}

}  // namespace sp::art
