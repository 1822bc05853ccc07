// Files in a photo's place that the final view must refuse before reading them, beside one real
// photo, for the drawn and the headless texture providers alike.
//
//   for (const auto& p : sptest::writeHostilePictures(dir)) ... Sprite::createFromWrittenFile(p.path) ...
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/png_io.h"
#include "engine/storage/files.h"

namespace sptest {

struct HostilePicture {
    std::string name;
    std::string path;
    std::string refusal;  // what the log line gives as the reason; "" for the photo that is shown
};

// A PNG signature and header chunk claiming `width` × `height`, and nothing after them.
inline std::string pngHeaderOnly(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    bytes += std::string("\x08\x06\0\0\0", 5);  // 8 bits, RGBA, no interlace
    return bytes + std::string(4, '\0');       // a CRC nobody gets to read
}

inline std::vector<HostilePicture> writeHostilePictures(const std::string& dir) {
    std::vector<uint8_t> photo;
    std::string why;
    sp::encodePng(sp::Image(8, 8), photo, why);
    const std::string photoBytes(photo.begin(), photo.end());
    std::vector<HostilePicture> pictures = {
        {"a photo", dir + "Room_Photo_1.png", ""},
        {"a 1 GiB file", dir + "Tree_Photo_1.png", "a file of 1073741824 bytes for 8 x 8 pixels"},
        {"too wide to show", dir + "Dress_Photo_1.png", "unsupported size 4097 x 16"},
        {"8192 square", dir + "square.png", "unsupported size 8192 x 8192"},
        {"not a PNG", dir + "text.png", "not a PNG file"},
    };
    sp::Files::writeFileAtomic(pictures[0].path, photoBytes);
    // The real photo's bytes, then sparse zeros to 1 GiB: no disk is used, yet reading it all
    // would take a gigabyte of memory.
    sp::Files::writeFileAtomic(pictures[1].path, photoBytes);
    const int fd = ::open(pictures[1].path.c_str(), O_WRONLY);
    if (fd >= 0) {
        if (::ftruncate(fd, off_t(1) << 30) != 0) pictures[1].refusal = "(sparse file not made)";
        ::close(fd);
    }
    sp::Files::writeFileAtomic(pictures[2].path, pngHeaderOnly(4097, 16));
    sp::Files::writeFileAtomic(pictures[3].path, pngHeaderOnly(8192, 8192));
    sp::Files::writeFileAtomic(pictures[4].path, "isMusicOn=true\n");
    return pictures;
}

}  // namespace sptest
