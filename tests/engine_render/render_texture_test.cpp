// Render textures: drawing nodes into them, the erasing blend pairs, showing them as sprites,
// saving them; and screen capture into a PNG.
#include "engine/core/log.h"
#include "engine/render/png_io.h"
#include "engine/render/render_texture.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {
// Draws nodes into off-screen textures and compares the pixels, read back directly, shown on
// screen or decoded from a saved PNG, with expected colours. Nodes reach a texture through
// drawNode() between begin() or beginWithClear() and end(). Saves and captures finish in two
// stages: waitIdle() lets the writer complete its work, then a director step runs the completion,
// so the tests keep that order before looking at the result. A screen capture needs one more step
// first, a drawn frame to take the picture from.
constexpr Color4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kClear{0, 0, 0, 0};

// Image rows run from the top while texture y runs from the bottom, so y is mirrored: in an 80
// high image, y = 31 reads row 48.
Color4B at(const Image& img, int x, int y) {  // texture pixels, origin bottom left
    const uint8_t* p = img.at(x, img.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}
}  // namespace

class RenderTextureTest : public GlTest {};

TEST_F(RenderTextureTest, ErasingPairsClearWhereTheBrushPassed) {
    const std::string brush = image("brush.png", sptest::discImage(10));
    // Where each pair leaves the red fill: the disc's centre, a corner of the brush's square
    // (transparent in the image), and far from the stroke.
    struct Case { BlendFunc blend; Color4B centre, corner, away; };
    // Zero times the source leaves destination * (1 - alpha). With source alpha the opaque centre
    // gives 0 and a transparent corner keeps the red. With destination alpha the plain formula
    // would give 1 - 1 = 0 at the corners too, so red there shows that the brush's shape is taken
    // into account as well.
    const Case cases[] = {
        {{blend::kZero, blend::kOneMinusSrcAlpha}, kClear, kRed, kRed},
        // The destination's own alpha decides how much goes, the brush's shape where: the corners stay.
        {{blend::kZero, blend::kOneMinusDstAlpha}, kClear, kRed, kRed},
    };
    for (const Case& c : cases) {
        // A fresh red texture for each pair, so one case's erasing can't pass for the next one's.
        auto* rt = RenderTexture::create(gl(), 100, 80);
        rt->clear(kRed);
        Sprite* dot = Sprite::create(brush);
        dot->setBlendFunc(c.blend);
        rt->begin();
        for (int x = 20; x <= 60; ++x) {  // a stroke of one dot per unit along y = 40
            dot->setPosition(static_cast<float>(x), 40);
            // One sprite serves for all 41 dots, so drawNode() has to take its position at the
            // call. Read only at end(), every dot would land at x = 60 and the checks at x = 20
            // would find red.
            rt->drawNode(dot);
        }
        rt->end();
        const Image px = rt->readPixels();
        EXPECT_TRUE(Near(at(px, 40, 40), c.centre)) << c.blend.dst;
        EXPECT_TRUE(Near(at(px, 20, 40), c.centre)) << c.blend.dst;
        // This point is 9 left of and 9 below the first dot's centre, about 12.7 away: inside the
        // brush's square but beyond its disc.
        EXPECT_TRUE(Near(at(px, 11, 31), c.corner)) << c.blend.dst;
        EXPECT_TRUE(Near(at(px, 40, 60), c.away)) << c.blend.dst;
        EXPECT_TRUE(Near(at(px, 90, 40), c.away)) << c.blend.dst;
    }
}

TEST_F(RenderTextureTest, ABrushStrokeOfHundredsOfDotsIsOneBatch) {
    auto* rt = RenderTexture::create(gl(), 320, 200);
    Sprite* dot = Sprite::create(image("dot.png", sptest::discImage(6)));
    dot->setBlendFunc({blend::kZero, blend::kOneMinusSrcAlpha});
    rt->clear({255, 255, 255, 255});
    // The totals keep running, so only differences count. They are read after clear(), which keeps
    // its cost out of the sum.
    const uint64_t drawsBefore = gl().totalDrawCalls(), quadsBefore = gl().totalQuads();
    rt->begin();
    for (int i = 0; i < 400; ++i) {
        dot->setPosition(10 + i * 0.75f, 100);
        rt->drawNode(dot);
    }
    rt->end();
    // Texture and blend function stay the same through the stroke, so nothing forces a new batch.
    // The count is taken after end(), when queued quads must have been drawn.
    EXPECT_EQ(gl().totalDrawCalls() - drawsBefore, 1u);
    EXPECT_EQ(gl().totalQuads() - quadsBefore, 400u);
}

TEST_F(RenderTextureTest, ShownAsASpriteTheRightWayUpAndSavedAsAPng) {
    auto* rt = RenderTexture::create(gl(), 60, 40);
    auto* bottom = LayerColor::create({255, 0, 0, 255}, 60, 20);    // red lower half
    auto* top = LayerColor::create({0, 0, 255, 128}, 60, 20);       // half-transparent blue upper half
    top->setPosition(0, 20);
    // Starting from transparent lets the upper half keep alpha 128 in the texture; over an opaque
    // fill it would come out opaque and the later alpha checks would fail.
    rt->beginWithClear(kClear);
    rt->drawNode(bottom);
    rt->drawNode(top);
    rt->end();
    rt->setPosition(100, 100);  // centred: x 70..130, y 80..120
    scene->addChild(rt);
    const Image frame = draw();
    EXPECT_TRUE(Near(pixel(frame, 100, 90), kRed));
    // Blue 255 at alpha 128 over black gives 128. Applying the alpha once when drawn into the
    // texture and again when shown would give about 64.
    EXPECT_TRUE(Near(pixel(frame, 100, 110), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(pixel(frame, 100, 125), kBlack));

    bool called = false, ok = false;
    std::string path;
    // The completion writes to locals by reference, which works because it runs in the step below,
    // while they still exist.
    ASSERT_TRUE(rt->saveToFile(dir, "Room_Photo_1.png", [&](bool success, const std::string& p) {
        called = true;
        ok = success;
        path = p;
    }));
    gl().pngWriter().waitIdle();
    EXPECT_FALSE(called);  // completions run on the main thread, in a frame
    engine.director().step(kDt);
    ASSERT_TRUE(called);
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, dir + "/Room_Photo_1.png");
    Image saved;
    std::string why;
    ASSERT_TRUE(loadPngFile(path, saved, why)) << why;
    ASSERT_EQ(saved.width, 60);
    ASSERT_EQ(saved.height, 40);
    // Rows of the decoded file count from the top: row 30 of 40 is in the red lower half, row 5 in
    // the blue upper half.
    EXPECT_TRUE(Near(Color4B(saved.at(30, 30)[0], saved.at(30, 30)[1], saved.at(30, 30)[2], saved.at(30, 30)[3]), kRed));
    // Straight alpha in the file: full blue at half alpha, top row first.
    EXPECT_TRUE(Near(Color4B(saved.at(30, 5)[0], saved.at(30, 5)[1], saved.at(30, 5)[2], saved.at(30, 5)[3]),
                     {0, 0, 255, 128}));
}

TEST_F(RenderTextureTest, FailedSavesReportFailureToTheirCompletion) {
    struct Case { const char* name; int side; std::string folder, logged; };
    const Case cases[] = {
        {"a missing directory", 8, dir + "/no/such/dir", "PNG not saved: " + dir + "/no/such/dir/x.png"},
        {"a texture without pixels", 0, dir, "the render texture has no pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = RenderTexture::create(gl(), c.side, c.side);
        LogCapture logs;
        int calls = 0;
        // Starts as true, so the false expected below can only come from the completion.
        bool ok = true;
        std::string path;
        rt->saveToFile(c.folder, "x.png", [&](bool success, const std::string& p) {
            ++calls;
            ok = success;
            path = p;
        });
        gl().pngWriter().waitIdle();
        engine.director().step(kDt);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ok);
        // The completion gets the full intended path even when nothing was written.
        EXPECT_EQ(path, c.folder + "/x.png");
        EXPECT_TRUE(logs.contains(c.logged));
    }
}

class ScreenCapture : public GlTest {};

TEST_F(ScreenCapture, TheNextFrameIsWrittenAndDecodesToWhatWasDrawn) {
    auto* layer = LayerColor::create({0, 200, 0, 255}, 100, 50);
    layer->setPosition(10, 20);
    scene->addChild(layer);
    Sprite* s = Sprite::create(image("r.png", sptest::solidImage(30, 30, kRed)));
    s->setPosition(200, 400);
    scene->addChild(s);

    int calls = 0;
    bool ok = false;
    std::string path;
    // The request only registers the capture; the draw() below serves it and also returns the
    // frame that the file is compared with.
    platform().captureScreen(dir, "Saved_Image.png", [&](bool success, const std::string& p) {
        ++calls;
        ok = success;
        path = p;
    });
    const Image frame = draw();
    gl().pngWriter().waitIdle();
    // The file is already written here, yet the completion waits for the next director step.
    EXPECT_EQ(calls, 0);
    engine.director().step(kDt);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, dir + "/Saved_Image.png");

    Image shot;
    std::string why;
    ASSERT_TRUE(loadPngFile(path, shot, why)) << why;
    ASSERT_EQ(shot.width, frame.width);
    ASSERT_EQ(shot.height, frame.height);
    int worst = 0;
    // Finds the largest difference in one channel over the whole frame, so a single wrong pixel is
    // enough to fail. Equal sizes were asserted first, which keeps both indexes in range.
    for (size_t i = 0; i < shot.rgba.size(); ++i) worst = std::max(worst, std::abs(shot.rgba[i] - frame.rgba[i]));
    EXPECT_LE(worst, sptest::kTolerance);
    EXPECT_TRUE(Near(pixel(shot, 200, 400), kRed));
    EXPECT_TRUE(Near(pixel(shot, 50, 40), {0, 200, 0, 255}));

    draw();  // served once only
    gl().pngWriter().waitIdle();
    engine.director().step(kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenCapture, AFailedWriteIsReportedAsFailure) {
    int calls = 0;
    bool ok = true;
    // A bad folder shows only through the completion, and only after a frame has supplied the
    // picture to write.
    platform().captureScreen(dir + "/missing", "Saved_Image.png", [&](bool success, const std::string&) {
        ++calls;
        ok = success;
    });
    draw();
    gl().pngWriter().waitIdle();
    engine.director().step(kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
}
