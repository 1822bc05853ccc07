// 16-bit WAV reading and writing, and the tail fold that makes a seamless loop.
#include "resources/generator/audio_loop.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace sp::art {

namespace {
// Reads 16-bit PCM WAV files into interleaved samples, writes them back behind a 44-byte header,
// and folds the samples past a loop's end onto its start. The helpers handle header integers byte
// by byte in little-endian order, whatever the host's own order.
uint32_t le32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 | uint32_t(uint8_t(p[3])) << 24;
}
uint16_t le16(const char* p) { return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8); }
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff);
}
void put16(std::string& s, uint16_t v) {
    s += char(v & 0xff);
    s += char(v >> 8);
}
}  // namespace

bool readWav(const std::string& path, Pcm& pcm) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so tellg() is the file size. A file that cannot be opened
    // leaves the string empty and fails the length check below.
    std::string data(f ? size_t(f.tellg()) : 0, '\0');
    f.seekg(0);
    f.read(data.data(), std::streamsize(data.size()));
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) return false;
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= data.size()) {
        const std::string id = data.substr(pos, 4);
        const size_t size = le32(data.data() + pos + 4);
        const size_t body = pos + 8;
        if (id == "fmt " && size >= 16) {
            if (le16(data.data() + body) != 1 || le16(data.data() + body + 14) != 16) return false;
            pcm.channels = le16(data.data() + body + 2);
            pcm.rate = int(le32(data.data() + body + 4));
            // A data chunk counts only after a usable format chunk; one that comes earlier is
            // skipped.
            haveFormat = pcm.channels > 0;
        } else if (id == "data" && haveFormat) {
            // Clipped to the bytes present and rounded down to whole samples: a size of 1001 gives
            // 1000 bytes, 500 samples.
            const size_t bytes = std::min(size, data.size() - body) & ~size_t(1);
            pcm.samples.resize(bytes / 2);
            std::memcpy(pcm.samples.data(), data.data() + body, bytes);
            return true;
        }
        // Chunks are padded to even length, so a body of 5 bytes advances by 6.
        pos = body + size + (size & 1);
    }
    return false;
}

bool writeWav(const std::string& path, const Pcm& pcm) {
    const uint32_t bytes = uint32_t(pcm.samples.size() * 2);
    std::string h = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(h, 36 + bytes);
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, 1);
    put16(h, uint16_t(pcm.channels));
    put32(h, uint32_t(pcm.rate));
    put32(h, uint32_t(pcm.rate * pcm.channels * 2));
    put16(h, uint16_t(pcm.channels * 2));
    put16(h, 16);
    h += "data";
    put32(h, bytes);
    std::ofstream f(path, std::ios::binary);
    f << h;
    f.write(reinterpret_cast<const char*>(pcm.samples.data()), std::streamsize(bytes));
    return bool(f);
}

void foldLoop(Pcm& pcm, size_t loopFrames) {
    const size_t ch = size_t(pcm.channels);
    const size_t total = pcm.frames();
    // Nothing to fold: zero empties the samples, and a loop as long as the piece or longer keeps
    // every frame. Returning here also keeps the modulo below from dividing by zero.
    if (loopFrames == 0 || loopFrames >= total) {
        pcm.samples.resize(std::min(total, loopFrames) * ch);
        return;
    }
    // The tail may be longer than one loop in principle; fold every lap of it.
    for (size_t i = loopFrames * ch; i < total * ch; ++i) {
        // Wrapping by whole frames keeps channels apart: in stereo with a 4-frame loop, sample 9
        // lands on 1, still the second channel.
        const size_t target = i % (loopFrames * ch);
        // Summed as int, then clamped, so 30000 + 10000 saturates at 32767 instead of wrapping
        // negative.
        const int v = pcm.samples[target] + pcm.samples[i];
        pcm.samples[target] = int16_t(std::clamp(v, -32768, 32767));
    }
    pcm.samples.resize(loopFrames * ch);
}

}  // namespace sp::art
