// A renderer that draws nothing and counts the draw calls a batching GPU renderer would make: quads
// in global-z order, one call per run of the same texture and blend, a new run at every clip change.
//
//   sp_main::DrawCallCounter counter;
//   director.setRenderer(&counter);
//   counter.setCanvas(director.getWinSize());  // sprites wholly outside it are not drawn
//   director.step(1.0f / 60);
//   int calls = counter.lastFrameCalls();   // after each frame's end
#pragma once

#include <vector>

#include "engine/core/render_types.h"

namespace sp_main {

class DrawCallCounter final : public sp::Renderer {
public:
    void submit(const sp::QuadCommand& quad) override;
    void pushClip(const sp::Rect& worldRect) override;
    void popClip() override;
    sp::Rect visibleArea() const override;
    void setCanvas(sp::Size design) { canvas_ = sp::Rect(0, 0, design.width, design.height); }
    // Ends the frame being collected and counts it.
    void endFrame();
    int lastFrameCalls() const { return lastCalls_; }
    int lastFrameQuads() const { return lastQuads_; }

private:
    struct Item {
        uint32_t texture;
        sp::BlendFunc blend;
        float globalZ;
        int clipEpoch;
    };
    std::vector<Item> items_;
    int clipEpoch_ = 0;
    sp::Rect canvas_ = sp::kUnboundedArea;
    std::vector<sp::Rect> clips_;  // pushed, intersected
    int lastCalls_ = 0;
    int lastQuads_ = 0;
};

}  // namespace sp_main
