// Draw-call count of one frame.
#include "main/draw_call_counter.h"

#include <algorithm>

namespace sp_main {

void DrawCallCounter::submit(const sp::QuadCommand& q) { items_.push_back({q.texture, q.blend, q.globalZ, clipEpoch_}); }

void DrawCallCounter::pushClip(const sp::Rect&) { ++clipEpoch_; }

void DrawCallCounter::popClip() { ++clipEpoch_; }

void DrawCallCounter::endFrame() {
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
    clipEpoch_ = 0;
}

}  // namespace sp_main
