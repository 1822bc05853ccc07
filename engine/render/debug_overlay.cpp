// The overlay is plain colour quads: a dark strip and the text over it.
#include "engine/render/debug_overlay.h"

#include <cstdio>

#include "engine/render/text_quads.h"

namespace sp {

namespace {
// Formats the last frame's figures as one line of text, lays it out as boxes and submits those as
// untextured quads, with the strip first. All the quads share one z, and the renderer keeps
// submission order among equals, so the text lands over the strip. Drawn after endFrame(), the
// overlay stays out of the figures it prints.
constexpr float kTextScale = 2.0f;  // design units per font pixel
constexpr float kMargin = 6.0f;
constexpr Color4B kBackground{0, 0, 0, 170};
constexpr Color4B kText{255, 255, 120, 255};
constexpr float kOverlayZ = 2e9f;  // above everything, fades included

void rectQuad(GlRenderer& r, const Rect& box, Color4B color) {
    QuadCommand q;
    const uint32_t rgba = packPremultiplied(color);
    q.v[0] = {box.minX(), box.minY(), 0, 0, rgba};
    q.v[1] = {box.maxX(), box.minY(), 0, 0, rgba};
    q.v[2] = {box.minX(), box.maxY(), 0, 0, rgba};
    q.v[3] = {box.maxX(), box.maxY(), 0, 0, rgba};
    q.globalZ = kOverlayZ;
    r.submit(q);
}
}  // namespace

std::string DebugOverlay::describe(const FrameStats& s) {
    char line[128];
    std::snprintf(line, sizeof line, "draws %d  quads %d  textures %d (%.1f MB)", s.drawCalls, s.quads, s.textures,
                  static_cast<double>(s.textureBytes) / (1024.0 * 1024.0));
    return line;
}

void DebugOverlay::draw(GlRenderer& renderer, const FrameStats& stats, Size design) {
    text_ = describe(stats);
    const Size size = layoutText(text_, kTextScale, boxes_);
    // Y points up, so the text hangs from the design height. With height 1136 and text 20 high,
    // origin.y is 1110 and the strip spans 1104 to 1136.
    const Vec2 origin(kMargin, design.height - kMargin - size.height);
    rectQuad(renderer, Rect(0, origin.y - kMargin, size.width + 2 * kMargin, size.height + 2 * kMargin), kBackground);
    for (const Rect& b : boxes_)
        rectQuad(renderer, Rect(origin.x + b.minX(), origin.y + b.minY(), b.size.width, b.size.height), kText);
    renderer.flush();
}

}  // namespace sp
