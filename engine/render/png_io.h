// Reading and writing PNG files with libpng. Failures return false with a reason, never throw.
//
//   sp::Image img;  std::string why;
//   if (!sp::decodePng(bytes.data(), bytes.size(), img, why)) sp::log("bad image: %s", why.c_str());
//   sp::loadPngFile("/res/Play.png", img, why);     // any PNG colour type becomes RGBA8
//   sp::writePngFile("/data/Saved_Image.png", img, why);  // a temporary file, then renamed over
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace sp {

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error);
bool loadPngFile(const std::string& path, Image& out, std::string& error);
bool encodePng(const Image& image, std::vector<uint8_t>& out, std::string& error);
// Replaces `path` only once the whole file is written (temporary name, fsync, rename), so a failed
// or killed write leaves the old file.
bool writePngFile(const std::string& path, const Image& image, std::string& error);

}  // namespace sp
