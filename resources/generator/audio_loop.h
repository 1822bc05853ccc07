// Seamless loops from a rendered piece: the release tail past the loop length is mixed back onto
// the start, so playing the result over and over sounds like the piece played without end.
//
//   Pcm pcm;
//   if (readWav("render.wav", pcm)) {
//       foldLoop(pcm, 64 * 44100);              // keep 64 s, tail added onto the head
//       writeWav("loop.wav", pcm);
//   }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sp::art {

struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

bool readWav(const std::string& path, Pcm& pcm);  // 16-bit PCM only
bool writeWav(const std::string& path, const Pcm& pcm);
void foldLoop(Pcm& pcm, size_t loopFrames);

}  // namespace sp::art
