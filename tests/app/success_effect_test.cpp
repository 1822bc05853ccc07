// The success sound with its burst moved to where the step was finished.
#include "app/success_effect.h"

#include "app/effect_node.h"
#include "kit_fixture.h"

namespace {

class SuccessEffectTest : public KitTest {};

TEST_F(SuccessEffectTest, SuccessPlaysItsSoundAndBurstsWhereItHappened) {
    sp_app::EffectNode* burst = sp_app::createSnow(10);
    layer->addChild(burst);
    burst->stopSystem();
    sp_app::playSuccess(burst, {120, 340});
    EXPECT_EQ(plays(sp_app::kSuccessSound), 1);
    EXPECT_EQ(burst->getPosition(), sp::Vec2(120, 340));
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->restarts(), 1);
}

}  // namespace
