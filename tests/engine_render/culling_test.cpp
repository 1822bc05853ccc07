// Sprites wholly outside what can show are not drawn; nothing that shows is left out: the canvas
// edges, rotation, a shrunk scene, scroll views' clipped content and render textures larger than
// the screen.
#include <functional>

#include "engine/render/render_texture.h"
#include "engine/widgets/scroll_view.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;

namespace {
constexpr Color4B kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
}  // namespace

class Culling : public GlTest {
protected:
    Sprite* square(Node* parent, Vec2 at) {
        Sprite* s = Sprite::create(image("green.png", sptest::solidImage(20, 20, kGreen)));
        s->setPosition(at);
        parent->addChild(s);
        return s;
    }
};

TEST_F(Culling, OnlySpritesWhollyOutsideTheCanvasAreLeftOut) {
    struct Case {
        const char* what;
        Vec2 at;
        float rotation, scaleY, sceneScaleY;
        bool drawn;
        Vec2 probe;  // where it shows, in its own space (drawn cases)
    };
    const float w = sptest::kWidth;
    const Case cases[] = {
        {"on the canvas", {100, 100}, 0, 1, 1, true, {10, 10}},
        {"parked far off the canvas", {9500, 9200}, 0, 1, 1, false, {}},
        {"just left of the canvas", {-11, 100}, 0, 1, 1, false, {}},
        {"half over the right edge", {w + 5, 300}, 0, 1, 1, true, {2, 10}},
        // A 20 x 100 bar left of the canvas, turned flat, reaches 20 units into it.
        {"turned into the canvas", {-30, 100}, 90, 5, 1, true, {10, 18}},
        {"far above a shrunk scene", {100, 9000}, 0, 1, 0.5f, false, {}},
        {"above the canvas, brought in by the scene's shrink", {100, 800}, 0, 1, 0.5f, true, {10, 10}},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        scene->setScale(1, c.sceneScaleY);
        Sprite* s = square(scene, c.at);
        s->setScale(1, c.scaleY);
        s->setRotation(c.rotation);
        const Image frame = draw();
        EXPECT_EQ(gl().lastFrameStats().quads, c.drawn ? 1 : 0) << c.what;
        if (!c.drawn) continue;
        const Vec2 p = s->convertToWorldSpace(c.probe);
        EXPECT_TRUE(Near(pixel(frame, int(p.x), int(p.y)), kGreen)) << c.what << " at " << p.x << "," << p.y;
    }
    scene->setScale(1);
}

TEST_F(Culling, AScrollViewDrawsTheItemsInItsViewAndNoneOfTheRest) {
    ScrollView* list = ScrollView::create({100, 60});
    list->setPosition(50, 50);
    list->setContentSize({400, 60});
    scene->addChild(list);
    for (int i = 0; i < 10; ++i) square(list, {15.0f + 40.0f * i, 30});  // items at x 15, 55, ... 375
    list->setContentOffset({-200, 0});  // the view shows content x 200..300: items 5, 6 and 7 (at 215..295)
    const Image frame = draw();
    EXPECT_EQ(gl().lastFrameStats().quads, 3);
    EXPECT_TRUE(Near(pixel(frame, 50 + 15, 80), kGreen));    // item 5, at content x 215
    EXPECT_TRUE(Near(pixel(frame, 50 + 95, 80), kGreen));    // item 7, at content x 295, cut by the view
    EXPECT_TRUE(Near(pixel(frame, 50 + 105, 80), kBlack));   // past the view's right edge
}

TEST_F(Culling, ARenderTextureLargerThanTheScreenTakesSpritesBeyondTheScreen) {
    RenderTexture* rt = RenderTexture::create(gl(), 800, 800);
    Sprite* far = square(scene, {700, 700});
    far->retain();
    far->removeFromParentAndCleanup(false);
    rt->beginWithClear({0, 0, 0, 0});
    rt->drawNode(far);
    rt->end();
    const Image pixels = rt->readPixels();
    const uint8_t* p = pixels.at(700, 800 - 1 - 700);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[3], 255);
    far->release();
    scene->addChild(rt);
}
