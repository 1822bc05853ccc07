// Loading, atlas packing and release of the texture cache.
#include "engine/render/texture_cache.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/png_io.h"

namespace sp {

namespace {
// These also replace negative values in the description, not just zeros.
constexpr int kDefaultPageSize = 2048;
constexpr int kDefaultMaxPackedSide = 512;
constexpr int kDefaultPadding = 2;

bool isFile(const std::string& path) {
    // stat() follows symbolic links, so a link to a regular file counts; a directory does not.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The image centred in a (w + 2p) x (h + 2p) block whose border repeats the edge pixels, so
// linear filtering at the image's edge reads the image and never its neighbour on the page.
std::vector<uint8_t> extruded(const Image& img, int p) {
    const int w = img.width + 2 * p, h = img.height + 2 * p;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // With p = 2 and a width of 4, columns 0 to 7 read source columns 0, 0, 0, 1, 2, 3, 3, 3;
        // rows work the same way, and corners repeat the corner pixel.
        const int sy = std::clamp(y - p, 0, img.height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x - p, 0, img.width - 1);
            std::copy_n(img.at(sx, sy), 4, &out[(static_cast<size_t>(y) * w + x) * 4]);
        }
    }
    return out;
}
}  // namespace

TextureCache::TextureCache(TextureDevice& device, PathResolver resolver, TextureCacheDesc desc)
    : device_(device),
      resolver_(std::move(resolver)),
      pageSize_(std::min(desc.atlasPageSize > 0 ? desc.atlasPageSize : kDefaultPageSize, device.maxTextureSize())),
      maxPackedSide_(desc.maxPackedSide > 0 ? desc.maxPackedSide : kDefaultMaxPackedSide),
      padding_(desc.padding > 0 ? desc.padding : kDefaultPadding) {}

TextureCache::~TextureCache() {
    *alive_ = false;
    // With the flag already false, a frame's deleter frees only the frame, so textures still held
    // outside are destroyed here exactly once. Images on a page are passed over below because they
    // share the page's texture, which goes with the page.
    for (auto& weak : fileFrames_)
        if (auto f = weak.lock()) device_.destroyTexture(f->texture);
    for (auto& [name, e] : entries_)
        if (e.page < 0) device_.destroyTexture(e.frame->texture);
    for (auto& page : pages_)
        if (page) device_.destroyTexture(page->texture);
}

TextureCache* TextureCache::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? dynamic_cast<TextureCache*>(engine->textures()) : nullptr;
}

void TextureCache::addSearchPath(const std::string& directory) {
    std::string dir = directory;
    // The slash is added before the duplicate check, so "images" and "images/" count as one path.
    // Paths are tried in the order they were added.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (std::find(searchPaths_.begin(), searchPaths_.end(), dir) == searchPaths_.end()) searchPaths_.push_back(dir);
}

std::string TextureCache::resolvePath(const std::string& file) const {
    if (file.empty()) return "";
    // The resolver's answer is taken as it is, without an isFile() check; a wrong path shows up
    // when the file is loaded.
    if (resolver_) {
        std::string found = resolver_(file);
        if (!found.empty()) return found;
    }
    for (const std::string& dir : searchPaths_)
        if (isFile(dir + file)) return dir + file;
    return isFile(file) ? file : "";
}

// Entries are keyed by the name as given, not the resolved path, so two names for one file make
// two images. A failed name is remembered, which keeps a sprite that asks again and again from
// reading the disk and logging each time.
std::shared_ptr<const TextureFrame> TextureCache::frame(const std::string& file) {
    if (auto it = entries_.find(file); it != entries_.end()) return it->second.frame;
    if (failed_.count(file)) return nullptr;
    const std::string path = resolvePath(file);
    if (path.empty()) {
        log("Texture not found: %s", file.c_str());
        failed_.insert(file);
        return nullptr;
    }
    Image img;
    std::string why;
    if (!loadPngFile(path, img, why)) {
        log("Texture unreadable: %s (%s)", file.c_str(), why.c_str());
        failed_.insert(file);
        return nullptr;
    }
    return upload(file, std::move(img));
}

namespace {

// Grown by a pixel: linear filtering reaches half a pixel beyond the last visible one.
void trimToVisible(TextureFrame& frame, const Image& image) {
    const PixelBox box = visibleBox(image);
    frame.trimmed = true;
    // A fully transparent image gets empty content but still counts as trimmed.
    if (box.width == 0) {
        frame.content = Rect();
        return;
    }
    // The extra pixel is clamped to the image. In a 10 x 10 image, a visible box at (0, 3) of 4 x
    // 4 becomes x 0 to 5 and y 2 to 8, so the content is 5 x 6 at (0, 2).
    const int x0 = std::max(0, box.x - 1), y0 = std::max(0, box.y - 1);
    const int x1 = std::min(image.width, box.x + box.width + 1), y1 = std::min(image.height, box.y + box.height + 1);
    frame.content = Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                         static_cast<float>(y1 - y0));
}

}  // namespace

// Nothing is looked up by name here: each call decodes the file again and makes a new texture, so
// a picture rewritten under the same path is read afresh. Failures are not remembered either.
std::shared_ptr<const TextureFrame> TextureCache::fileFrame(const std::string& fullPath) {
    Image img;
    std::string why;
    if (!isFile(fullPath)) {
        log("Picture not found: %s", fullPath.c_str());
        return nullptr;
    }
    if (!loadPngFile(fullPath, img, why, kMaxWrittenPictureSide)) {
        log("Picture unreadable: %s (%s)", fullPath.c_str(), why.c_str());
        return nullptr;
    }
    premultiplyAlpha(img);
    const uint32_t tex = device_.createTexture(img.width, img.height, img.rgba.data());
    if (tex == 0) {
        log("Picture unreadable: %s (no texture for %d x %d)", fullPath.c_str(), img.width, img.height);
        return nullptr;
    }
    // The frame may outlive the cache, so its deleter captures the device and the shared flag
    // instead of `this`. Once the cache is gone the flag is false and the device is not touched.
    TextureDevice* device = &device_;
    std::shared_ptr<bool> alive = alive_;
    std::shared_ptr<TextureFrame> frame(new TextureFrame(), [device, alive](TextureFrame* f) {
        if (*alive) device->destroyTexture(f->texture);
        delete f;
    });
    frame->texture = tex;
    frame->size = Size(static_cast<float>(img.width), static_cast<float>(img.height));
    frame->file = fullPath;
    trimToVisible(*frame, img);
    // Expired entries are swept at each load, so the list doesn't grow with pictures long gone.
    fileFrames_.erase(std::remove_if(fileFrames_.begin(), fileFrames_.end(), [](const auto& w) { return w.expired(); }),
                      fileFrames_.end());
    fileFrames_.push_back(frame);
    return frame;
}

std::shared_ptr<const TextureFrame> TextureCache::generated(const std::string& name,
                                                            const std::function<Image()>& make) {
    // The generator runs only when the name is not cached. If it returns no pixels the name is not
    // marked as failed, so the next call runs it again.
    if (auto it = entries_.find(name); it != entries_.end()) return it->second.frame;
    Image img = make();
    if (img.empty()) {
        log("Texture unreadable: %s (generator made no pixels)", name.c_str());
        return nullptr;
    }
    return upload(name, std::move(img), make);
}

std::shared_ptr<const TextureFrame> TextureCache::upload(const std::string& name, Image image,
                                                         std::function<Image()> make) {
    // Both ways of uploading below take premultiplied pixels, so this comes first. pack() tries an
    // atlas page; if it refuses, the entry keeps page -1 and gets its own texture. The new image
    // joins `entries_` only at the end, so a release on the way cannot drop it.
    premultiplyAlpha(image);
    Entry e;
    e.make = std::move(make);
    if (!pack(image, e)) {
        // A texture of its own adds to what the device holds: first let go of what nobody shows.
        releaseUnheld();
        const uint32_t tex = device_.createTexture(image.width, image.height, image.rgba.data());
        if (tex == 0) {
            log("Texture unreadable: %s (no texture for %d x %d)", name.c_str(), image.width, image.height);
            failed_.insert(name);
            return nullptr;
        }
        e.frame = std::make_shared<TextureFrame>();
        e.frame->texture = tex;
    }
    e.frame->size = Size(static_cast<float>(image.width), static_cast<float>(image.height));
    e.frame->file = name;
    e.frame->opaque = isOpaque(image);
    trimToVisible(*e.frame, image);
    // Copied before the entry is moved into the map; `e.frame` is empty after that.
    auto frame = e.frame;
    entries_.emplace(name, std::move(e));
    return frame;
}

// Finds a slot, uploads the pixels and builds the frame. On false the entry is untouched, and
// upload() relies on that. The side limit applies to the bare image, the page limit to the padded
// one: a side of 512 with padding 2 needs 516 pixels.
bool TextureCache::pack(const Image& image, Entry& entry) {
    if (image.width > maxPackedSide_ || image.height > maxPackedSide_) return false;
    const int w = image.width + 2 * padding_, h = image.height + 2 * padding_;
    if (w > pageSize_ || h > pageSize_) return false;
    int pageIndex = -1;
    PixelRect slot;
    const auto findRoom = [&] {
        // The first page with room wins. Null places left by released pages are skipped.
        for (size_t i = 0; i < pages_.size() && pageIndex < 0; ++i)
            if (pages_[i] && pages_[i]->packer.insert(w, h, slot)) pageIndex = static_cast<int>(i);
    };
    findRoom();
    // A new page costs the device a whole page: first let go of what nobody shows, and look again.
    if (pageIndex < 0 && releaseUnheld() > 0) findRoom();
    if (pageIndex < 0) {
        auto page = std::make_unique<Page>(Page{device_.createTexture(pageSize_, pageSize_, nullptr),
                                                AtlasPacker(pageSize_, pageSize_)});
        if (page->texture == 0 || !page->packer.insert(w, h, slot)) {
            if (page->texture) device_.destroyTexture(page->texture);
            return false;
        }
        // Entries store page indices, so `pages_` is never compacted. A new page fills a null
        // place if there is one and is appended otherwise.
        auto hole = std::find(pages_.begin(), pages_.end(), nullptr);
        pageIndex = static_cast<int>(hole - pages_.begin());
        if (hole == pages_.end()) pages_.push_back(std::move(page));
        else *hole = std::move(page);
    }
    const Page& page = *pages_[static_cast<size_t>(pageIndex)];
    entry.page = pageIndex;
    entry.slot = slot;
    // For a packed image place() reads only the page and slot, so it can run before the frame
    // exists.
    place(image, entry);
    entry.frame = std::make_shared<TextureFrame>();
    TextureFrame& f = *entry.frame;
    const float inv = 1.0f / static_cast<float>(pageSize_);
    f.texture = page.texture;
    // The coordinates leave out the padding. A slot at x = 100 with padding 2 and a 64 pixel wide
    // image on a 2048 page gives u0 = 102 / 2048 and u1 = 166 / 2048.
    f.u0 = static_cast<float>(slot.x + padding_) * inv;
    f.v0 = static_cast<float>(slot.y + padding_) * inv;
    f.u1 = static_cast<float>(slot.x + padding_ + image.width) * inv;
    f.v1 = static_cast<float>(slot.y + padding_ + image.height) * inv;
    return true;
}

// The size is not checked here. The image must be as large as the one the slot or texture was made
// for, or it would write over its neighbours; reloadAfterContextLoss() compares sizes before
// calling.
void TextureCache::place(const Image& image, const Entry& entry) {
    if (entry.page < 0) {
        device_.updateTexture(entry.frame->texture, 0, 0, image.width, image.height, image.rgba.data());
        return;
    }
    const int w = image.width + 2 * padding_, h = image.height + 2 * padding_;
    device_.updateTexture(pages_[static_cast<size_t>(entry.page)]->texture, entry.slot.x, entry.slot.y, w, h,
                          extruded(image, padding_).data());
}

// Frees only the device side; the caller erases the map entry. An emptied page becomes null in
// place, so the indices held by other entries stay right.
void TextureCache::releaseEntry(Entry& e) {
    if (e.page < 0) {
        device_.destroyTexture(e.frame->texture);
        return;
    }
    auto& page = pages_[static_cast<size_t>(e.page)];
    page->packer.release(e.slot);
    if (page->packer.empty()) {
        device_.destroyTexture(page->texture);
        page.reset();
    }
}

int TextureCache::purgeUnused() {
    const int released = releaseUnheld();
    // releaseUnheld() leaves the failed names alone, so the releases made while packing don't
    // cause missing files to be tried again.
    failed_.clear();
    return released;
}

int TextureCache::releaseUnheld() {
    int released = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of one is the entry's own pointer, so no sprite or other holder is left to lose
        // its texture.
        if (it->second.frame.use_count() == 1) {
            releaseEntry(it->second);
            it = entries_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

int TextureCache::atlasPageCount() const {
    return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return p != nullptr; }));
}

// --- after a lost GL context ---

int TextureCache::reloadAfterContextLoss() {
    // Frames keep their texture, coordinates and slot; only pixels are written again, so holders
    // need not be told. One image that fails is skipped and the rest go on.
    int reloaded = 0;
    const auto reread = [&](const std::string& what, const std::string& path, Image& img) {
        // This text stands when the path is empty and no load is tried; otherwise loadPngFile()
        // can give its own reason.
        std::string why = "not found";
        if (!path.empty() && loadPngFile(path, img, why)) return true;
        log("Texture lost with the GL context and not read again: %s (%s)", what.c_str(), why.c_str());
        return false;
    };
    for (const auto& [name, entry] : entries_) {
        Image img;
        if (entry.make) {
            img = entry.make();
        } else if (!reread(name, resolvePath(name), img)) {
            continue;
        }
        // A file replaced since the first load may have another size, which would not fit the slot
        // or the coordinates already handed out.
        if (img.width != static_cast<int>(entry.frame->size.width) ||
            img.height != static_cast<int>(entry.frame->size.height)) {
            log("Texture %s: %d x %d when read again, not the %.0f x %.0f it was; left out", name.c_str(), img.width,
                img.height, entry.frame->size.width, entry.frame->size.height);
            continue;
        }
        premultiplyAlpha(img);
        place(img, entry);
        ++reloaded;
    }
    // Pictures whose last holder has gone are passed over without a log line. The locked pointer
    // keeps a live one from being freed while it is written.
    for (const auto& weak : fileFrames_) {
        auto frame = weak.lock();
        Image img;
        if (!frame || !reread(frame->file, frame->file, img)) continue;
        if (img.width != static_cast<int>(frame->size.width) || img.height != static_cast<int>(frame->size.height)) {
            log("Picture %s: another size when read again; left out", frame->file.c_str());
            continue;
        }
        premultiplyAlpha(img);
        device_.updateTexture(frame->texture, 0, 0, img.width, img.height, img.rgba.data());
        ++reloaded;
    }
    return reloaded;
}

}  // namespace sp
