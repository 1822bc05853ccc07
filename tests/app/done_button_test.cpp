// The Done button: hidden until shown, one press with its sound and squeeze, the way out 1 s later.
#include "app/done_button.h"

#include "kit_fixture.h"

namespace {

constexpr sp::Vec2 kAt{590, 1085};
constexpr sp::Size kButtonSize{100, 60};
constexpr char kLeaveKey[] = "first_effect";

class DoneButtonTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        done.create(layer, kAt);
        // No art is loaded here: give the button the size its image would have.
        done.sprite()->setContentSize(kButtonSize);
    }
    std::function<void()> countLeaves() {
        return [this] { ++leaves; };
    }
    sp_app::DoneButton done;
    int leaves = 0;
};

TEST_F(DoneButtonTest, StartsHiddenAtItsPlaceAboveTheScene) {
    EXPECT_FALSE(done.shown());
    EXPECT_EQ(done.sprite()->getPosition(), kAt);
    EXPECT_EQ(done.sprite()->getGlobalZOrder(), sp_app::kDoneOrder);
    EXPECT_FALSE(done.press(kAt, countLeaves(), kLeaveKey));
    EXPECT_EQ(plays("tap button.mp3"), 0);
}

TEST_F(DoneButtonTest, APressSqueezesTheButtonAndLeavesOnceASecondLater) {
    done.show();
    const double t0 = now();
    ASSERT_TRUE(done.press(kAt, countLeaves(), kLeaveKey));
    EXPECT_EQ(plays("tap button.mp3"), 1);
    EXPECT_TRUE(layer->isScheduled(kLeaveKey));
    until(t0 + 0.2);
    EXPECT_NEAR(done.sprite()->getScaleX(), 0.9f, 0.01f);
    EXPECT_FALSE(done.press(kAt, countLeaves(), kLeaveKey)) << "a press while squeezing is refused";
    until(t0 + 0.97);
    EXPECT_EQ(leaves, 0);
    EXPECT_FLOAT_EQ(done.sprite()->getScaleX(), 1.0f);
    until(t0 + 1.02);
    EXPECT_EQ(leaves, 1);
    until(t0 + 3);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(plays("tap button.mp3"), 1);
}

TEST_F(DoneButtonTest, OnlyPointsOnTheButtonPressIt) {
    done.show();
    const float halfW = kButtonSize.width / 2, halfH = kButtonSize.height / 2;
    struct Case {
        sp::Vec2 p;
        bool pressed;
    };
    const Case cases[] = {
        {kAt + sp::Vec2(halfW, halfH), true},          // corner: edges belong to the button
        {kAt + sp::Vec2(halfW + 1, 0), false},
        {kAt - sp::Vec2(0, halfH + 1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(done.press(c.p, countLeaves(), kLeaveKey), c.pressed) << c.p.x << "," << c.p.y;
        until(now() + 0.5);  // past the squeeze
    }
}

}  // namespace
