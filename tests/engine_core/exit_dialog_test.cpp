// The exit dialog's input: modal over the scene, stay or the back key closes it, leave asks to quit,
// and missing pictures still give two buttons to press.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/widgets/exit_dialog.h"
#include "tests/engine_core/fixture.h"

namespace {

class ExitDialogTest : public EngineTest {
protected:
    // The base SetUp comes first because it creates the scene the listener hangs on. That listener
    // claims every touch offered to it, so sceneTouches counts the touches that got past the
    // dialog.
    void SetUp() override {
        EngineTest::SetUp();
        engine.director().setDesignResolutionSize(640, 1136);
        auto* below = sp::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](sp::Touch*, sp::Event*) { return ++sceneTouches, true; };
        engine.events().addEventListenerWithSceneGraphPriority(below, scene);
    }
    // Each phase gets its own frame, since injected input is handled when the director steps.
    void tap(sp::Vec2 p) {
        engine.director().injectTouch(sp::TouchPhase::Began, 0, p);
        frames(1);
        engine.director().injectTouch(sp::TouchPhase::Ended, 0, p);
        frames(1);
    }
    void back() {
        engine.director().injectKey(sp::KeyCode::Back, true);
        engine.director().injectKey(sp::KeyCode::Back, false);
        frames(1);
    }
    const sp::ExitDialogLook missing{"no_panel.png", "no_stay.png", "no_leave.png"};
    int sceneTouches = 0;
};

TEST_F(ExitDialogTest, StayOrTheBackKeyCloseItLeaveAsksToQuitAndNothingUnderItIsTouched) {
    sp::LogCapture log;
    int leaves = 0;
    sp::ExitDialog* d = sp::ExitDialog::show(scene, missing, [&] { ++leaves; });
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(log.contains("Exit dialog: no picture no_stay.png; a plain button stands in"));
    EXPECT_EQ(sp::ExitDialog::show(scene, missing, [&] { ++leaves; }), d) << "one at a time";
    tap({20, 20});  // off both buttons
    EXPECT_EQ(sceneTouches, 0);
    EXPECT_EQ(sp::ExitDialog::current(), d);
    // Leave only calls the callback here. The dialog has to stay open afterwards, because d is
    // used again for the stay button.
    tap(d->leaveCentre());
    EXPECT_EQ(leaves, 1);
    tap(d->stayCentre());
    EXPECT_EQ(sp::ExitDialog::current(), nullptr);
    EXPECT_EQ(leaves, 1);

    sp::ExitDialog::show(scene, missing, [&] { ++leaves; });
    back();
    EXPECT_EQ(sp::ExitDialog::current(), nullptr);
    // The same spot that was blocked while the dialog was open now reaches the scene. The total of
    // 1 also shows that none of the earlier taps or the back key leaked through.
    tap({20, 20});
    EXPECT_EQ(sceneTouches, 1) << "the scene has its touches back";
}

}  // namespace
