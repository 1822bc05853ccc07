// What the scene graph hands to a renderer: textured or plain quads in world (design) space.
//
//   class MyRenderer : public sp::Renderer {
//       void submit(const sp::QuadCommand& q) override;   // queue; sort by globalZ; batch
//       void pushClip(const sp::Rect& r) override;        // scissor in world space
//       void popClip() override;
//   };
//   auto f = textures.frame("Play.png");   // null: missing or corrupt, logged once
//
// Colours are premultiplied by alpha; the default blend is (ONE, ONE_MINUS_SRC_ALPHA).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace sp {

// GL blend factors, by their GL enum values, so files and scenes can name any pair.
namespace blend {
constexpr uint32_t kZero = 0;
constexpr uint32_t kOne = 1;
constexpr uint32_t kSrcColor = 0x0300;
constexpr uint32_t kOneMinusSrcColor = 0x0301;
constexpr uint32_t kSrcAlpha = 0x0302;
constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
constexpr uint32_t kDstAlpha = 0x0304;
constexpr uint32_t kOneMinusDstAlpha = 0x0305;
constexpr uint32_t kDstColor = 0x0306;
constexpr uint32_t kOneMinusDstColor = 0x0307;
}  // namespace blend

struct BlendFunc {
    uint32_t src = blend::kOne;
    uint32_t dst = blend::kOneMinusSrcAlpha;
    constexpr bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(BlendFunc o) const { return !(*this == o); }
    static constexpr BlendFunc premultiplied() { return {blend::kOne, blend::kOneMinusSrcAlpha}; }
    static constexpr BlendFunc straight() { return {blend::kSrcAlpha, blend::kOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {blend::kSrcAlpha, blend::kOne}; }
    // What premultiplied drawing of wholly opaque pixels comes to: the renderer draws it with
    // blending off, which saves reading back every pixel it covers.
    static constexpr BlendFunc replace() { return {blend::kOne, blend::kZero}; }
    // `b` as drawn for a quad of fully opaque pixels at full opacity.
    static constexpr BlendFunc forOpaque(BlendFunc b) { return b == premultiplied() ? replace() : b; }
};

// An image as the renderer knows it: a rectangle of a texture page (an atlas page or its own texture).
struct TextureFrame {
    uint32_t texture = 0;           // renderer's texture handle; 0 = nothing to draw
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 = top row of the image
    Size size;                      // the image's size in pixels (design units at scale 1)
    std::string file;               // the name it was loaded by
    bool opaque = false;            // every pixel's alpha is 255
    // When set, `content` holds every pixel that is not wholly transparent, grown by a pixel for the
    // filter's reach, in pixels from the image's bottom-left corner (possibly empty: nothing shows).
    // Sprites draw only that part when their blend leaves the target as it is under transparent
    // pixels, which spares the fill of wide transparent margins.
    bool trimmed = false;
    Rect content;
};

// Whether drawing a wholly transparent pixel (premultiplied 0, 0, 0, 0) with `b` leaves the target as
// it was: the source term is zero whatever its factor, so only the destination factor counts.
constexpr bool keepsTargetUnderTransparent(BlendFunc b) {
    return b.dst == blend::kOne || b.dst == blend::kOneMinusSrcAlpha || b.dst == blend::kOneMinusSrcColor;
}

struct Vertex {
    float x = 0, y = 0;  // world (design) space
    float u = 0, v = 0;
    uint32_t rgba = 0xffffffff;  // premultiplied, r in the lowest byte (memory order R, G, B, A)
};

// The least upright box around a quad's four corners (`v` points at them), in their own space. A
// corner that is not a number makes the box fail every comparison.
struct CornerBox {
    float x0, y0, x1, y1;
};
inline CornerBox cornerBox(const Vertex* v) {
    return {std::min({v[0].x, v[1].x, v[2].x, v[3].x}), std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
            std::max({v[0].x, v[1].x, v[2].x, v[3].x}), std::max({v[0].y, v[1].y, v[2].y, v[3].y})};
}

inline uint32_t packPremultiplied(Color4B c) {
    const uint32_t a = c.a;
    const uint32_t r = (c.r * a + 127) / 255, g = (c.g * a + 127) / 255, b = (c.b * a + 127) / 255;
    return r | (g << 8) | (b << 16) | (a << 24);
}

struct QuadCommand {
    Vertex v[4];            // bottom-left, bottom-right, top-left, top-right
    uint32_t texture = 0;   // 0: a plain colour quad
    BlendFunc blend;
    float globalZ = 0;      // draw order across the whole scene; ties keep traversal order
};

// Larger than any target: what a renderer that knows no bounds can show.
constexpr Rect kUnboundedArea{-1e30f, -1e30f, 2e30f, 2e30f};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void submit(const QuadCommand& quad) = 0;
    // Clips what follows to the intersection of the current clip and `worldRect`.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    // Where anything submitted now can show, in world space: the current target within the current
    // clip. Sprites wholly outside it are not submitted, so nodes parked far off the canvas cost no
    // drawing.
    virtual Rect visibleArea() const { return kUnboundedArea; }
};

// Renders nothing; counts what it was given (logic tests and the benchmark of the node update).
class CountingRenderer final : public Renderer {
public:
    void submit(const QuadCommand&) override { ++quads; }
    void pushClip(const Rect&) override { ++clipDepth; }
    void popClip() override { --clipDepth; }
    int quads = 0;
    int clipDepth = 0;
};

class TextureProvider {
public:
    virtual ~TextureProvider() = default;
    // The image loaded under this file name, or null (logged once) when it is missing or corrupt.
    // Holders keep the image alive; the cache may drop images only it holds when the scene changes.
    virtual std::shared_ptr<const TextureFrame> frame(const std::string& file) = 0;
    // A picture the game wrote itself (a photo in the writable directory), by full path: read anew on
    // every call, never from the cache nor packed into an atlas page, so a file written since the last
    // call shows its new pixels. Null (logged) when the file is missing or unreadable.
    virtual std::shared_ptr<const TextureFrame> fileFrame(const std::string& fullPath) = 0;
};

}  // namespace sp
