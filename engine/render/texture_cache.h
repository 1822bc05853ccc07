// Images by file name: found through a resolver and search paths, decoded once, uploaded
// premultiplied, small ones packed into shared atlas pages so that a screen batches into few draws.
//
//   sp::TextureCache cache(renderer, [&](const std::string& f) { return files.fullPath(f); });
//   cache.addSearchPath("/usr/share/sugarplum/images");   // tried when the resolver finds nothing
//   engine.setTextures(&cache);                            // sprites load through it
//   auto frame = cache.frame("Play.png");                  // null + one log line if missing/corrupt
//   cache.purgeUnused();                                   // after a scene change
//   auto dot = cache.generated("sp:dot", [] { return makeDot(); });   // images made in code
//
// Frames stay valid while someone holds them; the cache drops only what it alone holds: at
// purgeUnused(), and whenever it would otherwise grow (a new atlas page or a texture of its own),
// so a scene that tries image after image holds the ones it shows, not all it ever showed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/render_types.h"
#include "engine/render/atlas_packer.h"
#include "engine/render/image.h"
#include "engine/render/texture_device.h"

namespace sp {

// Zero fields take the defaults named beside them.
struct TextureCacheDesc {
    int atlasPageSize = 0;  // pixels per side; 0: 2048 (or the device's largest texture if smaller)
    int maxPackedSide = 0;  // images with a larger side get a texture of their own; 0: 512
    int padding = 0;        // extruded edge pixels around packed images, against filter bleed; 0: 2
};

using PathResolver = std::function<std::string(const std::string& file)>;

class TextureCache final : public TextureProvider {
public:
    explicit TextureCache(TextureDevice& device, PathResolver resolver = {}, TextureCacheDesc desc = {});
    ~TextureCache() override;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cache installed in the current engine, or null (logic-only tests, another provider).
    static TextureCache* current();

    void addSearchPath(const std::string& directory);
    // Full path of a resource file: the resolver's answer, else the first search path that has
    // it, else the name itself if it exists; "" when none does.
    std::string resolvePath(const std::string& file) const;

    std::shared_ptr<const TextureFrame> frame(const std::string& file) override;
    // Its own texture, freed when the last holder lets go (or with the cache, if that comes first).
    std::shared_ptr<const TextureFrame> fileFrame(const std::string& fullPath) override;
    // An image made in code, cached under `name` like a file (straight alpha in, uploaded premultiplied).
    std::shared_ptr<const TextureFrame> generated(const std::string& name, const std::function<Image()>& make);
    bool contains(const std::string& file) const { return entries_.count(file) != 0; }

    // Releases images nobody else holds and the atlas pages left empty; forgets failed names so
    // they are tried (and logged) again. Returns how many images went.
    int purgeUnused();

    // After the renderer made its textures again in a new GL context (GlRenderer::contextRestored):
    // decodes each image again from its file (or its generator) into the texture and atlas slot it
    // had. An image that cannot be read again stays transparent, logged. Returns how many came back.
    int reloadAfterContextLoss();

    size_t imageCount() const { return entries_.size(); }
    int atlasPageCount() const;

private:
    struct Entry {
        std::shared_ptr<TextureFrame> frame;
        int page = -1;  // -1: a texture of its own
        PixelRect slot;
        std::function<Image()> make;  // a generated image's maker; empty for a file
    };
    struct Page {
        uint32_t texture = 0;
        AtlasPacker packer;
    };
    std::shared_ptr<const TextureFrame> upload(const std::string& name, Image image,
                                               std::function<Image()> make = {});
    // The image's pixels into its place on the device, premultiplied (and extruded on a page).
    void place(const Image& premultiplied, const Entry& entry);
    bool pack(const Image& image, Entry& entry);
    void releaseEntry(Entry& entry);
    // Releases the images only the cache holds, and the pages they leave empty; returns how many.
    int releaseUnheld();

    TextureDevice& device_;
    PathResolver resolver_;
    std::vector<std::string> searchPaths_;
    int pageSize_, maxPackedSide_, padding_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> failed_;
    std::vector<std::unique_ptr<Page>> pages_;  // null where a page was released
    // Pictures of fileFrame(): freed by their last holder while the cache lives, by the cache after.
    std::vector<std::weak_ptr<TextureFrame>> fileFrames_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sp
