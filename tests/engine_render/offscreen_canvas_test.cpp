// Offscreen canvases on the GL renderer: a subtree drawn into one, the eraser's blend, shown as a
// sprite, saved as a PNG and read back, failed saves; and the engine's screen capture.
#include <unistd.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/png_io.h"
#include "engine/storage/files.h"
#include "gl_fixture.h"
#include "save_result.h"
#include "tests/engine_services/temp_dir.h"

using namespace sp;
using sptest::GlTest;
using sp::test::namesIn;
using Saved = sp::test::SaveResult;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};
constexpr Color4B kHalfBlue{0, 0, 255, 128};

Color4B at(const Image& img, int x, int y) {  // canvas pixels, origin bottom left
    const uint8_t* p = img.at(x, img.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

Color4B fileAt(const Image& img, int x, int yFromTop) {
    const uint8_t* p = img.at(x, yFromTop);
    return {p[0], p[1], p[2], p[3]};
}

// Fills the lower half of `c` with `bottom` and the upper half with `top`.
void drawBands(OffscreenCanvas& c, Color4B bottom, Color4B top) {
    const float w = static_cast<float>(c.width()), half = c.height() / 2.0f;
    auto* low = LayerColor::create(bottom, w, half);
    auto* high = LayerColor::create(top, w, half);
    high->setPosition(0, half);
    c.begin();
    c.draw(low);
    c.draw(high);
    c.end();
}

}  // namespace

class OffscreenCanvasTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        files = std::make_unique<Files>(dir + "/data");
        engine.setFiles(files.get());
        files->addWriteObserver([this](const std::string& path, bool ok) { reported.push_back({path, ok}); });
    }
    void TearDown() override {
        engine.setFiles(nullptr);
        GlTest::TearDown();
    }
    std::unique_ptr<OffscreenCanvas> canvas(int w, int h) {
        std::unique_ptr<OffscreenCanvas> c = engine.createCanvas(w, h);
        EXPECT_NE(dynamic_cast<GlCanvas*>(c.get()), nullptr) << "the platform attaches GL canvases";
        return c;
    }

    std::unique_ptr<Files> files;
    std::vector<std::pair<std::string, bool>> reported;
};

TEST_F(OffscreenCanvasTest, DrawsASubtreeWithItsOwnTransformAndNotItsParents) {
    // The parent shrinks and moves its children, as a banner shrinks the running scene; the canvas
    // must not see that.
    auto* parent = Node::create();
    parent->setPosition(50, 30);
    parent->setScale(0.5f, 0.8f);
    scene->addChild(parent);
    auto* body = LayerColor::create(kRed, 40, 20);  // at (10, 10) scaled 2: x 10..90, y 10..50
    body->setAnchorPoint({0, 0});  // scaled about its bottom left corner
    body->setPosition(10, 10);
    body->setScale(2);
    parent->addChild(body);
    auto* patch = LayerColor::create(kBlue, 10, 10);  // in the body at (5, 5): x 20..40, y 20..40
    patch->setPosition(5, 5);
    body->addChild(patch);

    auto c = canvas(100, 80);
    c->begin();
    c->draw(body);
    c->end();
    const Image px = c->readPixels();
    ASSERT_EQ(px.width, 100);
    ASSERT_EQ(px.height, 80);
    struct Probe { int x, y; Color4B want; const char* where; };
    const Probe probes[] = {
        {12, 12, kRed, "body, bottom left"},     {88, 48, kRed, "body, top right"},
        {30, 30, kBlue, "the child, drawn with its parent's scale"},
        {45, 30, kRed, "beside the child"},      {5, 5, kClear, "below and left of the body"},
        {95, 30, kClear, "right of the body"},   {50, 60, kClear, "above the body"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(at(px, p.x, p.y), p.want)) << p.where;

    c->clear();
    EXPECT_TRUE(Near(at(c->readPixels(), 50, 30), kClear)) << "clear() empties the picture";
}

TEST_F(OffscreenCanvasTest, BrushDotsEraseWithTheirBlendPair) {
    const std::string brush = image("brush.png", sptest::discImage(10));
    // Where each pair leaves the red fill: on the stroke's line, in a corner of the brush's square
    // (transparent in the image) and away from the stroke.
    struct Case { BlendFunc blend; Color4B line, corner, away; };
    const Case cases[] = {
        {{blend::kZero, blend::kOneMinusDstAlpha}, kClear, kRed, kRed},    // the spa's eraser: the brush's shape
        {{blend::kZero, blend::kOneMinusSrcAlpha}, kClear, kRed, kRed},    // the brush's shape only
        {BlendFunc::premultiplied(), {255, 255, 255, 255}, kRed, kRed},    // paint, for contrast
    };
    Sprite* dot = Sprite::create(brush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blend.dst);
        auto cv = canvas(100, 80);
        cv->clear(kRed);
        cv->begin();
        for (int x = 20; x <= 60; ++x) cv->drawDot(dot, Vec2(static_cast<float>(x), 40), c.blend);
        cv->end();
        EXPECT_EQ(dot->getBlendFunc(), c.blend);
        EXPECT_EQ(dot->getPosition(), Vec2(60, 40)) << "the dot stays on the stroke's last point";
        const Image px = cv->readPixels();
        EXPECT_TRUE(Near(at(px, 40, 40), c.line));
        EXPECT_TRUE(Near(at(px, 11, 31), c.corner));
        EXPECT_TRUE(Near(at(px, 40, 60), c.away));
        EXPECT_TRUE(Near(at(px, 90, 40), c.away));
    }
}

TEST_F(OffscreenCanvasTest, ShownInTheSceneAsASpriteTheRightWayUp) {
    auto c = canvas(60, 40);
    drawBands(*c, kRed, kBlue);
    c->node()->setPosition(100, 100);  // centred: x 70..130, y 80..120
    scene->addChild(c->node());
    const Image frame = draw();
    EXPECT_TRUE(Near(pixel(frame, 100, 90), kRed));
    EXPECT_TRUE(Near(pixel(frame, 100, 110), kBlue));
    EXPECT_TRUE(Near(pixel(frame, 60, 100), {0, 0, 0, 255})) << "nothing beside it";
}

TEST_F(OffscreenCanvasTest, SavedAsAPngWithAlphaAndReadBack) {
    auto c = canvas(60, 40);
    drawBands(*c, kRed, kHalfBlue);

    Saved saved;
    c->saveToFile("Room_Photo_1.png", saved.callback());
    EXPECT_EQ(saved.calls, 0) << "results come on the main thread, in a frame";
    frames(1);  // no wait for the writer: on the virtual clock the next frame always has the result
    ASSERT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.ok);
    const std::string path = files->writablePath() + "Room_Photo_1.png";
    EXPECT_EQ(saved.path, path);
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, bool>>{{path, true}}));
    EXPECT_EQ(namesIn(files->writablePath()), std::vector<std::string>{"Room_Photo_1.png"}) << "no temporary left";

    Image file;
    std::string why;
    ASSERT_TRUE(loadPngFile(path, file, why)) << why;
    ASSERT_EQ(file.width, 60);
    ASSERT_EQ(file.height, 40);
    EXPECT_TRUE(Near(fileAt(file, 30, 30), kRed)) << "bottom half, rows top-down in the file";
    EXPECT_TRUE(Near(fileAt(file, 30, 5), kHalfBlue)) << "straight alpha in the file";

    // A second save replaces the first.
    c->clear();
    c->saveToFile("Room_Photo_1.png", saved.callback());
    frames(1);
    EXPECT_EQ(saved.calls, 2);
    ASSERT_TRUE(loadPngFile(path, file, why)) << why;
    EXPECT_TRUE(Near(fileAt(file, 30, 30), kClear));
    EXPECT_EQ(namesIn(files->writablePath()).size(), 1u);
}

TEST_F(OffscreenCanvasTest, FailedSavesAreReportedAsFailuresWithALogLine) {
    struct Case { const char* name; std::string file; bool removeDirectory; const char* logged; };
    const Case cases[] = {
        {"writable directory gone", "Tree_Photo_1.png", true, "PNG not saved: "},
        {"a folder in the name", "photos/Tree_Photo_1.png", false, "not a plain file name"},
        {"no name", "", false, "not a plain file name"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Files own(dir + "/case");
        engine.setFiles(&own);
        std::vector<bool> seen;
        own.addWriteObserver([&](const std::string&, bool ok) { seen.push_back(ok); });
        if (k.removeDirectory) {
            ASSERT_EQ(rmdir(own.writablePath().c_str()), 0);
        }
        auto c = canvas(16, 16);
        LogCapture logs;
        Saved saved;
        c->saveToFile(k.file, saved.callback());
        frames(2);
        EXPECT_EQ(saved.calls, 1);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(seen, std::vector<bool>{false}) << "the trace hears of the failure";
        EXPECT_TRUE(logs.contains(k.logged));
        rmdir(own.writablePath().c_str());
    }
}

TEST_F(OffscreenCanvasTest, ScreenCaptureThroughTheEngineIsSavedAndReported) {
    auto* red = LayerColor::create(kRed, 40, 40);
    scene->addChild(red);
    Saved saved;
    engine.captureScreen("Saved_Image.png", saved.callback());
    draw();      // the frame that is captured
    frames(1);   // the result
    ASSERT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.ok);
    const std::string path = files->writablePath() + "Saved_Image.png";
    EXPECT_EQ(saved.path, path);
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, bool>>{{path, true}}));
    Image file;
    std::string why;
    ASSERT_TRUE(loadPngFile(path, file, why)) << why;
    EXPECT_EQ(file.width, sptest::kWidth);
    EXPECT_TRUE(Near(fileAt(file, 20, file.height - 20), kRed));
    EXPECT_EQ(fileAt(file, 200, 200).a, 255) << "a screenshot is opaque";
}
