// A lost GL context, as a device loses it at a pause: after a new one every kind of picture draws as
// before, byte for byte, and a picture whose file went missing meanwhile is left out with a log line.
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {

// A pattern that shows a misplaced or missing texel: every pixel differs from its neighbours.
Image pattern(int w, int h, int seed) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = static_cast<uint8_t>(x * 7 + seed);
            p[1] = static_cast<uint8_t>(y * 5 + seed);
            p[2] = static_cast<uint8_t>((x ^ y) * 3);
            p[3] = static_cast<uint8_t>(128 + (x + y) % 128);
        }
    return img;
}

}  // namespace

class ContextLossTest : public GlTest {
protected:
    Sprite* add(Sprite* s, float x, float y) {
        s->setPosition(x, y);
        scene->addChild(s);
        return s;
    }
};

TEST_F(ContextLossTest, EveryKindOfPictureDrawsAsBeforeInTheNewContext) {
    add(Sprite::create(image("packed.png", pattern(40, 30, 1))), 40, 40);        // on an atlas page
    add(Sprite::create(image("own.png", pattern(600, 90, 2))), 160, 200);        // too large to pack
    auto made = platform().textures().generated("sp:test-pattern", [] { return pattern(20, 20, 3); });
    add(Sprite::createWithFrame(made), 280, 40);                                  // made in code
    auto* canvas = RenderTexture::create(gl(), 120, 100);                         // drawn on, no file
    canvas->setPosition(240, 420);
    scene->addChild(canvas);
    canvas->clear({10, 20, 30, 200});
    Sprite* brush = Sprite::create(image("brush.png", sptest::discImage(12)));
    brush->retain();
    canvas->begin();
    for (int x = 20; x <= 100; x += 4) {
        brush->setPosition(static_cast<float>(x), 50);
        canvas->drawNode(brush);
    }
    canvas->end();
    const Image before = draw();
    const size_t bytes = gl().textureBytes();

    ASSERT_TRUE(platform().loseGlContext());
    EXPECT_EQ(gl().keptTargetBytes(), 0u) << "the copies go once handed back";
    EXPECT_EQ(gl().textureBytes(), bytes);
    const Image after = draw();
    EXPECT_TRUE(after.rgba == before.rgba) << "the picture changed with the context";

    // The canvas still takes strokes, and a texture made in the new context takes a name of its own.
    Sprite* late = add(Sprite::create(image("late.png", pattern(50, 50, 9))), 100, 500);
    canvas->begin();
    brush->setPosition(60, 80);
    canvas->drawNode(brush);
    canvas->end();
    const Image more = draw();
    EXPECT_EQ(pixel(more, 40, 40), pixel(before, 40, 40)) << "the packed image survived the new texture";
    EXPECT_FALSE(pixel(more, 100, 500) == pixel(before, 100, 500)) << "the late sprite shows";
    late->removeFromParent();
    brush->release();
}

TEST_F(ContextLossTest, APictureWhoseFileWentMissingIsLeftOutAndLogged) {
    add(Sprite::create(image("stays.png", pattern(30, 30, 4))), 40, 40);
    add(Sprite::create(image("goes.png", pattern(30, 30, 5))), 200, 40);
    const Image before = draw();
    std::filesystem::remove(dir + "/goes.png");
    LogCapture capture;
    ASSERT_TRUE(platform().loseGlContext());
    const Image after = draw();
    EXPECT_EQ(capture.count("Texture lost with the GL context and not read again: goes.png"), 1);
    EXPECT_EQ(pixel(after, 40, 40), pixel(before, 40, 40));
    EXPECT_EQ(pixel(after, 200, 40), (Color4B{0, 0, 0, 255})) << "transparent over the black clear";
}
