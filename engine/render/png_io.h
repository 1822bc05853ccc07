// Reading and writing PNG files with libpng. Failures return false with a reason, never throw.
//
//   sp::Image img;  std::string why;
//   if (!sp::decodePng(bytes.data(), bytes.size(), img, why)) sp::log("bad image: %s", why.c_str());
//   sp::loadPngFile("/res/Play.png", img, why);     // any PNG colour type becomes RGBA8
//   sp::loadPngFile(photoPath, img, why, sp::kMaxWrittenPictureSide);   // refused before reading if larger
//   sp::PngFileInfo info;  sp::readPngInfo(path, info, why);              // header only: sides, file size
//   sp::writePngFile("/data/Saved_Image.png", img, why);  // a temporary file, then renamed over
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace sp {

// Larger images are refused before allocating: no texture of ours is anywhere near this.
constexpr uint32_t kMaxPngSide = 8192;
// Pictures the game wrote and shows again (photos): they are taken at the size of a scene's
// background, and a side past this is far beyond anything a screen shows of them, while costing
// 64 MiB and more of memory a picture.
constexpr uint32_t kMaxWrittenPictureSide = 4096;

// What a PNG file's header says, and the file's size in bytes.
struct PngFileInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    uint64_t fileBytes = 0;
};

// Reads the signature and the header chunk only; false with a reason when `path` holds no PNG.
bool readPngInfo(const std::string& path, PngFileInfo& info, std::string& error);
// Whether an image of these sides fits `maxSide` and its file is no larger than such an image can
// take (stored uncompressed at 16 bits a channel, with room for its other chunks); why not.
bool pngFits(const PngFileInfo& info, uint32_t maxSide, std::string& error);

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error);
// Checks the header and the file's size (pngFits) before reading any pixel, then streams the file:
// an 8 GiB file or a 30000² header costs a few bytes of reading, not the memory it claims.
bool loadPngFile(const std::string& path, Image& out, std::string& error, uint32_t maxSide = kMaxPngSide);
bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error);
// Replaces `path` only once the whole file is written (temporary name, fsync, rename), so a failed
// or killed write leaves the old file.
bool writePngFile(const std::string& path, const Image& image, std::string& error);

}  // namespace sp
