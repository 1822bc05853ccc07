// Free-rectangle bookkeeping of one atlas page (guillotine packing with reuse of released space).
//
//   sp::AtlasPacker packer(2048, 2048);
//   sp::PixelRect slot;
//   if (packer.insert(68, 68, slot)) { ... upload at slot.x, slot.y ... }
//   packer.release(slot);      // the space serves later images
//   packer.empty();            // nothing placed: the page can go
#pragma once

#include <vector>

namespace sp {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class AtlasPacker {
public:
    AtlasPacker(int width, int height);
    // Finds room for w x h; false when the page has none.
    bool insert(int w, int h, PixelRect& out);
    void release(const PixelRect& r);
    bool empty() const { return placed_ == 0; }
    int placed() const { return placed_; }
    // Area still free, in pixels.
    long long freeArea() const;

private:
    void mergeFree();
    int width_, height_;
    int placed_ = 0;
    std::vector<PixelRect> free_;
};

}  // namespace sp
