// The least a GLES2 sprite batch can be, as a yardstick for the renderer's benchmark: one texture,
// one vertex buffer refilled each frame, one draw call, the untinted program (a texture read and
// nothing else), premultiplied blending, linear filtering; no sorting, clipping, culling or state
// tracking. Built into the benchmark only, not the engine.
//
//   sp::GlFloorBatch floor;                          // on the current GLES2 context
//   floor.setTexture(image);                         // premultiplied
//   floor.beginFrame(640, 1136);                     // clears the current framebuffer to black
//   floor.draw({x, y, 64, 64});                      // pixels, origin bottom left
//   floor.endFrame();                                // draws, then reads one pixel back
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/gl_programs.h"
#include "engine/render/image.h"

namespace sp {

class GlFloorBatch {
public:
    GlFloorBatch();
    ~GlFloorBatch();
    GlFloorBatch(const GlFloorBatch&) = delete;
    GlFloorBatch& operator=(const GlFloorBatch&) = delete;

    void setTexture(const Image& premultiplied);
    void beginFrame(int widthPx, int heightPx);
    void draw(const Rect& r);
    void endFrame();

private:
    struct Corner {
        float x, y, u, v;
    };
    GlProgram program_;
    uint32_t texture_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    uint32_t framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    size_t indexedQuads_ = 0;
    std::vector<Corner> corners_;
};

}  // namespace sp
