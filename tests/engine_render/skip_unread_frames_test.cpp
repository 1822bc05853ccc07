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
