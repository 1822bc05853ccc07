// Reading and writing PNG files with libpng. Failures return false with a reason, never throw.
//
//   sp::Image img;  std::string why;
//   if (!sp::decodePng(bytes.data(), bytes.size(), img, why)) sp::log("bad image: %s", why.c_str());
//   sp::loadPngFile("/res/Play.png", img, why);     // any PNG colour type becomes RGBA8
//   sp::writePngFile("/data/Saved_Image.png", img, why);  // writes a temporary file, then renames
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
// Replaces `path` only once the whole file is written, so a failed write leaves no half image.
bool writePngFile(const std::string& path, const Image& image, std::string& error);

}  // namespace sp
