// Guillotine packing: each placement splits its free rectangle along the shorter leftover side;
// released rectangles go back to the free list and are merged with neighbours where they line up.
#include "engine/render/atlas_packer.h"

#include <climits>
#include <cstddef>

namespace sp {

// Keeps a list of free rectangles that starts as the whole page. insert() takes the one with the
// least area left over, cuts the slot from its corner and returns up to two remainders to the
// list; release() adds a slot back and lets mergeFree() join neighbours. Free rectangles must not
// overlap, so a slot must be released once and exactly as given.
AtlasPacker::AtlasPacker(int width, int height) : width_(width), height_(height) {
    free_.push_back(PixelRect{0, 0, width, height});
}

bool AtlasPacker::insert(int w, int h, PixelRect& out) {
    if (w <= 0 || h <= 0) return false;
    size_t best = free_.size();
    long long bestWaste = LLONG_MAX;
    for (size_t i = 0; i < free_.size(); ++i) {
        const PixelRect& f = free_[i];
        if (f.w < w || f.h < h) continue;
        // Widened before multiplying, so large sides cannot overflow an int.
        const long long waste = static_cast<long long>(f.w) * f.h - static_cast<long long>(w) * h;
        if (waste < bestWaste) {
            bestWaste = waste;
            best = i;
        }
    }
    if (best == free_.size()) return false;
    const PixelRect f = free_[best];
    free_.erase(free_.begin() + static_cast<long>(best));
    out = PixelRect{f.x, f.y, w, h};
    PixelRect right, top;
    // Placing 60x30 in a free 100x80 leaves 40 beside and 50 above. As 40 is smaller, the right
    // piece is 40x30 and the top one keeps the full 100x50.
    if (f.w - w < f.h - h) {
        right = PixelRect{f.x + w, f.y, f.w - w, h};
        top = PixelRect{f.x, f.y + h, f.w, f.h - h};
    } else {
        right = PixelRect{f.x + w, f.y, f.w - w, f.h};
        top = PixelRect{f.x, f.y + h, w, f.h - h};
    }
    if (right.w > 0 && right.h > 0) free_.push_back(right);
    if (top.w > 0 && top.h > 0) free_.push_back(top);
    ++placed_;
    return true;
}

void AtlasPacker::release(const PixelRect& r) {
    if (placed_ == 0) return;
    --placed_;
    // The last release restores the whole page, clearing splits that merging could not undo.
    if (placed_ == 0) {
        free_.assign(1, PixelRect{0, 0, width_, height_});
        return;
    }
    free_.push_back(r);
    mergeFree();
}

void AtlasPacker::mergeFree() {
    // Starts over after each merge, since the grown rectangle may now line up with one already
    // passed.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < free_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < free_.size() && !merged; ++j) {
                PixelRect& a = free_[i];
                const PixelRect& b = free_[j];
                if (a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y)) {
                    a = PixelRect{a.x, a.y < b.y ? a.y : b.y, a.w, a.h + b.h};
                    merged = true;
                } else if (a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x)) {
                    a = PixelRect{a.x < b.x ? a.x : b.x, a.y, a.w + b.w, a.h};
                    merged = true;
                }
                if (merged) free_.erase(free_.begin() + static_cast<long>(j));
            }
        }
    }
}

// A total over scattered pieces: insert() can fail though this exceeds w * h.
long long AtlasPacker::freeArea() const {
    long long area = 0;
    for (const PixelRect& f : free_) area += static_cast<long long>(f.w) * f.h;
    return area;
}

}  // namespace sp
