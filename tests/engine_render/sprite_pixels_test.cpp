// What sprites and colour layers put on the screen: place, z-order, opacity, tint and flips.
#include "engine/core/progress_timer.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {
// Puts sprites, layers and a progress bar into the scene, renders a frame and compares single
// pixels with the colours expected there. Positions and pixel reads share one coordinate system
// with y growing upwards, so the expected points follow from a node's centre and size. Most tests
// loop over a table of cases and either empty the scene or set the changed properties again before
// the next frame, so that nothing carries over from the case before.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// Left half `left`, right half `right`, top half brighter so vertical flips show too.
Image halves(int w, int h, Color4B left, Color4B right) {
    // The image starts out wholly in the left colour and the loop overwrites the columns from w /
    // 2 on, so an odd width gives its extra column to the right half: at 5 wide, columns 2 to 4.
    Image img = sptest::solidImage(w, h, left);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = right.r, p[1] = right.g, p[2] = right.b, p[3] = right.a;
        }
    return img;
}
}  // namespace

class SpritePixels : public GlTest {};

TEST_F(SpritePixels, RedSpriteOnBlackLandsWhereItIsPlaced) {
    Sprite* s = Sprite::create(image("red.png", sptest::solidImage(20, 10, kRed)));
    s->setPosition(100, 200);  // centred: covers x 90..110, y 195..205
    scene->addChild(s);
    const Image frame = draw();
    struct Case { int x, y; Color4B want; };
    // The points lie a few pixels either side of the edges: x 91 and 108 are inside 90..110, while
    // 88 and 112 are outside; y 193 and 207 miss 195..205 in the same way.
    const Case cases[] = {{100, 200, kRed}, {91, 196, kRed},  {108, 204, kRed}, {88, 200, kBlack},
                          {112, 200, kBlack}, {100, 193, kBlack}, {100, 207, kBlack}, {10, 10, kBlack}};
    for (const Case& c : cases) EXPECT_TRUE(Near(pixel(frame, c.x, c.y), c.want)) << c.x << "," << c.y;
}

TEST_F(SpritePixels, LaterLocalZAndHigherGlobalZDrawOnTop) {
    const std::string red = image("r.png", sptest::solidImage(40, 40, kRed));
    const std::string green = image("g.png", sptest::solidImage(40, 40, kGreen));
    struct Case { int redLocal, greenLocal; float redGlobal, greenGlobal; Color4B onTop; };
    const Case cases[] = {
        {0, 0, 0, 0, kGreen},   // same z: the one added later
        {1, 0, 0, 0, kRed},     // local z
        {0, 1, 0, 0, kGreen},
        {0, 5, 10, 0, kRed},    // global z beats local z
        {0, 0, -1, 0, kGreen},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        Node* holder = Node::create();  // a second parent: global z orders across the tree
        scene->addChild(holder);
        Sprite* r = Sprite::create(red);
        Sprite* g = Sprite::create(green);
        // Red covers 130..170 and green 140..180 on both axes. The pixel at 155 lies in both and
        // shows which is on top, while 135 is red's alone and 175 green's alone, proving that both
        // were drawn.
        r->setPosition(150, 150);
        g->setPosition(160, 160);
        r->setGlobalZOrder(c.redGlobal);
        g->setGlobalZOrder(c.greenGlobal);
        holder->addChild(r, c.redLocal);
        holder->addChild(g, c.greenLocal);
        const Image frame = draw();
        EXPECT_TRUE(Near(pixel(frame, 155, 155), c.onTop))
            << "local " << c.redLocal << "/" << c.greenLocal << " global " << c.redGlobal << "/" << c.greenGlobal;
        EXPECT_TRUE(Near(pixel(frame, 135, 135), kRed));
        EXPECT_TRUE(Near(pixel(frame, 175, 175), kGreen));
    }
}

TEST_F(SpritePixels, OpacityAndTintBlendOverTheBackground) {
    const std::string white = image("w.png", sptest::solidImage(30, 30, kWhite));
    const std::string halfAlpha = image("half.png", sptest::solidImage(30, 30, {0, 0, 255, 128}));
    struct Case { std::string file; uint8_t opacity; Color3B tint; bool parentHalf; Color4B want; };
    const Case cases[] = {
        {white, 255, Color3B::white(), false, kWhite},
        {white, 128, Color3B::white(), false, {128, 128, 128, 255}},
        {white, 255, {255, 0, 0}, false, kRed},
        {white, 255, {0, 128, 255}, false, {0, 128, 255, 255}},
        {white, 255, Color3B::white(), true, {128, 128, 128, 255}},  // cascades from the parent
        {halfAlpha, 255, Color3B::white(), false, {0, 0, 128, 255}},  // the image's own alpha
        {white, 0, Color3B::white(), false, kBlack},
    };
    for (const Case& c : cases) {
        // The cases share one spot, so an earlier sprite left in place would show through the
        // translucent ones.
        scene->removeAllChildren();
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(true);
        // With the sprite at 255, the parent's 128 alone must bring white down to 128 over black.
        parent->setOpacity(c.parentHalf ? 128 : 255);
        scene->addChild(parent);
        Sprite* s = Sprite::create(c.file);
        s->setPosition(100, 100);
        s->setOpacity(c.opacity);
        // The tint multiplies the image's colour, so on the white image the tint itself is the
        // colour expected.
        s->setColor(c.tint);
        parent->addChild(s);
        EXPECT_TRUE(Near(pixel(draw(), 100, 100), c.want))
            << c.file << " opacity " << int(c.opacity);
    }
}

TEST_F(SpritePixels, FlipsMirrorTheImage) {
    Image img = halves(40, 40, kRed, kBlue);
    // Row 0 is the top of the image. Swapping red for green in the upper left quarter makes the
    // left half differ from top to bottom; the right half stays blue, so a vertical flip shows on
    // the red and green side.
    for (int y = 0; y < 20; ++y)  // top rows green on the left
        for (int x = 0; x < 20; ++x) img.at(x, y)[1] = 255, img.at(x, y)[0] = 0;
    const std::string file = image("quarters.png", img);
    // Quadrants of the drawn sprite: top-left, top-right, bottom-left, bottom-right.
    struct Case { bool fx, fy; Color4B tl, tr, bl, br; };
    // A flip in x swaps left with right and a flip in y swaps top with bottom; with both, green
    // moves from top left to bottom right.
    const Case cases[] = {
        {false, false, kGreen, kBlue, kRed, kBlue},
        {true, false, kBlue, kGreen, kBlue, kRed},
        {false, true, kRed, kBlue, kGreen, kBlue},
        {true, true, kBlue, kRed, kBlue, kGreen},
    };
    Sprite* s = Sprite::create(file);
    s->setPosition(100, 100);
    scene->addChild(s);
    for (const Case& c : cases) {
        // One sprite serves the four cases, so both flags are set each time, which also tests that
        // a flip can be taken back.
        s->setFlippedX(c.fx);
        s->setFlippedY(c.fy);
        const Image frame = draw();
        // The sprite covers 80..120 on both axes, so 10 pixels either side of its centre is the
        // middle of a quadrant, well away from the seams.
        EXPECT_TRUE(Near(pixel(frame, 90, 110), c.tl)) << c.fx << c.fy;
        EXPECT_TRUE(Near(pixel(frame, 110, 110), c.tr)) << c.fx << c.fy;
        EXPECT_TRUE(Near(pixel(frame, 90, 90), c.bl)) << c.fx << c.fy;
        EXPECT_TRUE(Near(pixel(frame, 110, 90), c.br)) << c.fx << c.fy;
    }
}

TEST_F(SpritePixels, ColourLayerFillsItsRectangleWithItsOpacity) {
    auto* layer = LayerColor::create({255, 0, 0, 128}, 100, 50);
    // A layer is placed by its lower left corner, unlike the sprites above: it covers x 20..120
    // and y 30..80, so (118, 78) is just inside the far corner, while x 122 and y 82 are just
    // outside.
    layer->setPosition(20, 30);
    scene->addChild(layer);
    const Image frame = draw();
    EXPECT_TRUE(Near(pixel(frame, 25, 35), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 118, 78), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(pixel(frame, 122, 35), kBlack));
    EXPECT_TRUE(Near(pixel(frame, 25, 82), kBlack));
}

TEST_F(SpritePixels, ProgressBarFillsFromTheLeftUpToItsPercentage) {
    auto* bar = ProgressTimer::create(Sprite::create(image("bar.png", sptest::solidImage(100, 10, kGreen))));
    bar->setPosition(160, 100);  // x 110..210
    scene->addChild(bar);
    struct Case { float percent; int lastFilledX; };
    // The bar is 100 wide and starts at x 110, so the last filled column is 110 + percent - 1: 25
    // gives 134, and 0 gives 109, left of the bar.
    const Case cases[] = {{0, 109}, {25, 134}, {50, 159}, {100, 209}};
    for (const Case& c : cases) {
        bar->setPercentage(c.percent);
        const Image frame = draw();
        // At 0 percent no column is filled, so there is no green to look for and just the empty
        // side is checked.
        if (c.lastFilledX > 110) {
            EXPECT_TRUE(Near(pixel(frame, 111, 100), kGreen)) << c.percent;
            EXPECT_TRUE(Near(pixel(frame, c.lastFilledX - 1, 100), kGreen)) << c.percent;
        }
        // Two columns past the fill, and the check above one column short of it, leave room for
        // rounding at the edge.
        EXPECT_TRUE(Near(pixel(frame, c.lastFilledX + 2, 100), kBlack)) << c.percent;
    }
}

// Untinted sprites draw with a program that leaves the vertex colour out; a run that mixes them with
// tinted ones must take the tinted program for all of it, in either order, in one call.
TEST_F(SpritePixels, TintedAndUntintedSpritesInOneRunEachKeepTheirColour) {
    const std::string white = image("w.png", sptest::solidImage(20, 20, kWhite));
    const Color3B tints[] = {{0, 0, 255}, {255, 128, 0}};
    for (const Color3B& tint : tints)
        for (bool untintedFirst : {true, false}) {
            scene->removeAllChildren();
            Sprite* plain = Sprite::create(white);
            Sprite* tinted = Sprite::create(white);
            tinted->setColor(tint);
            plain->setPosition(100, 100);
            tinted->setPosition(200, 100);
            scene->addChild(untintedFirst ? plain : tinted);
            scene->addChild(untintedFirst ? tinted : plain);
            const Image frame = draw();
            const Color4B want{tint.r, tint.g, tint.b, 255};
            EXPECT_TRUE(Near(pixel(frame, 100, 100), kWhite)) << "untinted first " << untintedFirst;
            EXPECT_TRUE(Near(pixel(frame, 200, 100), want)) << "untinted first " << untintedFirst;
            // A single call proves that the two sprites really shared a run; in separate calls the
            // colours would come out right without testing the mix.
            EXPECT_EQ(gl().lastFrameStats().drawCalls, 1);
        }
}
