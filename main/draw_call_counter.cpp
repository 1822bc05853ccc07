// Draw-call count of one frame.
#include "main/draw_call_counter.h"

#include <algorithm>

namespace sp_main {

// Records each submitted quad with the current clip epoch and, at the end of the frame, counts the
// batches they would form. Totals change only in endFrame, which also clears the clips and quads
// for the next frame.
void DrawCallCounter::submit(const sp::QuadCommand& q) { items_.push_back({q.texture, q.blend, q.globalZ, clipEpoch_}); }

void DrawCallCounter::pushClip(const sp::Rect& worldRect) {
    clips_.push_back(clips_.empty() ? worldRect : clips_.back().intersection(worldRect));
    ++clipEpoch_;
}

void DrawCallCounter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    ++clipEpoch_;
}

sp::Rect DrawCallCounter::visibleArea() const { return clips_.empty() ? canvas_ : canvas_.intersection(clips_.back()); }

void DrawCallCounter::endFrame() {
    // Stable, so quads of equal z keep their submission order: textures 5, 5, 7, 5 with equal
    // blend and clip make three calls.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.globalZ < b.globalZ; });
    int calls = 0;
    const Item* last = nullptr;
    for (const Item& it : items_) {
        if (!last || it.texture != last->texture || it.blend != last->blend || it.clipEpoch != last->clipEpoch) ++calls;
        last = &it;
    }
    lastCalls_ = calls;
    lastQuads_ = static_cast<int>(items_.size());
    items_.clear();
    clips_.clear();
    clipEpoch_ = 0;
}

}  // namespace sp_main
