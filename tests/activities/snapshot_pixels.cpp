// Pixel checks of the spa's face snapshot: a real render texture, erased by the brush's dots.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/gl_canvas.h"

using namespace sp_spa;

namespace {

// The brush dot is solid out to this share of its radius, then fades to nothing at the rim.
constexpr float kDotSolidShare = 0.55f;

constexpr int kW = 640, kH = 1136;
constexpr float kFrame = 1.0f / 60;

sp::Platform* gPlatform = nullptr;

class SurfaceEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        holder_ = sp::Platform::createHeadless({kW, kH});
        ASSERT_NE(holder_, nullptr) << "no headless GLES2 surface (Mesa's EGL and llvmpipe installed?)";
        gPlatform = holder_.get();
    }
    void TearDown() override {
        gPlatform = nullptr;
        holder_.reset();
    }

private:
    std::unique_ptr<sp::Platform> holder_;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SurfaceEnvironment);

uint8_t alphaAt(const sp::Image& img, int x, int y) { return img.at(x, img.height - 1 - y)[3]; }

class SnapshotPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(gPlatform, nullptr);
        gPlatform->attach(engine);
        gPlatform->textures().addSearchPath(SP_GENERATED_RESOURCES);
        engine.director().runWithScene(spa_View::createScene());
        frame();
        spa = static_cast<spa_View*>(engine.director().getRunningScene()->getChildren().front());
        auto* canvas = dynamic_cast<const sp::GlCanvas*>(spa->face().snapshot());
        ASSERT_NE(canvas, nullptr) << "the attached platform gives the spa a GL canvas";
        rt = canvas->texture();
    }
    void TearDown() override { engine.director().end(); }
    void frame() { gPlatform->frame(engine.director(), kFrame); }
    void touch(sp::TouchPhase phase, sp::Vec2 p) {
        engine.director().injectTouch(phase, 0, p);
        frame();
    }
    sp::Image pixels() { return rt->readPixels(); }
    // A tap on a tray arrow, then the frames of the page's slide.
    void tapArrowAndWait(sp::Vec2 arrow) {
        touch(sp::TouchPhase::Began, arrow);
        touch(sp::TouchPhase::Ended, arrow);
        for (int i = 0; i < 40; ++i) frame();
    }

    // The dot centres a brush draws for a finger that went down at `pressed` and moved along `path`.
    static std::vector<sp::Vec2> dotCentres(sp::Vec2 pressed, const std::vector<sp::Vec2>& path, sp::Vec2 offset) {
        std::vector<sp::Vec2> dots;
        sp::Vec2 prev = pressed;
        for (sp::Vec2 p : path) {
            const float d = prev.distance(p);
            if (d > kMinStroke) {
                for (int i = 0; i < static_cast<int>(d); ++i) dots.push_back(prev + (p - prev) * (i / d) + offset);
            }
            prev = p;
        }
        return dots;
    }

    sp::Engine engine;
    spa_View* spa = nullptr;
    sp::RenderTexture* rt = nullptr;
};

TEST_F(SnapshotPixelsTest, SnapshotHoldsTheFaceAndNothingAroundIt) {
    ASSERT_TRUE(rt->valid());
    const sp::Image img = pixels();
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);
    EXPECT_EQ(alphaAt(img, 317, 664), 255) << "the nose";
    EXPECT_EQ(alphaAt(img, 320, 700), 255) << "mid face";
    EXPECT_EQ(alphaAt(img, 10, 1120), 0) << "top left corner, outside the character";
    EXPECT_EQ(alphaAt(img, 630, 40), 0) << "bottom right corner";
    // A removed pimple is left out of the next snapshot.
    const sp::Vec2 pimple = kPimples[4];
    const uint8_t* withPimple = img.at(static_cast<int>(pimple.x), kH - 1 - static_cast<int>(pimple.y));
    const int before[3] = {withPimple[0], withPimple[1], withPimple[2]};
    // Taken with the remover on page 1; back on page 0 the face is drawn anew.
    tapArrowAndWait(kNextArrowAt);
    touch(sp::TouchPhase::Began, kTools[3].icon);
    touch(sp::TouchPhase::Moved, pimple - kPimpleProbe);
    touch(sp::TouchPhase::Ended, pimple - kPimpleProbe);
    ASSERT_EQ(spa->pimpleRemover().removed(), 1);
    tapArrowAndWait(kPrevArrowAt);
    ASSERT_EQ(spa->pageNo(), 0);
    const sp::Image again = pixels();
    const uint8_t* without = again.at(static_cast<int>(pimple.x), kH - 1 - static_cast<int>(pimple.y));
    EXPECT_GT(std::abs(without[0] - before[0]) + std::abs(without[1] - before[1]) + std::abs(without[2] - before[2]), 30);
}

TEST_F(SnapshotPixelsTest, StrokeErasesTheSnapshotAlongItsPathAndNowhereElse) {
    const sp::Image before = pixels();
    touch(sp::TouchPhase::Began, kTools[1].icon);
    ASSERT_EQ(spa->selectedTool(), 1);
    std::vector<sp::Vec2> path;
    for (float x = 230; x <= 400; x += 10) path.push_back({x, 640});
    path.push_back({401, 641});  // under two units: nothing drawn
    for (sp::Vec2 p : path) touch(sp::TouchPhase::Moved, p);
    const sp::Image after = pixels();  // read in the same frame as the last move: no lag
    touch(sp::TouchPhase::Ended, path.back());

    // Where each dot's box may reach (its half side plus a pixel of filtering) and where it surely covers:
    // the round dot's solid middle (its rim is soft, its corners clear).
    const std::vector<sp::Vec2> dots = dotCentres(kTools[1].icon, path, kBrush1Dot);
    ASSERT_EQ(static_cast<int>(dots.size()), static_cast<int>(path[0].distance(kTools[1].icon)) + 17 * 10);
    const float half = spa->brushes().eraser()->getContentSize().width * kDotScale / 2;
    std::vector<uint8_t> reach(static_cast<size_t>(kW) * kH, 0), core(static_cast<size_t>(kW) * kH, 0);
    for (sp::Vec2 c : dots) {
        for (int y = static_cast<int>(c.y - half - 2); y <= static_cast<int>(c.y + half + 2); ++y)
            for (int x = static_cast<int>(c.x - half - 2); x <= static_cast<int>(c.x + half + 2); ++x) {
                if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                const float dx = std::fabs(x + 0.5f - c.x), dy = std::fabs(y + 0.5f - c.y);
                if (dx <= half + 1 && dy <= half + 1) reach[static_cast<size_t>(y) * kW + x] = 1;
                if (std::hypot(dx, dy) <= half * kDotSolidShare - 1) core[static_cast<size_t>(y) * kW + x] = 1;
            }
    }
    int erased = 0, strayChanges = 0, survivors = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t a0 = alphaAt(before, x, y), a1 = alphaAt(after, x, y);
            const size_t i = static_cast<size_t>(y) * kW + x;
            if (a0 != a1 && !reach[i]) ++strayChanges;
            if (core[i] && a0 == 255) {
                if (a1 == 0) ++erased; else ++survivors;
            }
        }
    EXPECT_EQ(strayChanges, 0) << "pixels changed away from the stroke";
    EXPECT_EQ(survivors, 0) << "opaque pixels under a dot that were not erased";
    EXPECT_GT(erased, 10000);
    // The mask lies under the erased trail, the rest of the face is still covered.
    EXPECT_EQ(alphaAt(after, 300, 655), 0);
    EXPECT_EQ(alphaAt(after, 300, 720), 255);
    EXPECT_EQ(alphaAt(after, 300, 590), 255);
}

}  // namespace
