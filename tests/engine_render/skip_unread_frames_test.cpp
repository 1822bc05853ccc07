// Frames nobody reads: with the renderer skipping them, they are counted as if drawn but leave the
// screen alone, while captures and render textures still draw.
#include "engine/render/render_texture.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
}

class SkipUnreadFrames : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Two textures: two draw calls a frame, both of which must still be counted.
        red_ = Sprite::create(image("red.png", sptest::solidImage(40, 40, kRed)));
        red_->setPosition(50, 50);
        scene->addChild(red_);
        Sprite* blue = Sprite::create(image("blue.png", sptest::solidImage(40, 40, kBlue)));
        blue->setPosition(150, 50);
        scene->addChild(blue);
    }
    void TearDown() override {
        gl().setSkipUnreadFrames(false);
        GlTest::TearDown();
    }
    Sprite* red_ = nullptr;
};

TEST_F(SkipUnreadFrames, SkippedFramesCountLikeDrawnOnesAndLeaveTheScreenAsItWas) {
    const Image drawn = draw();
    const FrameStats full = gl().lastFrameStats();
    ASSERT_TRUE(Near(pixel(drawn, 50, 50), kRed));

    gl().setSkipUnreadFrames(true);
    red_->setPosition(250, 250);  // moved in a frame nobody reads
    const Image skipped = draw();
    EXPECT_FALSE(gl().lastFrameDrawn());
    EXPECT_EQ(gl().lastFrameStats().drawCalls, full.drawCalls);
    EXPECT_EQ(gl().lastFrameStats().quads, full.quads);
    EXPECT_TRUE(Near(pixel(skipped, 50, 50), kRed)) << "the last drawn picture stays";
    EXPECT_TRUE(Near(pixel(skipped, 250, 250), kBlack));
}

TEST_F(SkipUnreadFrames, AFrameWithACaptureIsDrawn) {
    // Asked for between frames (a script's shot) or by the frame's own logic (the game's capture).
    for (const bool duringTheFrame : {false, true}) {
        SCOPED_TRACE(duringTheFrame ? "asked during the frame" : "asked before the frame");
        gl().setSkipUnreadFrames(true);
        red_->setPosition(50, 50);
        draw();
        red_->setPosition(250, 250);
        Image shot;
        auto take = [&](Image i) { shot = std::move(i); };
        if (!duringTheFrame) gl().captureNextFrame(take);
        platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
        if (duringTheFrame) gl().captureNextFrame(take);
        engine.director().render(gl());
        platform().endFrame();
        EXPECT_TRUE(gl().lastFrameDrawn());
        ASSERT_FALSE(shot.empty());
        EXPECT_TRUE(Near(pixel(shot, 250, 250), kRed));
        EXPECT_TRUE(Near(pixel(shot, 50, 50), kBlack)) << "cleared before it was drawn";
        draw();
        EXPECT_FALSE(gl().lastFrameDrawn()) << "only the frame with the capture";
    }
}

TEST_F(SkipUnreadFrames, RenderTexturesStillDraw) {
    gl().setSkipUnreadFrames(true);
    auto* rt = RenderTexture::create(gl(), 64, 64);
    scene->addChild(rt);
    platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
    rt->beginWithClear(kBlue);
    rt->end();
    engine.director().render(gl());
    platform().endFrame();
    const Image pixels = rt->readPixels();
    ASSERT_FALSE(pixels.empty());
    const uint8_t* p = pixels.at(32, 32);
    EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, kBlue));
}

// Render-texture work of unread frames is kept back until its pixels are needed, and a clear drops
// what it hides; what shows in the end is what drawing everything at once shows.
TEST_F(SkipUnreadFrames, KeptBackRenderTextureWorkEndsAsIfDrawnAtOnce) {
    const std::string dotFile = image("dot.png", sptest::discImage(6));
    const auto play = [&](bool skip, size_t* keptBeforeClear, size_t* keptAfterClear) {
        gl().setSkipUnreadFrames(skip);
        auto* rt = RenderTexture::create(gl(), 64, 64);
        rt->setPosition(100, 100);
        scene->addChild(rt);
        Sprite* dot = Sprite::create(dotFile);
        dot->retain();
        const auto stroke = [&](float y, BlendFunc blend) {
            rt->begin();
            for (int x = 4; x < 60; x += 3) {
                dot->setPosition(static_cast<float>(x), y);
                dot->setBlendFunc(blend);
                rt->drawNode(dot);
            }
            rt->end();
        };
        const auto frame = [&] {
            platform().beginFrame(Size(sptest::kWidth, sptest::kHeight));
            engine.director().render(gl());
            platform().endFrame();
        };
        stroke(20, BlendFunc::premultiplied());
        frame();
        stroke(40, BlendFunc::premultiplied());
        frame();
        *keptBeforeClear = gl().keptBackQuads();
        rt->clear({0, 0, 0, 0});
        *keptAfterClear = gl().keptBackQuads();
        rt->beginWithClear({0, 0, 255, 255});
        rt->end();
        stroke(30, BlendFunc::premultiplied());
        frame();
        stroke(30, {blend::kZero, blend::kOneMinusSrcAlpha});  // an eraser over half the dots
        frame();
        Image shot;
        gl().captureNextFrame([&](Image i) { shot = std::move(i); });
        frame();
        const Image pixels = rt->readPixels();
        dot->release();
        rt->removeFromParent();
        gl().setSkipUnreadFrames(false);
        return std::make_pair(shot, pixels);
    };
    size_t drawnBefore = 0, drawnAfter = 0, keptBefore = 0, keptAfter = 0;
    const auto drawn = play(false, &drawnBefore, &drawnAfter);
    const auto kept = play(true, &keptBefore, &keptAfter);
    EXPECT_EQ(drawnBefore, 0u);
    EXPECT_EQ(keptBefore, 38u);  // two strokes of 19 dots
    EXPECT_EQ(keptAfter, 0u) << "the clear hides them";
    ASSERT_FALSE(kept.first.empty());
    EXPECT_EQ(kept.first.rgba, drawn.first.rgba) << "the captured screen";
    EXPECT_EQ(kept.second.rgba, drawn.second.rgba) << "the render texture's pixels";
    EXPECT_TRUE(Near(pixel(kept.first, 100, 80), {0, 0, 255, 255}));
}
