// How the renderer batches: draw calls per run of texture, blend and clip, stable global-z order,
// scissor clipping, and a steady frame that allocates nothing.
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "engine/render/gl_renderer.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counts every allocation of this test binary, so a frame can be checked for none. (GCC takes the
// replaced pair for a mismatch once both are inlined.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* counted(std::size_t n) noexcept {
    ++gAllocations;
    return std::malloc(n ? n : 1);
}
}  // namespace
void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
QuadCommand quad(Rect r, uint32_t texture, BlendFunc blend = {}, float z = 0, Color4B c = {255, 255, 255, 255}) {
    QuadCommand q;
    const uint32_t rgba = packPremultiplied(c);
    q.v[0] = {r.minX(), r.minY(), 0, 1, rgba};
    q.v[1] = {r.maxX(), r.minY(), 1, 1, rgba};
    q.v[2] = {r.minX(), r.maxY(), 0, 0, rgba};
    q.v[3] = {r.maxX(), r.maxY(), 1, 0, rgba};
    q.texture = texture;
    q.blend = blend;
    q.globalZ = z;
    return q;
}
}  // namespace

class Batching : public GlTest {
protected:
    FrameStats frameOf(const std::function<void(GlRenderer&)>& submit) {
        platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
        submit(gl());
        platform().endFrame();
        return gl().lastFrameStats();
    }
};

TEST_F(Batching, OneDrawCallPerRunOfTextureBlendAndClip) {
    const uint8_t px[4] = {255, 255, 255, 255};
    const uint32_t a = gl().createTexture(1, 1, px), b = gl().createTexture(1, 1, px);
    const Rect r(0, 0, 4, 4);
    struct Case { const char* what; std::function<void(GlRenderer&)> submit; int draws, quads; };
    const Case cases[] = {
        {"one texture", [&](GlRenderer& g) { for (int i = 0; i < 50; ++i) g.submit(quad(r, a)); }, 1, 50},
        {"alternating textures", [&](GlRenderer& g) { for (int i = 0; i < 6; ++i) g.submit(quad(r, i % 2 ? a : b)); }, 6, 6},
        {"blend change", [&](GlRenderer& g) {
             g.submit(quad(r, a));
             g.submit(quad(r, a, BlendFunc::additive()));
             g.submit(quad(r, a));
         }, 3, 3},
        {"clip change", [&](GlRenderer& g) {
             g.submit(quad(r, a));
             g.pushClip(Rect(0, 0, 10, 10));
             g.submit(quad(r, a));
             g.submit(quad(r, a));
             g.popClip();
             g.submit(quad(r, a));
         }, 3, 4},
        {"global z regroups", [&](GlRenderer& g) {
             g.submit(quad(r, a, {}, 0));
             g.submit(quad(r, b, {}, 1));
             g.submit(quad(r, a, {}, 0));
         }, 2, 3},
        {"colour quads share one run", [&](GlRenderer& g) { for (int i = 0; i < 5; ++i) g.submit(quad(r, 0)); }, 1, 5},
        // Blending an opaque colour gives the colour: an unblended bar joins the blended text on it.
        {"an opaque bar among blended colour quads", [&](GlRenderer& g) {
             g.submit(quad(r, 0, BlendFunc::replace()));
             g.submit(quad(r, 0, {}, 0, {255, 255, 255, 128}));
             g.submit(quad(r, 0, BlendFunc::replace(), 0, {200, 0, 0, 255}));
             g.submit(quad(r, 0));
         }, 1, 4},
        {"an unblended see-through colour stays apart", [&](GlRenderer& g) {
             g.submit(quad(r, 0, BlendFunc::replace(), 0, {255, 255, 255, 128}));
             g.submit(quad(r, 0));
         }, 2, 2},
        {"an unblended picture stays apart", [&](GlRenderer& g) {
             g.submit(quad(r, a, BlendFunc::replace()));
             g.submit(quad(r, a));
         }, 2, 2},
        // A batch of 8,192 quads or more is handed to the GL in two halves; a half longer than the
        // 16-bit index range is drawn in pieces of 16,384.
        {"just below the hand-over", [&](GlRenderer& g) { for (int i = 0; i < 8191; ++i) g.submit(quad(r, a)); }, 1, 8191},
        {"handed over at its half", [&](GlRenderer& g) { for (int i = 0; i < 8192; ++i) g.submit(quad(r, a)); }, 2, 8192},
        {"halves longer than one index range", [&](GlRenderer& g) { for (int i = 0; i < 40000; ++i) g.submit(quad(r, a)); }, 4, 40000},
    };
    for (const Case& c : cases) {
        const FrameStats s = frameOf(c.submit);
        EXPECT_EQ(s.drawCalls, c.draws) << c.what;
        EXPECT_EQ(s.quads, c.quads) << c.what;
    }
    EXPECT_GE(gl().lastFrameStats().textureBytes, 8u);
    gl().destroyTexture(a);
    gl().destroyTexture(b);
}

TEST_F(Batching, AnOpaqueBarDrawnWithTheBlendedQuadsOnItKeepsItsColour) {
    platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
    gl().submit(quad(Rect(0, 0, 100, 100), 0, BlendFunc::replace(), 0, {0, 0, 255, 255}));
    gl().submit(quad(Rect(10, 10, 60, 20), 0, {}, 0, {0, 255, 0, 128}));
    gl().submit(quad(Rect(20, 20, 40, 40), 0, BlendFunc::replace(), 0, {255, 0, 0, 255}));
    platform().endFrame();
    EXPECT_EQ(gl().lastFrameStats().drawCalls, 1);
    const Image frame = platform().readPixels();
    EXPECT_TRUE(Near(pixel(frame, 50, 50), {255, 0, 0, 255}));   // the bar, over the green
    EXPECT_TRUE(Near(pixel(frame, 15, 15), {0, 128, 127, 255}));  // the green over the blue
    EXPECT_TRUE(Near(pixel(frame, 90, 90), {0, 0, 255, 255}));
}

TEST_F(Batching, QuadsWhollyOffTheTargetAreLeftOutAndJoinTheRunsAroundThem) {
    const uint8_t px[4] = {255, 255, 255, 255};
    const uint32_t a = gl().createTexture(1, 1, px), b = gl().createTexture(1, 1, px);
    const float w = sptest::kWidth, h = sptest::kHeight, nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char* what; Rect r; bool off; };
    const Case cases[] = {
        {"far off", Rect(9000, 8000, 20, 20), true},
        {"ending on the left edge", Rect(-20, 100, 20, 20), true},
        {"starting on the right edge", Rect(w, 100, 20, 20), true},
        {"below", Rect(100, -30, 20, 20), true},
        {"above", Rect(100, h + 1, 20, 20), true},
        {"a corner not a number", Rect(nan, 100, 20, 20), true},
        {"over the left edge", Rect(-19.5f, 100, 20, 20), false},
        {"over the top edge", Rect(100, h - 0.5f, 20, 20), false},
    };
    for (const Case& c : cases) {
        // Between two quads of another texture: left out, it no longer splits their run.
        const FrameStats s = frameOf([&](GlRenderer& g) {
            g.submit(quad(Rect(10, 10, 4, 4), a));
            g.submit(quad(c.r, b));
            g.submit(quad(Rect(20, 10, 4, 4), a));
        });
        EXPECT_EQ(s.quadsOffTarget, c.off ? 1 : 0) << c.what;
        EXPECT_EQ(s.drawCalls, c.off ? 1 : 3) << c.what;
        EXPECT_EQ(s.quads, 3) << c.what;
    }
    gl().destroyTexture(a);
    gl().destroyTexture(b);
}

TEST_F(Batching, EqualGlobalZKeepsSubmissionOrderAcrossManyQuads) {
    // Alternating colours at one z, then one quad at a lower z submitted last: it goes first,
    // and the rest keep their order, so the last submitted of the equal ones is on top. The larger
    // batch is handed to the GL in two halves.
    for (int count : {301, 20001}) {
        platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
        for (int i = 0; i < count; ++i)
            gl().submit(quad(Rect(10, 10, 50, 50), 0, {}, 5, i % 2 ? Color4B{0, 255, 0, 255} : Color4B{255, 0, 0, 255}));
        gl().submit(quad(Rect(10, 10, 80, 80), 0, {}, 1, {0, 0, 255, 255}));
        platform().endFrame();
        const Image frame = platform().readPixels();
        EXPECT_TRUE(Near(pixel(frame, 30, 30), {255, 0, 0, 255})) << count;  // the last one (even) is on top
        EXPECT_TRUE(Near(pixel(frame, 80, 80), {0, 0, 255, 255})) << count;
    }
}

TEST_F(Batching, ClipRectanglesNestAndScissorTheirQuads) {
    platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
    gl().pushClip(Rect(50, 50, 100, 100));
    gl().pushClip(Rect(100, 0, 200, 120));  // intersection: x 100..150, y 50..120
    gl().submit(quad(Rect(0, 0, 320, 568), 0, {}, 0, {255, 0, 0, 255}));
    gl().popClip();
    gl().submit(quad(Rect(0, 0, 320, 568), 0, {}, 0, {0, 0, 255, 128}));  // only the outer clip
    gl().popClip();
    gl().submit(quad(Rect(300, 500, 10, 10), 0, {}, 0, {0, 255, 0, 255}));
    platform().endFrame();
    const Image frame = platform().readPixels();
    struct Case { int x, y; Color4B want; };
    const Case cases[] = {
        {120, 100, {127, 0, 128, 255}},  // red under half blue
        {60, 60, {0, 0, 128, 255}},     // outer clip only
        {160, 100, {0, 0, 0, 255}},     // outside both
        {120, 130, {0, 0, 128, 255}},   // above the inner clip, inside the outer
        {120, 40, {0, 0, 0, 255}},
        {305, 505, {0, 255, 0, 255}},   // after the pops nothing clips
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(pixel(frame, c.x, c.y), c.want)) << c.x << "," << c.y;
}

TEST_F(Batching, ASteadyFrameAllocatesNothing) {
    const std::string file = image("dot.png", sptest::solidImage(8, 8, {255, 255, 255, 255}));
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::create(file);
        s->setPosition(static_cast<float>(i % 300), static_cast<float>(i / 2));
        s->setGlobalZOrder(static_cast<float>(i % 3));  // forces the sort path
        scene->addChild(s);
    }
    scene->addChild(LayerColor::create({0, 0, 255, 100}, 50, 50));
    for (int i = 0; i < 3; ++i) draw();  // buffers grow to the scene's size
    const long before = gAllocations.load();
    platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
    engine.director().render(gl());
    platform().endFrame();
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(gl().lastFrameStats().quads, 501);
}
