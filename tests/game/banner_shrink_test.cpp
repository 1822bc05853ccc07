// The banner shrink an activity puts back after a picture: only a stored ratio below 1 changes the scene.
#include "app/scene_conventions.h"
#include "app/settings_keys.h"
#include "tests/game/game_harness.h"

namespace {

class BannerShrinkTest : public GameTest {};

TEST_F(BannerShrinkTest, OnlyARatioBelowOneScalesTheRunningScene) {
    reachLevel();
    struct Case {
        float storedRatio, sceneScaleY, expected;
    };
    const Case cases[] = {
        {1.0f, 0.7f, 0.7f},   // no banner: a scale set elsewhere stays
        {0.8f, 1.0f, 0.8f},   // the banner's share of the height taken off
        {0.8f, 0.7f, 0.8f},
        {1.25f, 0.7f, 0.7f},  // never stretched past the canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.storedRatio << " scene " << c.sceneScaleY);
        game().store().setFloat(sp_app::key::kAdScaleRatio, c.storedRatio);
        game().runningScene()->setScaleY(c.sceneScaleY);
        sp_app::scale_Change();
        EXPECT_FLOAT_EQ(game().runningScene()->getScaleY(), c.expected);
        EXPECT_FLOAT_EQ(game().runningScene()->getScaleX(), 1.0f);
    }
}

}  // namespace
