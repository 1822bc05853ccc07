// Images for runs without a GPU: the size of each PNG read from its header, a handle per file.
//
//   sp_main::HeadlessTextures textures(files);
//   engine.setTextures(&textures);
//   auto f = textures.frame("Play.png");       // null (logged once) when missing or not a PNG
//   textures.textureBytes();                    // what the loaded images would take as RGBA
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/render_types.h"

namespace sp {
class Files;
}

namespace sp_main {

class HeadlessTextures final : public sp::TextureProvider {
public:
    explicit HeadlessTextures(const sp::Files& files) : files_(files) {}
    std::shared_ptr<const sp::TextureFrame> frame(const std::string& file) override;
    // Read anew every call: a new handle and the file's current size.
    std::shared_ptr<const sp::TextureFrame> fileFrame(const std::string& fullPath) override;
    size_t textureBytes() const;
    size_t loadedCount() const { return frames_.size(); }

private:
    std::shared_ptr<const sp::TextureFrame> load(const std::string& path, const std::string& name);

    const sp::Files& files_;
    std::map<std::string, std::shared_ptr<const sp::TextureFrame>> frames_;
    uint32_t nextHandle_ = 1;
};

// Width and height from a PNG's header; false when the bytes are not a PNG.
bool pngSize(const std::string& bytes, sp::Size* size);

}  // namespace sp_main
