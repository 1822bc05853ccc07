// Opaque drawing: wholly opaque images and colour layers at full opacity draw with blending off,
// and a frame whose first quad hides the whole canvas is not cleared first.
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {
// Checks the choice of blending in two ways. The first test hands a node's draw a recorder in
// place of the GL renderer and reads the blend function off the one quad it gets. The second
// renders real frames and compares the count of skipped clears with a corner pixel, so that a
// clear skipped by mistake shows up as a wrong colour as well as a wrong number.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
}  // namespace

class OpaqueDrawing : public GlTest {};

TEST_F(OpaqueDrawing, OnlyOpaquePixelsAtFullOpacityWithTheDefaultBlendDrawUnblended) {
    Image holed = sptest::solidImage(8, 8, kRed);
    // One pixel of the 64 at alpha 254 must be enough to keep blending on for the image as a
    // whole.
    holed.at(3, 3)[3] = 254;  // one pixel not quite opaque
    const std::string solid = image("solid.png", sptest::solidImage(8, 8, kRed));
    const std::string notSolid = image("holed.png", holed);
    struct Case {
        const char* what;
        std::string file;  // "" for a colour layer
        uint8_t opacity;
        // What the node is given and what its quad must carry; they differ just in the two rows
        // that are opaque, at opacity 255 and premultiplied.
        BlendFunc set, drawn;
    };
    const Case cases[] = {
        {"opaque image", solid, 255, BlendFunc::premultiplied(), BlendFunc::replace()},
        {"opaque image faded", solid, 254, BlendFunc::premultiplied(), BlendFunc::premultiplied()},
        {"opaque image, additive", solid, 255, BlendFunc::additive(), BlendFunc::additive()},
        {"one translucent pixel", notSolid, 255, BlendFunc::premultiplied(), BlendFunc::premultiplied()},
        {"opaque colour layer", "", 255, BlendFunc::premultiplied(), BlendFunc::replace()},
        {"faded colour layer", "", 128, BlendFunc::premultiplied(), BlendFunc::premultiplied()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sptest::QuadRecorder r;
        if (c.file.empty()) {
            LayerColor* l = LayerColor::create(kGreen, 10, 10);
            l->setBlendFunc(c.set);
            l->draw(r, Affine::identity(), c.opacity);
        } else {
            Sprite* s = Sprite::create(c.file);
            s->setBlendFunc(c.set);
            s->draw(r, Affine::identity(), c.opacity);
        }
        ASSERT_EQ(r.quads.size(), 1u);
        EXPECT_EQ(r.quads[0].blend, c.drawn);
    }
}

TEST_F(OpaqueDrawing, UnblendedSpritesLookTheSameAndTheClearIsSkippedOnlyUnderAWholeCanvasCover) {
    const std::string full = image("full.png", sptest::solidImage(sptest::kWidth, sptest::kHeight, kRed));
    // Alpha 128 over a cleared black canvas leaves red at about 128, the corner expected below;
    // over the leftover green frame the corner would keep a good deal of green.
    const std::string faded = image("faded.png", sptest::solidImage(sptest::kWidth, sptest::kHeight, {255, 0, 0, 128}));
    const std::string small = image("small.png", sptest::solidImage(40, 40, {0, 0, 255, 255}));
    struct Case {
        const char* what;
        std::string first;
        float rotation;
        float x;  // centre of the first sprite
        int clearsSkipped;
        Color4B corner;  // pixel (1, 1)
    };
    const float cx = sptest::kWidth / 2.0f;
    const Case cases[] = {
        {"opaque, whole canvas", full, 0, cx, 1, kRed},
        {"translucent, whole canvas", faded, 0, cx, 0, {128, 0, 0, 255}},
        {"opaque, shifted off the corner", full, 0, cx + 4, 0, kBlack},
        {"opaque, rotated", full, 10, cx, 0, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A green frame first: a clear left out where it was needed would leave green behind.
        scene->removeAllChildren();
        scene->addChild(LayerColor::create(kGreen, sptest::kWidth, sptest::kHeight));
        draw();
        scene->removeAllChildren();
        Sprite* back = Sprite::create(c.first);
        back->setPosition(c.x, sptest::kHeight / 2.0f);
        back->setRotation(c.rotation);
        scene->addChild(back);
        Sprite* top = Sprite::create(small);  // opaque too, drawn over the first
        // Covers x 80..120 and y 280..320, far from the corner, which therefore depends on the
        // first sprite alone.
        top->setPosition(100, 300);
        scene->addChild(top);
        const Image img = draw();
        EXPECT_EQ(gl().lastFrameStats().clearsSkipped, c.clearsSkipped);
        EXPECT_TRUE(Near(pixel(img, 1, 1), c.corner));
        EXPECT_TRUE(Near(pixel(img, 100, 300), {0, 0, 255, 255}));
    }
}
