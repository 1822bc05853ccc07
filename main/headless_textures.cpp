// PNG header reader and the size-only texture provider.
#include "main/headless_textures.h"

#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/png_io.h"
#include "engine/storage/files.h"

namespace sp_main {
namespace {
// Gives the engine picture sizes and handles without decoding pixels. frame() answers from a cache
// by file name, which load() fills; fileFrame() goes round that cache and leaves the header checks
// to the engine's PNG reader. Both take handles from one counter, so a cached image and a written
// picture do not share one.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderBytes = 24;  // signature, IHDR length and type, width, height
constexpr uint32_t kMaxSide = 16384;

uint32_t bigEndian(const unsigned char* p) {
    // Each byte is widened before its shift, since a high byte moved up 24 bits would overflow an
    // int. Bytes 0, 0, 2, 128 give 640.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool pngSize(const std::string& bytes, sp::Size* size) {
    // The fixed offsets below reach byte 23, so shorter input must be turned away first.
    if (bytes.size() < kHeaderBytes) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p, kPngSignature, sizeof kPngSignature) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = bigEndian(p + 16), h = bigEndian(p + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    *size = {float(w), float(h)};
    return true;
}

std::shared_ptr<const sp::TextureFrame> HeadlessTextures::load(const std::string& path, const std::string& name) {
    std::string header(kHeaderBytes, '\0');
    std::ifstream in(path, std::ios::binary);
    sp::Size s;
    if (path.empty() || !in) {
        sp::logOnce("missing-image-" + name, "Image not found: %s", name.c_str());
        return nullptr;
    }
    // A file of under 24 bytes fails the read and is reported as not a PNG, rather than as
    // missing.
    if (!in.read(header.data(), kHeaderBytes) || !pngSize(header, &s)) {
        sp::logOnce("bad-image-" + name, "Image is not a PNG: %s", name.c_str());
        return nullptr;
    }
    auto f = std::make_shared<sp::TextureFrame>();
    f->texture = nextHandle_++;
    f->size = s;
    f->file = name;
    return f;
}

std::shared_ptr<const sp::TextureFrame> HeadlessTextures::frame(const std::string& file) {
    auto it = frames_.find(file);
    if (it != frames_.end()) return it->second;
    // A null from a failed load is stored too, so a missing image is tried on disk only once.
    return frames_[file] = load(files_.fullPath(file), file);
}

// The drawn game's rule for pictures it wrote, from the header alone.
std::shared_ptr<const sp::TextureFrame> HeadlessTextures::fileFrame(const std::string& fullPath) {
    if (!sp::Files::exists(fullPath)) {
        sp::log("Picture not found: %s", fullPath.c_str());
        return nullptr;
    }
    sp::PngFileInfo info;
    std::string why;
    if (!sp::readPngInfo(fullPath, info, why) || !sp::pngFits(info, sp::kMaxWrittenPictureSide, why)) {
        sp::log("Picture unreadable: %s (%s)", fullPath.c_str(), why.c_str());
        return nullptr;
    }
    auto f = std::make_shared<sp::TextureFrame>();
    f->texture = nextHandle_++;
    f->size = {float(info.width), float(info.height)};
    f->file = fullPath;
    return f;
}

size_t HeadlessTextures::textureBytes() const {
    // Only cached images count, not those from fileFrame(), and null entries are skipped. One of
    // 640 by 1136 adds 2908160 bytes.
    size_t total = 0;
    for (const auto& [name, f] : frames_)
        if (f) total += size_t(f->size.width) * size_t(f->size.height) * 4;
    return total;
}

}  // namespace sp_main
