// What the screen shows, quad by quad, and which pixels a new frame changes.
//
//   FrameDamage damage;
//   damage.begin(1080, 1920, {640, 1136});   // a new frame of the screen, its pixels and design size
//   damage.add(drawnQuad);                    // each quad as the full redraw would draw it, in order
//   const auto& boxes = damage.changed();      // none: the frame shows what the screen already shows
//   damage.commit();                          // the frame is on the screen now
//   damage.forget();                          // the screen's pixels are unknown: all of the next changes
//
// A pixel outside the `changed()` boxes is covered, in both frames, by the same quads in the same
// order, each with the same vertices, texture (at the same version of its pixels), blend, clip and
// drawing choices: so it comes out the same, and only the boxes need be drawn again. Each box is
// drawn again from the frame's clear (or the opaque quad that saved it) up, so a pixel in two boxes
// comes out the same too, and the boxes may overlap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/render_types.h"

namespace sp {

// A rectangle of whole pixels, x0 and y0 included, x1 and y1 not; rows from the bottom (GL's order).
struct ScreenBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    ScreenBox unionWith(const ScreenBox& o) const;
    ScreenBox intersection(const ScreenBox& o) const;
    bool operator==(const ScreenBox& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

// One thing drawn on the screen: a quad, or a clear of the whole target. Compared byte for byte, so
// it holds no padding and is always made whole (zeroed first).
struct DrawnQuad {
    Vertex v[4];
    uint32_t texture = 0;
    uint32_t version = 0;  // of the texture's pixels when drawn
    BlendFunc blend;
    Rect clip;             // meaningful when `clipped`
    uint8_t clipped = 0;
    uint8_t nearest = 0;   // drawn with nearest filtering
    uint8_t tinted = 0;    // drawn with the program that takes vertex colours
    uint8_t clears = 0;    // a clear of the whole target to `color`, not a quad
    Color4B color{0, 0, 0, 0};
};
static_assert(sizeof(DrawnQuad) == 120, "DrawnQuad is compared byte for byte: it must hold no padding");

class FrameDamage {
public:
    void begin(int widthPx, int heightPx, Size design);
    void add(const DrawnQuad& q) { current_.push_back(q); }
    const std::vector<DrawnQuad>& current() const { return current_; }
    // The pixels where the frame being recorded differs from the one on the screen, found by
    // matching the two lists of quads in order: a few boxes (at most kMostBoxes) around what was
    // added, removed or changed, near ones merged; the whole target when the screen is unknown.
    const std::vector<ScreenBox>& changed();
    static constexpr size_t kMostBoxes = 6;
    // Pixels two boxes may waste by being drawn as one, rather than pay for a second pass.
    static constexpr long long kMergeSlackPixels = 16 * 1024;
    // The recorded frame is what the screen shows now.
    void commit();
    // The screen's pixels are unknown (another drawer, a new size, a lost buffer).
    void forget();
    bool knowsScreen() const { return known_; }
    // The pixels the quad can touch: its bounds within its clip and the target, a pixel wider on
    // each side than its corners, so rounding never leaves a touched pixel out.
    ScreenBox boundsOf(const DrawnQuad& q) const;
    // The scissor box GL uses for a clip rectangle in design coordinates.
    ScreenBox scissorOf(const Rect& clip) const;
    ScreenBox target() const { return {0, 0, width_, height_}; }

private:
    // Where the matching looks ahead for a quad added or removed before it counts a change.
    static constexpr size_t kLookAhead = 16;
    // More changed quads than this are drawn as one box around them all.
    static constexpr size_t kMostPieces = 256;
    void addPiece(const ScreenBox& piece);
    void mergeBoxes();

    std::vector<ScreenBox> boxes_;
    size_t pieces_ = 0;

    std::vector<DrawnQuad> current_, shown_;
    int width_ = 0, height_ = 0;
    Size design_;
    int shownWidth_ = 0, shownHeight_ = 0;
    Size shownDesign_;
    bool known_ = false;
};

}  // namespace sp
