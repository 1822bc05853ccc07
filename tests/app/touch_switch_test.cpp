// The timed touch lock: off now, on again later, and a second lock replacing the first.
#include "app/touch_switch.h"

#include "engine/core/log.h"
#include "kit_fixture.h"

namespace {

class TouchSwitchTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        listener = sp::EventListenerTouchAllAtOnce::create();
        engine.events().addEventListenerWithSceneGraphPriority(listener, layer);
        touches.attach(layer, listener);
    }
    sp::EventListenerTouchAllAtOnce* listener = nullptr;
    sp_app::TouchSwitch touches;
};

TEST_F(TouchSwitchTest, ALockEndsAfterItsSecondsAndALaterLockRestartsTheWait) {
    struct Case {
        const char* what;
        float first;        // seconds of the first lock, taken at t0
        double secondAt;    // after t0; negative: no second lock
        float second;
        double onAt;        // after t0, when touches come back
    };
    const Case cases[] = {
        {"one lock", 0.5f, -1, 0, 0.5},
        {"a second lock while locked restarts the wait", 0.5f, 0.3, 0.5f, 0.8},
        {"a shorter second lock drops the longer restore", 7.5f, 0.2, 0.5f, 0.7},
        {"a lock after the first has ended", 0.5f, 1.0, 0.5f, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double t0 = now();
        touches.offFor(c.first);
        EXPECT_FALSE(listener->isEnabled());
        if (c.secondAt >= 0) {
            until(t0 + c.secondAt);
            touches.offFor(c.second);
        }
        until(t0 + c.onAt - 0.05);
        EXPECT_FALSE(touches.isOn());
        until(t0 + c.onAt + 0.02);
        EXPECT_TRUE(touches.isOn());
    }
}

TEST_F(TouchSwitchTest, OnComesBackAtOnce) {
    touches.offFor(7.5f);
    touches.on();
    EXPECT_TRUE(listener->isEnabled());
}

TEST_F(TouchSwitchTest, ALockBeforeAttachIsLoggedAndChangesNothing) {
    sp_app::TouchSwitch unattached;
    sp::LogCapture log;
    unattached.offFor(0.5f);
    EXPECT_TRUE(log.contains("before attach"));
    EXPECT_FALSE(unattached.isOn());
}

}  // namespace
