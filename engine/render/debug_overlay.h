// The F3 overlay: draw calls, quads and texture memory of the last frame, top left of the screen.
//
//   sp::DebugOverlay overlay;
//   renderer.endFrame();
//   overlay.draw(renderer, renderer.lastFrameStats(), designSize);   // after the frame's own draws
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/gl_renderer.h"

namespace sp {

class DebugOverlay {
public:
    // The text shown for these figures, e.g. "draws 6  quads 412  textures 9 (21.3 MB)".
    static std::string describe(const FrameStats& stats);
    // Draws into the current target and flushes.
    void draw(GlRenderer& renderer, const FrameStats& stats, Size design);

private:
    std::vector<Rect> boxes_;
    std::string text_;
};

}  // namespace sp
