// Where following the rules alone would leave a tool, a sound or the scene stuck.
#include <cmath>

#include "engine/audio/recording_audio.h"
#include "tests/activities/spa_fixture.h"

using namespace sp_spa;

namespace {

// Breaks actions off halfway and checks that nothing stays stuck: a cancelled touch, a drop
// outside every area, the back key, a second finger and a lift lost to the clock. Each test then
// looks for the tool at home, the loop stopped or the next touch working. Two others revisit or
// leave a page to see that state from an earlier step does no harm there.
class SpaMendsTest : public SpaTest {
protected:
    // Takes the id of the last looped effect started, then searches the log for its stop or for a
    // stop-all. Order is not compared, so it suits tests that start one loop and have no earlier
    // stop-all.
    bool loopStopped() {
        const auto& records = game().audio().records();
        int loopId = 0;
        for (const sp::AudioRecord& r : records)
            if (r.event.op == sp::AudioOp::PlayEffect && r.event.loop) loopId = r.event.effectId;
        for (const sp::AudioRecord& r : records)
            if ((r.event.op == sp::AudioOp::StopEffect && r.event.effectId == loopId) ||
                r.event.op == sp::AudioOp::StopAllEffects)
                return true;
        return false;
    }
};

TEST_F(SpaMendsTest, CancelledTouchLetsGoOfTheTool) {
    enterSpa();
    pick(2);
    scrub(kMaskAt, kShowerProbe, 5);
    game().engine().director().injectTouch(sp::TouchPhase::Cancelled, 0, finger());
    game().frame();
    EXPECT_EQ(spa()->selectedTool(), 0);
    EXPECT_EQ(spa()->tray().tool(2).sprite->getPosition(), spa()->tray().tool(2).home);
    EXPECT_TRUE(spa()->tray().tool(2).icon->isVisible());
    EXPECT_TRUE(loopStopped());
}

TEST_F(SpaMendsTest, LiftOutsideEveryAreaSendsTheToolHome) {
    enterSpa();
    goToPage(1);
    pick(4);
    slide({630, 1130});
    lift();
    EXPECT_EQ(spa()->selectedTool(), 0);
    EXPECT_EQ(spa()->tray().tool(4).sprite->getPosition(), spa()->tray().tool(4).home);
    EXPECT_EQ(spa()->face().waterDrops()->getGlobalZOrder(), -30);
    pick(4);
    EXPECT_EQ(spa()->selectedTool(), 4) << "the next touch picks again";
}

TEST_F(SpaMendsTest, BackKeyWhileTheShowerRunsStopsItsLoop) {
    enterSpa();
    pick(2);
    scrub(kMaskAt, kShowerProbe, 3);
    back();
    expectScreen("Level_Map");
    after(0.6);
    EXPECT_TRUE(loopStopped());
}

TEST_F(SpaMendsTest, BackKeyDuringTheClockLeavesForTheMap) {
    enterSpa();
    goToPage(3);
    placeSlices();
    ASSERT_EQ(spa()->cucumbers().clock()->getTag(), kTagClockShown);
    after(2.0);
    back();
    expectScreen("Level_Map");
    after(6.0);
    expectScreen("Level_Map");
    EXPECT_FALSE(game().store().getBool("Level_info_2"));
    tapOn(levelMap()->cards[1]);
    after(1.2);
    ASSERT_EQ(game().runningScreen(), "spa_View");
    EXPECT_TRUE(spa()->touchesOn()) << "a new visit starts afresh";
}

TEST_F(SpaMendsTest, SecondFingerDoesNotTakeOverTheHeldTool) {
    enterSpa();
    pick(1);
    moveTo({250, 600});
    game().down(worldOf(spa()->tray().nextArrow()), 1);
    game().frame();
    EXPECT_EQ(spa()->pageNo(), 0);
    game().up(worldOf(spa()->tray().nextArrow()), 1);
    game().frame();
    EXPECT_EQ(spa()->selectedTool(), 1) << "lifting the other finger leaves the brush in hand";
    moveTo({260, 600});
    EXPECT_EQ(spa()->tray().tool(1).sprite->getPosition(), sp::Vec2(260, 600));
    lift();
    EXPECT_EQ(spa()->selectedTool(), 0);
}

TEST_F(SpaMendsTest, FingerLostDuringTheClockDoesNotBlockLaterTouches) {
    enterSpa();
    goToPage(3);
    placeSlices();  // the second lift is lost: the clock switched the listener off
    after(6.5);
    tapOn(spa()->tray().prevArrow());
    after(0.6);
    EXPECT_EQ(spa()->pageNo(), 2);
}

TEST_F(SpaMendsTest, DirtFadedOnAnEarlierVisitOfThePageDoesNotWrapAround) {
    enterSpa();
    paintMask(1);
    washMask(2);
    goToPage(1);
    goToPage(0);
    paintMask(1);
    washMask(2);
    EXPECT_EQ(spa()->face().dirt(1)->getOpacity(), 0);
    EXPECT_TRUE(spa()->isToolDone(2));
}

TEST_F(SpaMendsTest, PanelSlicesReturnOnlyToTheirOwnPage) {
    enterSpa();
    goToPage(3);
    placeSlices();
    after(6.05);  // touches back, the slices still in flight
    tapOn(spa()->tray().nextArrow());
    after(1.0);
    ASSERT_EQ(spa()->pageNo(), 4);
    EXPECT_FALSE(spa()->cucumbers().panelOf(kSliceOne)->isVisible());
    press({400, 150});  // on the drier's icon, where the first panel slice lies on page 3
    EXPECT_EQ(spa()->selectedTool(), 9) << "the drier, not a slice hidden on page 3";
    lift();
}

// A mask stroke is drawn along the finger's path from where it went down: its first move, which comes
// onto the face from the brush's icon, erases no band from the scene's origin.
TEST_F(SpaMendsTest, AStrokesFirstMoveStartsWhereTheFingerWentDown) {
    struct Case {
        const char* what;
        int page, tool;
        sp::Vec2 dot;        // the brush's dot from the finger
        bool rightAfterTurn;  // pressed a frame after the arrow, while the tray still slides
    };
    const Case cases[] = {
        {"brush 1, from its icon", 0, 1, kBrush1Dot, false},
        {"brush 5, right after the page change", 2, 5, kBrush5Dot, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterSpa();
        if (c.rightAfterTurn) {
            goToPage(c.page - 1);
            tapOn(spa()->tray().nextArrow());
        } else {
            goToPage(c.page);
        }
        press(kTools[c.tool].icon);  // where the icon is hit, also while the tray slides there
        ASSERT_EQ(spa()->selectedTool(), c.tool);
        const sp::Vec2 pressed = finger();
        const size_t before = canvas()->draws().size();
        const sp::Vec2 onFace = kMaskAt - c.dot;  // the dot lands on the middle of the mask
        moveTo(onFace);
        const std::vector<sp::CanvasDraw>& draws = canvas()->draws();
        ASSERT_EQ(draws.size() - before, static_cast<size_t>(pressed.distance(onFace)));
        EXPECT_EQ(draws[before].position, pressed + c.dot);
        const sp::Vec2 along = (onFace - pressed) * (1 / pressed.distance(onFace));
        for (size_t i = before; i < draws.size(); ++i) {
            const sp::Vec2 off = draws[i].position - (pressed + c.dot);
            const float across = std::fabs(off.x * along.y - off.y * along.x);
            ASSERT_LT(across, 0.01f) << "dot " << i - before << " at " << draws[i].position.x << ", "
                                     << draws[i].position.y << " is off the finger's path";
        }
        lift();
    }
}

}  // namespace
