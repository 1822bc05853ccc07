// Matching a frame's quads against the ones on the screen.
#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sp {

ScreenBox ScreenBox::unionWith(const ScreenBox& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

ScreenBox ScreenBox::intersection(const ScreenBox& o) const {
    ScreenBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? ScreenBox{} : r;
}

void FrameDamage::begin(int widthPx, int heightPx, Size design) {
    current_.clear();
    width_ = widthPx;
    height_ = heightPx;
    design_ = design;
}

void FrameDamage::commit() {
    shown_.swap(current_);
    current_.clear();
    shownWidth_ = width_;
    shownHeight_ = height_;
    shownDesign_ = design_;
    known_ = true;
}

void FrameDamage::forget() {
    known_ = false;
    shown_.clear();
}

ScreenBox FrameDamage::scissorOf(const Rect& r) const {
    // As the GL scissor is set for a clip: each edge rounded to the nearest pixel.
    const float sx = width_ / design_.width, sy = height_ / design_.height;
    const auto x0 = static_cast<int>(std::lround(r.minX() * sx)), y0 = static_cast<int>(std::lround(r.minY() * sy));
    const auto x1 = static_cast<int>(std::lround(r.maxX() * sx)), y1 = static_cast<int>(std::lround(r.maxY() * sy));
    return ScreenBox{x0, y0, std::max(x0, x1), std::max(y0, y1)}.intersection(target());
}

ScreenBox FrameDamage::boundsOf(const DrawnQuad& q) const {
    if (q.clears) return target();
    const float sx = width_ / design_.width, sy = height_ / design_.height;
    const auto [x0, y0, x1, y1] = cornerBox(q.v);
    // NaN corners reach no pixel GL would fill predictably: count the whole target.
    if (!(x0 <= x1) || !(y0 <= y1)) return target();
    // Far-off corners are held to the target first, so the conversion to int cannot overflow.
    const auto px = [](float f, float scale, int most) { return std::clamp(f * scale, -1.0f, most + 1.0f); };
    ScreenBox box{static_cast<int>(std::floor(px(x0, sx, width_))) - 1, static_cast<int>(std::floor(px(y0, sy, height_))) - 1,
                 static_cast<int>(std::ceil(px(x1, sx, width_))) + 1, static_cast<int>(std::ceil(px(y1, sy, height_))) + 1};
    box = box.intersection(target());
    return q.clipped ? box.intersection(scissorOf(q.clip)) : box;
}

namespace {
// Pixels the union of two boxes holds beyond the two.
long long growth(const ScreenBox& a, const ScreenBox& b) { return a.unionWith(b).area() - a.area() - b.area(); }
}  // namespace

void FrameDamage::addPiece(const ScreenBox& piece) {
    if (piece.empty()) return;
    if (++pieces_ > kMostPieces) {
        // So many changes: one box around them all.
        ScreenBox all = piece;
        for (const ScreenBox& b : boxes_) all = all.unionWith(b);
        boxes_.assign(1, all);
        return;
    }
    size_t best = boxes_.size();
    long long least = kMergeSlackPixels;
    for (size_t k = 0; k < boxes_.size(); ++k) {
        const long long g = growth(boxes_[k], piece);
        if (g <= least) least = g, best = k;
    }
    if (best < boxes_.size()) boxes_[best] = boxes_[best].unionWith(piece);
    else boxes_.push_back(piece);
    if (boxes_.size() > kMostBoxes) mergeBoxes();
}

void FrameDamage::mergeBoxes() {
    // The pair that costs least as one, while any pair costs no more than the slack, or there are
    // too many boxes.
    for (;;) {
        size_t a = 0, b = 0;
        long long least = 0;
        for (size_t i = 0; i < boxes_.size(); ++i)
            for (size_t j = i + 1; j < boxes_.size(); ++j) {
                const long long g = growth(boxes_[i], boxes_[j]);
                if (b == 0 || g < least) least = g, a = i, b = j;
            }
        if (b == 0 || (least > kMergeSlackPixels && boxes_.size() <= kMostBoxes)) return;
        boxes_[a] = boxes_[a].unionWith(boxes_[b]);
        boxes_.erase(boxes_.begin() + static_cast<long>(b));
    }
}

const std::vector<ScreenBox>& FrameDamage::changed() {
    boxes_.clear();
    pieces_ = 0;
    const ScreenBox all = target();
    if (!known_ || width_ != shownWidth_ || height_ != shownHeight_ || design_.width != shownDesign_.width ||
        design_.height != shownDesign_.height) {
        boxes_.push_back(all);
        return boxes_;
    }
    const std::vector<DrawnQuad>& was = shown_;
    const std::vector<DrawnQuad>& now = current_;
    const auto same = [&](size_t i, size_t j) { return std::memcmp(&was[i], &now[j], sizeof(DrawnQuad)) == 0; };
    // Looking ahead is what finds a quad added or removed; it is given a budget in proportion to
    // the frame, so that a frame where everything moves costs no more than a few passes over it.
    size_t budget = 4 * (was.size() + now.size()) + 1024;
    size_t i = 0, j = 0;
    while (i < was.size() || j < now.size()) {
        if (i < was.size() && j < now.size() && same(i, j)) {
            ++i, ++j;
            continue;
        }
        size_t removed = 0, added = 0;
        if (i < was.size() && j < now.size()) {
            for (size_t k = 1; k <= kLookAhead && budget > 0 && removed == 0 && added == 0; ++k) {
                --budget;
                if (i + k < was.size() && same(i + k, j)) removed = k;
                else if (j + k < now.size() && same(i, j + k)) added = k;
            }
        }
        if (removed == 0 && added == 0) {
            // Changed in place (or left over at one end): both versions count.
            if (i < was.size()) addPiece(boundsOf(was[i++]));
            if (j < now.size()) addPiece(boundsOf(now[j++]));
        }
        for (; removed > 0; --removed) addPiece(boundsOf(was[i++]));
        for (; added > 0; --added) addPiece(boundsOf(now[j++]));
        if (boxes_.size() == 1 && boxes_[0] == all) return boxes_;
    }
    mergeBoxes();
    // Most of the target changed: one pass over all of it is cheaper than several.
    long long area = 0;
    for (const ScreenBox& b : boxes_) area += b.area();
    if (boxes_.size() > 1 && area * 4 >= all.area() * 3) boxes_.assign(1, all);
    return boxes_;
}

}  // namespace sp
