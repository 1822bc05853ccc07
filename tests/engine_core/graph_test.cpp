// Bounding boxes, hit tests, space conversion, z-order and the scene stack with its fade.
#include <vector>

#include "engine/core/actions.h"
#include "fixture.h"

using namespace sp;

// Checks the node tree and the director's scene handling through a real engine, stepped by hand.
// The Graph tests place nodes and ask for boxes, converted points, displayed opacity or draw
// order. The SceneStack tests replace scenes while callbacks and touches are pending, then step on
// to see which of them still arrive. Times there are sums of whole 1/60 s frames, so the order of
// injecting, replacing and stepping decides the expected numbers.
class Graph : public EngineTest {};

TEST_F(Graph, BoundingBoxHitTestsIncludeEdgesAndScaleZeroIsNeverHit) {
    Node* n = box(100, 50, {320, 568});
    struct Case { float scaleX, scaleY; Vec2 p; bool hit; };
    // At scale 1 the box spans x 270..370 and y 543..593, since its anchor is the centre. Scale 2
    // widens x to 220..420, so 400 is a hit; scale 0.5 narrows it to 295..345, so 350 is a miss.
    // With a zero scale on either axis even the centre misses, although edges count as inside.
    const Case cases[] = {
        {1, 1, {320, 568}, true},   {1, 1, {270, 543}, true},  // bottom-left corner, edge included
        {1, 1, {370, 593}, true},   {1, 1, {371, 568}, false},
        {2, 1, {400, 568}, true},   {0.5f, 0.5f, {350, 568}, false},
        {0, 0, {320, 568}, false},  {0, 1, {320, 568}, false},
    };
    for (const Case& c : cases) {
        n->setScale(c.scaleX, c.scaleY);
        EXPECT_EQ(n->getBoundingBox().containsPoint(c.p), c.hit)
            << "scale " << c.scaleX << "," << c.scaleY << " at " << c.p.x << "," << c.p.y;
    }
}

TEST_F(Graph, RotationIsClockwiseAndSpaceConversionRoundTrips) {
    Node* parent = box(200, 200, {320, 568});
    Node* child = box(20, 10, {100, 100}, parent);
    parent->setRotation(90);
    parent->setScale(2);
    // The parent's centre stays put; a point right of it moves below it after a clockwise turn.
    const Vec2 right = parent->convertToWorldSpace({150, 100});
    // The parent's anchor is its point (100, 100), placed at (320, 568). The point (150, 100) lies
    // 50 to the right of it, which scale 2 makes 100, and the quarter turn points that straight
    // down: (320, 468).
    EXPECT_NEAR(right.x, 320, 1e-3);
    EXPECT_NEAR(right.y, 568 - 100, 1e-3);
    const Vec2 w = child->convertToWorldSpace({3, 4});
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 4, 1e-3);
    // The box is in the parent's space, so the parent's turn and scale don't enter into it: 20 x
    // 10 around (100, 100) is x 90..110, y 95..105.
    const Rect bb = child->getBoundingBox();
    EXPECT_TRUE(bb.intersectsRect(Rect(95, 95, 10, 10)));
    EXPECT_FALSE(bb.intersectsRect(Rect(200, 200, 5, 5)));
}

TEST_F(Graph, ChildLookupByTagAndNameAndOpacityCascades) {
    auto* parent = LayerColor::create({255, 0, 0, 255});
    scene->addChild(parent, 0, 42);
    Node* child = Node::create();
    parent->addChild(child, 1, "kid");
    EXPECT_EQ(scene->getChildByTag(42), parent);
    EXPECT_EQ(parent->getChildByName("kid"), child);
    child->setOpacity(128);
    parent->setOpacity(128);
    CountingRenderer r;
    engine.director().render(r);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, stored as
    // 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->removeChildByName("kid");
    EXPECT_EQ(parent->getChildByName("kid"), nullptr);
}

TEST_F(Graph, DrawOrderFollowsLocalThenGlobalZ) {
    // Keeps the quads in the order they are submitted and sorts nothing, so the test sees the tree
    // walk alone.
    struct Recorder : Renderer {
        void submit(const QuadCommand& q) override { zs.push_back(q.v[0].u); }
        void pushClip(const Rect&) override {}
        void popClip() override {}
        std::vector<float> zs;
    };
    // Colour layers tagged by their width, which the recorder reads back through the vertex.
    struct Tagged : LayerColor {
        explicit Tagged(float id) : id_(id) {}
        void draw(Renderer& r, const Affine&, uint8_t) override {
            QuadCommand q;
            q.v[0].u = id_;
            q.globalZ = globalZ_;
            r.submit(q);
        }
        float id_;
    };
    auto make = [&](float id, int z) {
        auto* t = new Tagged(id);
        // Hands the reference from new to the autorelease pool; the scene's own reference then
        // keeps the layer alive.
        t->autorelease();
        scene->addChild(t, z);
        return t;
    };
    make(1, 0);
    make(2, -1);
    make(3, 0);
    Recorder r;
    engine.director().render(r);
    // Layer 2 has local z -1 and comes first; 1 and 3 tie at 0 and keep the order in which they
    // were added.
    EXPECT_EQ(r.zs, (std::vector<float>{2, 1, 3}));  // the renderer sorts by global z afterwards
}

class SceneStack : public EngineTest {};

TEST_F(SceneStack, FadeRunsTheNewSceneAtOnceFreezesTheOldAndBlocksInput) {
    int oldRuns = 0, newRuns = 0, touches = 0;
    double newAt = -1;
    scene->scheduleOnce([&](float) { ++oldRuns; }, 0.2f, "old");
    std::vector<std::pair<double, float>> started;
    // Set after SetUp has started the first scene, so the one entry expected below is the
    // replacement.
    engine.director().onSceneStart = [&](Scene*, float fade) { started.emplace_back(engine.director().time(), fade); };
    frames(6);  // t = 0.1
    Scene* next = Scene::create();
    next->scheduleOnce([&](float) { ++newRuns; newAt = engine.director().time(); }, 0.1f, "new");
    auto* l = EventListenerTouchAllAtOnce::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++touches; };
    engine.events().addEventListenerWithSceneGraphPriority(l, next);
    engine.director().replaceScene(next, 0.5f);
    frames(1);  // the switch happens at the end of this frame
    ASSERT_EQ(started.size(), 1u);
    EXPECT_FLOAT_EQ(started[0].second, 0.5f);
    EXPECT_TRUE(engine.director().isInTransition());
    EXPECT_EQ(engine.director().getRunningScene(), next);

    // This touch begins during the fade and must be lost for good: the count is still 0 twelve
    // frames later and reaches only 1 once touch 2 begins.
    engine.director().injectTouch(TouchPhase::Began, 1, {5, 5});
    frames(12);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(newRuns, 1);
    EXPECT_NEAR(newAt, 0.1167 + 0.1, 1e-3);  // counted from the start of the fade
    // The switch came at frame 7, t = 0.1167, so the 0.5 s fade ends near 0.617, before this
    // point.
    until(0.7);
    EXPECT_FALSE(engine.director().isInTransition());
    engine.director().injectTouch(TouchPhase::Ended, 1, {5, 5});
    engine.director().injectTouch(TouchPhase::Began, 2, {5, 5});
    frames(1);
    EXPECT_EQ(touches, 1);
    until(2);
    // The old callback was due at 0.2, after the switch at 0.1167, so it never runs, neither
    // during the fade nor later.
    EXPECT_EQ(oldRuns, 0);
}

TEST_F(SceneStack, ReplaceFromInsideAOneShotWithoutSkippingOthersOfThatFrame) {
    int others = 0;
    Scene* next = nullptr;
    // The scene is replaced while its own callbacks are being run. The switch has to wait for the
    // end of the frame, or "same-frame", due at the same moment, would be lost.
    scene->scheduleOnce([&](float) { engine.director().replaceScene(next = Scene::create()); }, 0.1f, "go");
    scene->scheduleOnce([&](float) { ++others; }, 0.1f, "same-frame");
    scene->scheduleOnce([&](float) { ++others; }, 0.5f, "later");
    until(1);
    EXPECT_EQ(engine.director().getRunningScene(), next);
    EXPECT_EQ(others, 1);  // the same-frame one ran; the later one was dropped with its scene
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(SceneStack, StoppedLoopDoesNotAdvanceAndDesignMappingIsExactFit) {
    engine.director().stopAnimation();
    frames(10);
    // Steps are still requested while stopped, but game time stays at exactly 0.
    EXPECT_EQ(engine.director().time(), 0);
    engine.director().startAnimation();
    frames(1);
    EXPECT_GT(engine.director().time(), 0);

    engine.director().setFrameSizeInPixels({1080, 1920});
    engine.director().setDesignResolutionSize(640, 1136);
    // Each axis has its own scale: x is 540 * 640 / 1080 = 320. Pixel y counts down from the top
    // and design y counts up from the bottom, so pixel row 0 maps to 1136.
    const Vec2 p = engine.director().pixelToDesign({540, 0});  // top middle of the window
    EXPECT_NEAR(p.x, 320, 1e-3);
    EXPECT_NEAR(p.y, 1136, 1e-3);
}
