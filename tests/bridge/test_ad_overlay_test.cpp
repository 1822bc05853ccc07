// The simulated ads on screen: the banner strip's share, the full-screen test ad over the scene and its
// close button, without GL (the quads are caught as they are submitted).
#include "engine/ads/test_ad_overlay.h"

#include "tests/bridge/bridge_fixture.h"

namespace {

// The bounds of the plain (untextured) quads of one visit.
struct PlainQuads final : sp::Renderer {
    std::vector<sp::Rect> rects;
    void submit(const sp::QuadCommand& q) override {
        // Texture 0 marks a plain quad; images and text are left out.
        if (q.texture != 0) return;
        // Corners 0 and 3 lie opposite each other, so their difference is width and height. This
        // holds for quads that are not rotated.
        rects.push_back(sp::Rect(q.v[0].x, q.v[0].y, q.v[3].x - q.v[0].x, q.v[3].y - q.v[0].y));
    }
    void pushClip(const sp::Rect&) override {}
    void popClip() override {}
    // Compares with a tolerance of 0.001, since the corners come out of float transforms.
    bool has(float x, float y, float w, float h) const {
        for (const sp::Rect& r : rects)
            if (std::fabs(r.origin.x - x) < 1e-3f && std::fabs(r.origin.y - y) < 1e-3f &&
                std::fabs(r.size.width - w) < 1e-3f && std::fabs(r.size.height - h) < 1e-3f)
                return true;
        return false;
    }
};

class TestAdOverlayTest : public BridgeTest {
protected:
    TestAdOverlayTest() {
        sim.addPlacement("APPLOVIN", "banner", sp::AdKind::Banner);
        sim.addPlacement("UNITY", "video", sp::AdKind::Interstitial);
        sim.cache("APPLOVIN", "banner");
        sim.cache("UNITY", "video");
        // Both ads are requested first; one second on the virtual clock and one update then finish
        // loading them, so the tests can show either at once.
        engine.virtualClock()->advance(1.0);
        sim.update();
        // Counts the touches that get through to the scene, which is how the tests see whether the
        // overlay kept one for itself.
        auto* listener = sp::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<sp::Touch*>&, sp::Event*) { ++sceneTouches; };
        engine.events().addEventListenerWithSceneGraphPriority(listener, scene);
    }
    // Visits the overlay alone, so no quad of the scene can end up in the result.
    PlainQuads draw() {
        PlainQuads quads;
        overlay->visit(quads, sp::Affine::identity(), 255);
        return quads;
    }
    void tapAt(sp::Vec2 p) {
        engine.director().injectTouch(sp::TouchPhase::Began, 0, p);
        frames(1);
        engine.director().injectTouch(sp::TouchPhase::Ended, 0, p);
        frames(1);
    }

    sp::AdSimulation sim{engine.clock(), sp::AdSimConfig{}};
    // Built from sim, so it is declared after it and destroyed before it.
    sp::RefPtr<sp::TestAdOverlay> overlay{sp::TestAdOverlay::create(sim)};
    int sceneTouches = 0;
};

TEST_F(TestAdOverlayTest, ABannerIsAStripOverTheBottomAsTallAsItsShareOfTheWindow) {
    EXPECT_TRUE(draw().rects.empty()) << "nothing shown, nothing drawn";
    engine.director().setFrameSizeInPixels({320, 568});  // a window of half the canvas
    sim.show("APPLOVIN", "banner");                        // 100 px
    // The strip is measured in canvas units: 100 px in a window 320 px wide on a canvas of 640
    // make 100 * 640 / 320 = 200.
    EXPECT_FLOAT_EQ(overlay->stripHeight(), 200.0f);
    EXPECT_TRUE(draw().has(0, 0, 640, 200));
    sim.hide("APPLOVIN", "banner");
    EXPECT_TRUE(draw().rects.empty());
}

TEST_F(TestAdOverlayTest, TheTestAdCoversTheSceneTakesItsTouchesAndClosesAfterFiveSeconds) {
    // With no ad shown the scene gets the tap. This is the count that later taps are compared
    // with.
    tapAt({320, 568});
    EXPECT_EQ(sceneTouches, 1);
    ASSERT_TRUE(sim.show("UNITY", "video"));
    EXPECT_TRUE(draw().has(0, 0, 640, 1136));
    const sp::Rect close = overlay->closeButtonBox();
    EXPECT_TRUE(draw().has(close.origin.x, close.origin.y, close.size.width, close.size.height));
    EXPECT_GT(close.minY(), 1000.0f) << "top right";
    EXPECT_GT(close.minX(), 500.0f);
    tapAt({320, 568});
    // Hits the close button too early: the ad stays, and the tap still does not fall through to
    // the scene.
    tapAt({close.midX(), close.midY()});
    EXPECT_EQ(sceneTouches, 1) << "the test ad takes every touch";
    EXPECT_TRUE(sim.fullScreen()) << "the close button waits 5 s";
    seconds(5.0);
    tapAt({close.midX(), close.midY()});
    EXPECT_FALSE(sim.fullScreen());
    EXPECT_EQ(sceneTouches, 1) << "the closing tap is the ad's too";
    // Once the ad is closed, the overlay must let touches pass again.
    tapAt({320, 568});
    EXPECT_EQ(sceneTouches, 2);
    EXPECT_TRUE(draw().rects.empty());
}

}  // namespace
