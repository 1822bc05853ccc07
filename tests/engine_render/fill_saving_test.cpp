// Drawing fewer pixels for the same picture: sprites leave out their images' transparent margins,
// render textures show only what was drawn on them, quads beneath a whole-canvas cover are left
// out, and texel-exact quads filter nearest.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/render_texture.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;
using sptest::QuadRecorder;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// Widens from the first corner, so the corners may come in any order; for a turned quad this is
// the upright box around it, larger than the quad.
Rect boxOf(const QuadCommand& q) {
    float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
    for (const Vertex& v : q.v) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// 40 x 30, transparent but for a block of colours that differ in every pixel, at columns 4..23
// and rows 3..14 from the top (off centre, so a flip moves it), with soft (half-transparent) edges.
Image marginedImage() {
    Image img(40, 30);
    for (int y = 3; y < 15; ++y)
        for (int x = 4; x < 24; ++x) {
            uint8_t* p = img.at(x, y);
            const bool edge = x == 4 || x == 23 || y == 3 || y == 14;
            // Inside the block x * 8 reaches 184 and y * 12 reaches 168, so neither wraps past 255
            // and no two pixels share a red and green pair.
            p[0] = static_cast<uint8_t>(x * 8), p[1] = static_cast<uint8_t>(y * 12), p[2] = 90;
            p[3] = edge ? 128 : 255;
        }
    return img;
}

// The largest step in a single channel, not a sum. `b` is indexed by the size of `a`, so both
// images must have the same size.
int largestDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
    return worst;
}
}  // namespace

class FillSaving : public GlTest {};

TEST_F(FillSaving, ASpriteDrawsOnlyItsImagesVisiblePartAndLooksTheSame) {
    const std::string file = image("margined.png", marginedImage());
    struct Case {
        const char* what;
        bool flipX, flipY;
        float rotation, scale;
        Size stretched;  // zero: the image's own size
        BlendFunc blend;
        bool trims;
    };
    const BlendFunc keeps = BlendFunc::premultiplied();
    const Case cases[] = {
        {"upright", false, false, 0, 1, {}, keeps, true},
        {"flipped across", true, false, 0, 1, {}, keeps, true},
        {"flipped upside down", false, true, 0, 1, {}, keeps, true},
        {"both flips, turned and grown", true, true, 30, 2.5f, {}, keeps, true},
        {"stretched to another size", false, true, 0, 1, {80, 45}, keeps, true},
        {"additive", false, false, 0, 1, {}, BlendFunc::additive(), true},
        // Clears the target under its whole quad, transparent pixels too: never trimmed.
        {"erasing by the target's alpha", false, false, 0, 1, {}, {blend::kZero, blend::kOneMinusDstAlpha}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* trimmed = Sprite::create(file);
        ASSERT_TRUE(trimmed->getFrame()->trimmed);
        // A copy, since clearing the flag on the frame that `trimmed` holds would change that
        // sprite too. Apart from the flag the two frames agree, so any difference in the picture
        // comes from the trimming.
        auto whole = std::make_shared<TextureFrame>(*trimmed->getFrame());
        whole->trimmed = false;
        Sprite* untrimmed = Sprite::createWithFrame(whole);
        Image pictures[2];
        Rect boxes[2];
        Sprite* sprites[2] = {trimmed, untrimmed};
        for (int i = 0; i < 2; ++i) {
            Sprite* s = sprites[i];
            if (c.stretched.width > 0) s->setContentSize(c.stretched);
            s->setFlippedX(c.flipX);
            s->setFlippedY(c.flipY);
            s->setRotation(c.rotation);
            s->setScale(c.scale);
            s->setBlendFunc(c.blend);
            // The fractional position makes the image filtered between texels, so the soft edge
            // must blend into its margin alike in both pictures.
            s->setPosition(160.25f, 300.5f);
            scene->removeAllChildren();
            // A green ground, so that what a blend does to the target shows.
            scene->addChild(LayerColor::create(kGreen, sptest::kWidth, sptest::kHeight));
            scene->addChild(s);
            pictures[i] = draw();
            QuadRecorder r;
            s->draw(r, s->getNodeToParentTransform(), 255);
            ASSERT_EQ(r.quads.size(), 1u);
            boxes[i] = boxOf(r.quads[0]);
        }
        EXPECT_LE(largestDifference(pictures[0], pictures[1]), 1);
        const float area0 = boxes[0].size.width * boxes[0].size.height;
        const float area1 = boxes[1].size.width * boxes[1].size.height;
        if (c.trims) {
            // One pixel of margin stays around the 20 x 12 block: 308 of 1200 pixels, about 0.26.
            // Stretching and scaling change both areas alike, and at 30 degrees the upright boxes
            // (26.1 x 23.1 and 49.6 x 46.0 before scaling) keep about that ratio.
            EXPECT_LT(area0, area1 * 0.35f);  // 22 x 14 of 40 x 30 pixels
        } else {
            // With a zero source factor and a target factor taken from the target's own alpha, the
            // image's alpha has no say in the result, so leaving out transparent pixels would
            // change the picture.
            EXPECT_FLOAT_EQ(area0, area1);
        }
    }
}

TEST_F(FillSaving, AWhollyTransparentImageDrawsNothingAndAFullOneIsNotCut) {
    const std::string clear = image("clear.png", Image(16, 16));
    // Alpha 100 is see-through but not transparent: a margin is cut for pixels that show nothing,
    // not for those that are merely not opaque.
    const std::string full = image("full.png", sptest::solidImage(16, 16, {10, 20, 30, 100}));
    QuadRecorder r;
    Sprite::create(clear)->draw(r, Affine::identity(), 255);
    EXPECT_TRUE(r.quads.empty());
    Sprite* fullSprite = Sprite::create(full);
    fullSprite->draw(r, Affine::identity(), 255);
    ASSERT_EQ(r.quads.size(), 1u);
    const Rect box = boxOf(r.quads[0]);
    EXPECT_FLOAT_EQ(box.size.width, 16);
    EXPECT_FLOAT_EQ(box.size.height, 16);
    EXPECT_FLOAT_EQ(r.quads[0].v[3].u - r.quads[0].v[0].u, fullSprite->getFrame()->u1 - fullSprite->getFrame()->u0);
}

TEST_F(FillSaving, ARenderTextureShowsOnlyWhatWasDrawnSinceItsLastTransparentClear) {
    auto* rt = RenderTexture::create(gl(), 200, 100);
    rt->setPosition(100, 50);  // at the origin: texture pixels are design points
    LayerColor* dot = LayerColor::create(kRed, 10, 6);
    dot->setPosition(30, 20);
    // Uses a new recorder for each call, so the boxes are those of one visit. With an identity
    // parent and the position above, they come out in the texture's own pixels.
    const auto shown = [&]() -> std::vector<Rect> {
        QuadRecorder r;
        rt->visit(r, Affine::identity(), 255);
        std::vector<Rect> boxes;
        for (const QuadCommand& q : r.quads) boxes.push_back(boxOf(q));
        return boxes;
    };
    EXPECT_TRUE(shown().empty()) << "new: transparent";

    rt->begin();
    rt->drawNode(dot);
    rt->end();
    std::vector<Rect> boxes = shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].minX(), 30);
    EXPECT_FLOAT_EQ(boxes[0].minY(), 20);
    EXPECT_FLOAT_EQ(boxes[0].size.width, 10);
    EXPECT_FLOAT_EQ(boxes[0].size.height, 6);

    dot->setPosition(150, 60);  // a second dot widens what shows to both
    // No clear between the two passes: the first dot's pixels stay, and the shown box grows from
    // 30..40 by 20..26 to 30..160 by 20..66, as one quad around both dots.
    rt->begin();
    rt->drawNode(dot);
    rt->end();
    boxes = shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].minX(), 30);
    EXPECT_FLOAT_EQ(boxes[0].maxX(), 160);
    EXPECT_FLOAT_EQ(boxes[0].maxY(), 66);
    // What shows on the screen: the dots, and nothing elsewhere.
    scene->addChild(rt);
    const Image frame = draw();
    EXPECT_TRUE(Near(pixel(frame, 35, 23), kRed));
    EXPECT_TRUE(Near(pixel(frame, 155, 63), kRed));
    // Lies inside the shown box but between the dots, where the texture is still transparent, so
    // the empty scene's black comes through.
    EXPECT_TRUE(Near(pixel(frame, 100, 40), kBlack));

    rt->clear({0, 0, 0, 0});
    EXPECT_TRUE(shown().empty()) << "cleared transparent";
    rt->clear({0, 0, 255, 255});
    boxes = shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].size.width, 200);
    EXPECT_FLOAT_EQ(boxes[0].size.height, 100);
}

TEST_F(FillSaving, WhatLiesBeneathAWholeCanvasCoverIsLeftOut) {
    const std::string cover = image("cover.png", sptest::solidImage(sptest::kWidth, sptest::kHeight, kGreen));
    const std::string small = image("small.png", sptest::solidImage(20, 20, kRed));
    Sprite* below = Sprite::create(small);
    below->setPosition(50, 50);
    scene->addChild(below, -1);
    Sprite* back = Sprite::create(cover);
    back->setPosition(sptest::kWidth / 2.0f, sptest::kHeight / 2.0f);
    scene->addChild(back);
    Sprite* above = Sprite::create(small);
    above->setPosition(100, 100);
    scene->addChild(above, 1);
    const Image frame = draw();
    // The counters cover the last frame only, so they are read after its draw(). `quads` includes
    // the hidden sprite; the clear is skipped because the cover paints every pixel.
    EXPECT_EQ(gl().lastFrameStats().quadsHidden, 1);
    EXPECT_EQ(gl().lastFrameStats().clearsSkipped, 1);
    EXPECT_EQ(gl().lastFrameStats().quads, 3);
    EXPECT_TRUE(Near(pixel(frame, 50, 50), kGreen));
    EXPECT_TRUE(Near(pixel(frame, 100, 100), kRed));

    back->setOpacity(254);  // no longer a cover: everything draws, over a clear
    const Image faded = draw();
    EXPECT_EQ(gl().lastFrameStats().quadsHidden, 0);
    EXPECT_EQ(gl().lastFrameStats().clearsSkipped, 0);
    // The red below now adds 255 * (1 - 254/255) = 1 and the cover gives 254 of green.
    EXPECT_TRUE(Near(pixel(faded, 50, 50), {1, 254, 0, 255}));
}

TEST_F(FillSaving, TexelExactQuadsKeepEveryTexelAndOthersStillFilter) {
    // Stripes one pixel wide: any filtering between texels would show as a grey.
    Image stripes(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = stripes.at(x, y);
            p[0] = p[1] = p[2] = x % 2 ? 255 : 0;
            p[3] = 255;
        }
    Sprite* s = Sprite::create(image("stripes.png", stripes));
    scene->addChild(s);
    struct Case {
        const char* what;
        float x;  // centre; the sprite's left edge is 8 less
        float scale;
        bool exact;
    };
    // One sprite goes through all cases in turn, so the third, exact again after a filtered one,
    // fails if the filter choice sticks to the texture.
    const Case cases[] = {
        {"whole pixels", 108, 1, true},
        {"half a pixel off", 108.5f, 1, false},
        {"whole pixels again", 208, 1, true},
        {"grown", 108, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->setPosition(c.x, 100);
        s->setScale(c.scale);
        const Image frame = draw();
        // For 108 this is 100, the true left edge, so column parity matches the texel's. For 108.5
        // the cast drops the half, near enough for counting greys.
        const int left = static_cast<int>(c.x) - 8;
        int greys = 0;
        // Twelve columns, two short of each end, so the sprite's borders are not counted. When
        // grown the sprite covers 96..120 and the same columns lie inside it.
        for (int x = left + 2; x < left + 14; ++x) {
            const Color4B p = pixel(frame, x, 100);
            if (c.exact) {
                EXPECT_EQ(p.r, (x - left) % 2 ? 255 : 0) << "column " << x;
            }
            if (p.r > 20 && p.r < 235) ++greys;
        }
        if (c.exact) {
            EXPECT_EQ(greys, 0);
        } else {
            // Half a pixel off, each column averages a black and a white texel to about 128, so
            // all twelve count as grey.
            EXPECT_GT(greys, 4);
        }
    }
}
