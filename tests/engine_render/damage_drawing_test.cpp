// Drawing only what changed: every frame's pixels are those of a whole redraw, byte for byte, across
// moving parts, render-texture drawing, clips, z changes, scene changes and cross-fades; a still
// frame draws nothing; and the matching of quads finds what was added, removed or changed.
#include <algorithm>
#include <functional>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/frame_damage.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/widgets/scroll_view.h"
#include "gl_fixture.h"

using namespace sp;
using sptest::GlTest;
using sptest::platform;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kSky{120, 180, 255, 255};
// The cast comes before the multiplication, so the product is formed in long long, the type the
// per-frame pixel counts are compared in.
constexpr long long kAllPixels = static_cast<long long>(sptest::kWidth) * sptest::kHeight;

// What the window's buffer holds, not the renderer's own canvas.
Image windowBuffer() {
    Image img(sptest::kWidth, sptest::kHeight);
    // Framebuffer 0 stays bound when this returns. glReadPixels delivers the bottom row first, so
    // the rows are flipped afterwards to put the top row first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    flipRows(img);
    return img;
}

}  // namespace

// Scenario takes the fixture by reference and the fixture's play() takes a Scenario, so one of the
// two has to be declared ahead.
class DamageDrawing;
// A scenario builds its content in a fresh scene and gives what changes before each frame.
using Step = std::function<void(int frame)>;
// A scenario is played twice, with damage drawing on and then off, and the frames are compared
// pairwise. build must therefore produce the same content and the same motion on both calls:
// nothing random, nothing carried over from the first run.
struct Scenario {
    const char* what;
    int frames;
    std::function<Step(DamageDrawing& test, Scene* scene)> build;
    // True demands at least one partly drawn frame. False demands nothing, so a partly drawn frame
    // is still allowed there.
    bool drawsPartly;  // some frame is expected to be drawn only in part
};

// Scenario lambdas reach the fixture through a DamageDrawing reference. C++ denies a derived test
// class protected members of its base through such a reference, so the helpers and the small
// forwarding methods are public.
class DamageDrawing : public GlTest {
public:
    std::string file(const std::string& name, const Image& i) { return image(name, i); }
    GlRenderer& renderer() { return gl(); }
    Director& director() { return engine.director(); }
    // Puts back the three switches the tests turn, before the base fixture tears down. GoogleTest
    // also runs this after a failed ASSERT has cut a test short. AStillFrameDrawsNothing relies on
    // damage drawing being on without setting it.
    void TearDown() override {
        gl().setDamageDrawing(true);
        gl().setSkipUnreadFrames(false);
        gl().setScreenKeepsPixels(true);
        GlTest::TearDown();
    }
    std::string img(const std::string& name, Color4B c, int w = 40, int h = 40) {
        return image(name, sptest::solidImage(w, h, c));
    }
    // Returns a plain pointer to a sprite that has been handed to its parent; a caller that
    // removes the sprite must not use the pointer afterwards unless it holds a reference.
    Sprite* sprite(Node* parent, const std::string& file, Vec2 at) {
        Sprite* s = Sprite::create(file);
        s->setPosition(at.x, at.y);
        parent->addChild(s);
        return s;
    }
    // Plays the scenario from a fresh scene; each frame's pixels, and how many it drew.
    std::vector<Image> play(const Scenario& s, std::vector<long long>* drawn) {
        // Both runs of a scenario start from an empty scene of their own, so nothing left by the
        // first can show in the second.
        Scene* fresh = Scene::create();
        engine.director().replaceScene(fresh);
        frames(1);
        // The fixture's member would otherwise go on pointing at the scene just replaced.
        scene = fresh;
        const Step step = s.build(*this, fresh);
        std::vector<Image> shots;
        for (int f = 0; f < s.frames; ++f) {
            // The order matters: the step changes the scene, frames(1) lets running actions and
            // fades advance, and only then is the picture taken.
            step(f);
            frames(1);
            shots.push_back(draw());
            // lastFrameStats() describes the latest frame only, so the count is taken before the
            // next step.
            drawn->push_back(gl().lastFrameStats().screenPixelsDrawn);
        }
        return shots;
    }
};

TEST_F(DamageDrawing, EveryFrameHasThePixelsOfAWholeRedraw) {
    const Scenario scenarios[] = {
        {"a sprite gliding over still ones", 24,
         [](DamageDrawing& d, Scene* sc) -> Step {
             sc->addChild(LayerColor::create(kSky));
             // The blue squares stand at x 30, 75, ... 255 and y 400, while the red one ends at
             // (220.5, 137.25), so it never reaches them.
             for (int i = 0; i < 6; ++i) d.sprite(sc, d.img("still.png", kBlue), {30.0f + 45 * i, 400});
             Sprite* moving = d.sprite(sc, d.img("moving.png", kRed, 30, 30), {40, 100});
             moving->runAction(MoveBy::create(0.4f, {180.5f, 37.25f}));  // off whole pixels: filtered
             // The action does the moving, so there is nothing to change by hand.
             return [](int) {};
         },
         true},
        {"parts far apart moving at once, over one another", 16,
         [](DamageDrawing& d, Scene* sc) -> Step {
             sc->addChild(LayerColor::create(kSky));
             const std::string flake = d.file("flake.png", sptest::discImage(5));
             std::vector<Sprite*> flakes;
             for (int i = 0; i < 24; ++i) {
                 // The % applies to the product alone: x falls in 13..312 and y in 20..559. For i
                 // = 3 that is 393 % 300 + 13 = 106 and 249 + 20 = 269. The spread is fixed, so
                 // both runs get the same one.
                 Sprite* f = d.sprite(sc, flake, {static_cast<float>(13 + i * 131 % 300), static_cast<float>(20 + i * 83 % 540)});
                 // The opacity runs from 120 to 235, never opaque, so a flake drawn twice or in
                 // the wrong order over another would change the pixels.
                 f->setOpacity(static_cast<uint8_t>(120 + i * 5));
                 flakes.push_back(f);
             }
             Sprite* a = d.sprite(sc, d.img("a.png", kRed), {30, 30});
             Sprite* b = d.sprite(sc, d.img("b.png", kBlue), {290, 530});
             return [flakes, a, b](int f) {
                 // The sideways drift is 0, 0.3 or 0.6 a frame by index. Over 16 frames each flake
                 // sinks 27.2, which takes the first one from y 20 to -7.2, past the lower edge.
                 for (size_t i = 0; i < flakes.size(); ++i)
                     flakes[i]->setPosition(flakes[i]->getPosition() + Vec2(0.3f * (i % 3), -1.7f));
                 a->setPosition(30.0f + 3 * f, 30);
                 b->setPosition(290, 530.0f - 2.5f * f);
                 // At frame 8 a stands at (54, 30), so b lands at (64, 40) on top of it. At frame
                 // 9 the line above sends b back to (290, 507.5), so it jumps across the screen
                 // both ways.
                 if (f == 8) b->setPosition(a->getPosition() + Vec2(10, 10));  // the two overlap
             };
         },
         true},
        {"nothing moves", 6,
         [](DamageDrawing& d, Scene* sc) -> Step {
             d.sprite(sc, d.img("still.png", kBlue), {100, 100});
             return [](int) {};
         },
         false},
        {"sprites come, go and change z", 16,
         [](DamageDrawing& d, Scene* sc) -> Step {
             std::vector<Sprite*> row;
             // Squares 40 wide stand 35 apart and overlap by 5, so redrawing the area of one also
             // touches its neighbours.
             for (int i = 0; i < 8; ++i) row.push_back(d.sprite(sc, d.img("row.png", kBlue), {25.0f + 35 * i, 300}));
             return [&d, sc, row](int f) {
                 // Each change has a frame of its own, so the frame number of a mismatch tells
                 // which change went wrong. The frames between them change nothing.
                 if (f == 3) d.sprite(sc, d.img("red.png", kRed), {120, 310});
                 // The row holds plain pointers, so no later step may touch index 2.
                 if (f == 5) row[2]->removeFromParent();
                 if (f == 7) row[4]->setGlobalZOrder(-1);
                 if (f == 9) row[6]->setGlobalZOrder(3);
                 if (f == 11) row[1]->setVisible(false);
                 if (f == 12) row[0]->setOpacity(128);  // tinted, in a run of untinted ones
                 if (f == 13) row[3]->setScale(1.5f);   // stretched: its run filters linearly from now
             };
         },
         true},
        {"drawing into a render texture on the screen", 10,
         [](DamageDrawing& d, Scene* sc) -> Step {
             sc->addChild(LayerColor::create(kSky));
             auto* rt = RenderTexture::create(d.renderer(), 120, 90);
             rt->setPosition(100, 200);
             rt->clear({255, 255, 255, 255});  // shown whole: a dot changes its pixels, not its quad
             sc->addChild(rt);
             // Held by the step, which the scenario lets go of when it ends.
             RefPtr<Sprite> dot(Sprite::create(d.file("disc.png", sptest::discImage(6))));
             d.sprite(sc, d.img("beside.png", kRed), {260, 450});
             return [rt, dot](int f) {
                 // Frame 7 is not one of the frames left alone (7 % 3 is 1), so the yellow clear
                 // and a new dot fall in the same frame.
                 if (f == 7) rt->clear({255, 255, 0, 255});
                 if (f % 3 == 2) return;  // a frame the texture is left alone
                 rt->begin();
                 // The dot moves from (10, 20) at frame 0 to (109, 65) at frame 9, its centre
                 // staying inside the 120 x 90 texture.
                 dot->setPosition(10.0f + 11 * f, 20.0f + 5 * f);
                 rt->drawNode(dot.get());
                 rt->end();
             };
         },
         true},
        {"a scroll view scrolling and resized", 14,
         [](DamageDrawing& d, Scene* sc) -> Step {
             auto* list = ScrollView::create({200, 60});
             list->setDirection(ScrollView::Direction::Horizontal);
             list->setContentSize({600, 60});
             list->setPosition(40, 500);
             for (int i = 0; i < 12; ++i) d.sprite(list, d.img(i % 2 ? "a.png" : "b.png", i % 2 ? kRed : kBlue), {25.0f + 50 * i, 30});
             sc->addChild(list);
             // This square lies outside the view and never changes, leaving part of the screen
             // that need not be drawn again.
             d.sprite(sc, d.img("below.png", kBlue), {160, 100});
             return [list](int f) {
                 // Odd frames land on half units (-13.5, -40.5), and scrolling stops at -94.5
                 // after frame 7. Frames 8 and 9 are still before the resize at frame 10.
                 if (f < 8) list->setContentOffset({-13.5f * f, 0});
                 if (f == 10) list->setViewSize({150, 60});
             };
         },
         true},
        {"a scene change with a cross-fade", 40,
         [](DamageDrawing& d, Scene* sc) -> Step {
             d.sprite(sc, d.img("old.png", kBlue), {80, 80});
             // The step captures the fixture alone, not the old scene's sprite, so it can still be
             // called for the 35 frames after the change.
             return [&d](int f) {
                 if (f != 4) return;
                 Scene* next = Scene::create();
                 d.sprite(next, d.img("new.png", kRed), {200, 300});
                 d.director().replaceScene(next, 0.3f);
             };
         },
         false},
    };
    // Hundreds of frames with many shader variants: drawn on a thread of its own (gl_fixture.h).
    onDrawingThread([&] {
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(s.what);
            std::vector<long long> partly, whole;
            gl().setDamageDrawing(true);
            const std::vector<Image> damaged = play(s, &partly);
            // The second run is the reference. The check of whole[f] below proves it really redrew
            // every pixel, without which equal pictures would say little.
            gl().setDamageDrawing(false);
            const std::vector<Image> redrawn = play(s, &whole);
            // The loop below indexes both vectors by one counter; a failed ASSERT leaves the
            // lambda before that can run past the shorter one.
            ASSERT_EQ(damaged.size(), redrawn.size());
            bool someFrameDrawnPartly = false;
            for (size_t f = 0; f < damaged.size(); ++f) {
                EXPECT_TRUE(damaged[f].rgba == redrawn[f].rgba) << "frame " << f;
                EXPECT_EQ(whole[f], kAllPixels) << "frame " << f;
                // Strictly between the two limits: a still frame counts 0 pixels and a whole
                // redraw counts all of them, and neither shows that part of the screen was drawn.
                someFrameDrawnPartly = someFrameDrawnPartly || (partly[f] > 0 && partly[f] < kAllPixels);
            }
            if (s.drawsPartly) {
                EXPECT_TRUE(someFrameDrawnPartly);
            }
        }
    });
}

TEST_F(DamageDrawing, AStillFrameDrawsNothing) {
    sprite(scene, img("still.png", kBlue), {100, 100});
    const Image first = draw();
    const Image second = draw();
    // The second draw may still find a change. Only a frame reported as unchanged that drew pixels
    // all the same fails here.
    EXPECT_TRUE(gl().lastFrameChanged() || gl().lastFrameStats().screenPixelsDrawn == 0);
    const Image third = draw();
    EXPECT_FALSE(gl().lastFrameChanged());
    EXPECT_EQ(gl().lastFrameStats().screenPixelsDrawn, 0);
    EXPECT_GE(gl().lastFrameStats().drawCalls, 1) << "counted as the whole frame";
    EXPECT_TRUE(third.rgba == first.rgba);
    gl().forgetScreen();
    draw();
    EXPECT_EQ(gl().lastFrameStats().screenPixelsDrawn, kAllPixels) << "a forgotten screen is drawn whole";
}

TEST_F(DamageDrawing, FramesNobodyReadsAreMatchedAgainstTheLastDrawnOne) {
    Sprite* moving = sprite(scene, img("moving.png", kRed), {40, 100});
    sprite(scene, img("still.png", kBlue), {200, 400});
    // Indexed by the damage flag: 0 holds the whole redraws, 1 the partial ones.
    std::vector<Image> shots[2];
    for (const bool damage : {true, false}) {
        gl().setDamageDrawing(damage);
        gl().setSkipUnreadFrames(false);
        moving->setPosition(40, 100);
        // This frame is drawn before skipping starts and gives the later ones something to be
        // matched against.
        draw();
        gl().setSkipUnreadFrames(true);
        for (int f = 1; f <= 9; ++f) {
            moving->setPosition(40.0f + 17 * f, 100.0f + 3 * f);
            // Captures fall on frames 4 and 8, with the square at x 108 and 176. At frame 8 the
            // last captured position is x 108, not frame 7's x 159; matching against frame 7 would
            // leave the old square standing at 108.
            if (f % 4 == 0) gl().captureNextFrame([&shots, damage](Image i) { shots[damage].push_back(std::move(i)); });
            draw();
        }
    }
    ASSERT_EQ(shots[0].size(), 2u);
    ASSERT_EQ(shots[1].size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(shots[0][i].rgba == shots[1][i].rgba) << "shot " << i;
}

TEST_F(DamageDrawing, AScreenThatLosesItsPixelsIsPresentedFromTheRenderersOwnCanvas) {
    // What the window's buffer holds after each frame is read, not the canvas: the copy is checked.
    Sprite* moving = sprite(scene, img("moving.png", kRed), {40, 100});
    sprite(scene, img("still.png", kBlue), {200, 400});
    std::vector<Image> seen[2];
    std::vector<bool> presented;
    // The first pass, stored in seen[0], uses damage drawing on a screen that loses its pixels.
    // The second redraws whole on one that keeps them and serves as the reference.
    for (const bool keeps : {false, true}) {
        gl().setScreenKeepsPixels(keeps);
        gl().setDamageDrawing(!keeps);
        for (int f = 0; f < 6; ++f) {
            if (f != 3) moving->setPosition(40.0f + 23 * f, 100);  // frame 3 changes nothing
            draw();
            if (!keeps) presented.push_back(gl().lastFrameChanged());
            // Read at frame 3 too: nothing is presented then, so the buffer must still hold frame
            // 2's picture.
            seen[keeps].push_back(windowBuffer());
        }
    }
    EXPECT_EQ(presented, (std::vector<bool>{true, true, true, false, true, true}));
    for (size_t f = 0; f < seen[0].size(); ++f) EXPECT_TRUE(seen[0][f].rgba == seen[1][f].rgba) << "frame " << f;
}

TEST_F(DamageDrawing, ALostContextMakesTheOwnCanvasAgainAndDrawsTheNextFrameWhole) {
    sprite(scene, img("still.png", kBlue), {100, 100});
    sprite(scene, img("moving.png", kRed), {200, 400});
    gl().setScreenKeepsPixels(false);
    draw();
    // The second draw changes nothing, which sets up the check below: the frame after the loss
    // must be presented although the scene stays the same.
    draw();
    ASSERT_FALSE(gl().lastFrameChanged());
    const Image before = windowBuffer();
    ASSERT_TRUE(platform().loseGlContext());
    // Green occurs in neither sprite nor in the black behind them, so any of it left standing
    // fails the comparison with the earlier picture.
    glClearColor(0, 1, 0, 1);  // whatever the new context's buffer holds must not show
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    EXPECT_EQ(gl().lastFrameStats().screenPixelsDrawn, kAllPixels) << "nothing of the old screen is known";
    EXPECT_TRUE(gl().lastFrameChanged()) << "presented, though the scene did not change";
    EXPECT_TRUE(windowBuffer().rgba == before.rgba);
    draw();
    EXPECT_EQ(gl().lastFrameStats().screenPixelsDrawn, 0) << "and matched again from there";
}

// --- matching the quads of two frames ---

namespace {

// Makes a white square with its lower corner at (x, y), without a clip or clear. The matching
// tests run without the GL fixture, so the texture number stands for no real texture.
DrawnQuad quadAt(float x, float y, float side = 10, uint32_t texture = 7) {
    DrawnQuad q;
    q.v[0] = {x, y, 0, 0, 0xffffffff};
    q.v[1] = {x + side, y, 1, 0, 0xffffffff};
    q.v[2] = {x, y + side, 0, 1, 0xffffffff};
    q.v[3] = {x + side, y + side, 1, 1, 0xffffffff};
    q.texture = texture;
    return q;
}

}  // namespace

TEST(FrameDamageTest, TheChangedBoxHoldsWhatWasAddedRemovedOrChanged) {
    // Design and pixels 1:1 on a 100 x 100 target; bounds reach a pixel beyond each quad.
    const std::vector<DrawnQuad> row = {quadAt(0, 0), quadAt(20, 0), quadAt(40, 0), quadAt(60, 0), quadAt(80, 0)};
    DrawnQuad newer = quadAt(40, 0);
    newer.version = 2;
    // The clip cuts the square from 40..50 to 40..45, yet the expected box spans it whole, since
    // the part now hidden has to be redrawn as well.
    DrawnQuad clipped = quadAt(40, 0);
    clipped.clipped = 1;
    clipped.clip = Rect(0, 0, 45, 5);
    DrawnQuad cleared;
    cleared.clears = 1;
    struct Case {
        const char* what;
        std::function<void(std::vector<DrawnQuad>&)> change;
        // Written before it is cut to the target. For the moved square, the old place 19,-1..31,11
        // and the new one 24,29..36,41 join into 19,-1..36,41, and the cut then raises the lower
        // edge to 0.
        ScreenBox expected;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, {}},
        {"one moved", [](auto& q) { q[1] = quadAt(25, 30); }, {19, -1, 36, 41}},
        {"one added in the middle", [](auto& q) { q.insert(q.begin() + 2, quadAt(30, 50)); }, {29, 49, 41, 61}},
        {"one removed", [](auto& q) { q.erase(q.begin() + 3); }, {59, -1, 71, 11}},
        // 60 stays matched; 20 and 40 count as removed before it and added after it.
        {"two swapped", [](auto& q) { std::swap(q[1], q[3]); }, {19, -1, 51, 11}},
        {"its texture's pixels changed", [newer](auto& q) { q[2] = newer; }, {39, -1, 51, 11}},
        {"clipped", [clipped](auto& q) { q[2] = clipped; }, {39, -1, 51, 11}},
        {"a clear put in", [cleared](auto& q) { q.insert(q.begin(), cleared); }, {0, 0, 100, 100}},
        {"all gone", [](auto& q) { q.clear(); }, {-1, -1, 91, 11}},
    };
    for (const Case& c : cases) {
        FrameDamage damage;
        // The first begin, add and commit make the row the frame on screen. The second begin and
        // its adds describe the next frame, and changed() is asked before any commit, while the
        // two can still be compared.
        damage.begin(100, 100, {100, 100});
        for (const DrawnQuad& q : row) damage.add(q);
        damage.commit();
        damage.begin(100, 100, {100, 100});
        std::vector<DrawnQuad> now = row;
        c.change(now);
        for (const DrawnQuad& q : now) damage.add(q);
        const ScreenBox expected = c.expected.intersection(damage.target());
        const std::vector<ScreenBox>& got = damage.changed();
        // Stops the test on a wrong count. An empty expected box means no boxes at all, not one
        // empty box.
        ASSERT_EQ(got.size(), expected.empty() ? 0u : 1u) << c.what;
        if (!got.empty()) {
            EXPECT_TRUE(got[0] == expected) << c.what << ": got " << got[0].x0 << "," << got[0].y0 << " " << got[0].x1
                                            << "," << got[0].y1;
        }
    }
}

TEST(FrameDamageTest, AnUnknownOrResizedScreenChangesWhole) {
    FrameDamage damage;
    // Compares with a list of exactly one box, the target, so several boxes that together cover it
    // would not pass.
    const auto whole = [&] { return damage.changed() == std::vector<ScreenBox>{damage.target()}; };
    damage.begin(100, 100, {100, 100});
    damage.add(quadAt(0, 0));
    EXPECT_TRUE(whole()) << "nothing shown yet";
    damage.commit();
    // The quad and the design size stay the same; only the target's height changes from 100 to 80.
    damage.begin(100, 80, {100, 100});
    damage.add(quadAt(0, 0));
    EXPECT_TRUE(whole()) << "another size";
    damage.commit();
    // The size now matches the committed frame and so does the quad, so only forget() can make the
    // screen change whole here.
    damage.forget();
    damage.begin(100, 80, {100, 100});
    damage.add(quadAt(0, 0));
    EXPECT_TRUE(whole()) << "forgotten";
}

TEST(FrameDamageTest, FarApartChangesMakeBoxesOfTheirOwnAndManyMakeOne) {
    // Small quads over a 1000 x 1000 target, each moved by a pixel.
    const auto boxesFor = [](const std::vector<Vec2>& at) {
        FrameDamage damage;
        damage.begin(1000, 1000, {1000, 1000});
        for (Vec2 p : at) damage.add(quadAt(p.x, p.y));
        damage.commit();
        damage.begin(1000, 1000, {1000, 1000});
        for (Vec2 p : at) damage.add(quadAt(p.x + 1, p.y));
        // The lambda's return type is deduced without the reference, so the caller gets a copy
        // that outlives the local FrameDamage.
        return damage.changed();
    };
    EXPECT_EQ(boxesFor({{10, 10}, {900, 900}}).size(), 2u) << "two corners";
    // With the margin the two changes cover x 9..22 and 29..42, 7 pixels apart, and are expected
    // to be joined.
    EXPECT_EQ(boxesFor({{10, 10}, {30, 10}}).size(), 1u) << "neighbours";
    std::vector<Vec2> scattered;
    // Positions stay within 0..979, so a 10-wide square moved by 1 still ends inside the
    // 1000-pixel target.
    for (int i = 0; i < 40; ++i) scattered.push_back({static_cast<float>(i * 97 % 980), static_cast<float>(i * 53 % 980)});
    const std::vector<ScreenBox> boxes = boxesFor(scattered);
    EXPECT_LE(boxes.size(), FrameDamage::kMostBoxes);
    // Every moved quad lies in a box.
    for (Vec2 p : scattered) {
        // Old and new place together cover x..x+11 and y..y+10, and one more pixel is the margin
        // on the far sides. The near margin is left out because the target cuts it off for the
        // first quad, at (0, 0).
        const ScreenBox moved{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.x) + 12,
                              static_cast<int>(p.y) + 11};
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const ScreenBox& b) {
            // The intersection equals the quad's area only if this one box holds all of it; being
            // spread over two boxes does not count.
            return b.intersection(moved) == moved;
        })) << p.x << "," << p.y;
    }
}
