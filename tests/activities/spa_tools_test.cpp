// Each spa tool picked from its page and dragged over its target, like a player would.
#include "tests/activities/spa_fixture.h"

#include "engine/audio/recording_audio.h"

using namespace sp_spa;

namespace {

// The helpers search the whole audio record, which keeps growing through a test, so a count tied
// to one step needs a start time taken just before that step.
class SpaToolsTest : public SpaTest {
protected:
    // Counts the calls that stop all effects at once; a stop of a single effect is not included.
    // Record times have the fixture's start clock taken off before they are compared with `from`,
    // and the 1e-6 keeps a stop recorded at that very moment from being lost to rounding.
    int effectsStopped(double from) {
        int n = 0;
        for (const sp::AudioRecord& r : game().audio().records())
            if (r.event.op == sp::AudioOp::StopAllEffects && r.seconds - clockAtStart >= from - 1e-6) ++n;
        return n;
    }
    // Tells that the file was started as a loop at some point, not that it is still sounding.
    bool looped(const std::string& file) {
        for (const sp::AudioRecord& r : game().audio().records())
            if (r.event.op == sp::AudioOp::PlayEffect && r.event.file == file && r.event.loop) return true;
        return false;
    }
};

TEST_F(SpaToolsTest, MaskBrushErasesTheSnapshotAlongTheFingerAndFinishesAtTwentyOnePoints) {
    enterSpa();
    pick(1);
    EXPECT_EQ(spa()->selectedTool(), 1);
    EXPECT_EQ(soundCount("select.mp3"), 1);
    // Picking the brush already leaves draws on the canvas, so this size is the baseline from
    // which the stroke's dots are counted.
    const size_t snapshot = canvas()->draws().size();

    // The first move draws from where the finger went down (plus the brush's offset) to the finger,
    // a dot per unit.
    const sp::Vec2 pressed = finger();
    const sp::Vec2 first{200, 520};
    moveTo(first);
    // The cast drops the fraction: a path of 100.7 units gives 100 dots.
    const int expectedDots = static_cast<int>(first.distance(pressed));
    ASSERT_EQ(canvas()->draws().size(), snapshot + expectedDots);
    const sp::CanvasDraw& firstDot = canvas()->draws()[snapshot];
    EXPECT_EQ(firstDot.position, pressed + kBrush1Dot);
    // The zero source factor ignores the dot's own colour, and the canvas is multiplied by one
    // minus its own alpha: an opaque pixel becomes 0, and an empty one stays empty.
    EXPECT_EQ(firstDot.blend, (sp::BlendFunc{sp::blend::kZero, sp::blend::kOneMinusDstAlpha}));
    EXPECT_EQ(firstDot.image, "DOT.png");
    // The first dot sits on the starting point itself, so the last one ends about a unit short of
    // the finger. The tolerance accepts 0 to 2 units.
    EXPECT_NEAR(canvas()->draws().back().position.distance(first + kBrush1Dot), 1.0f, 1.0f);
    EXPECT_EQ(spa()->tray().tool(1).sprite->getPosition(), first);
    EXPECT_EQ(spa()->brushes().lastPoint(), first);

    // Steps of 2 units or less draw nothing, though the previous point follows the finger.
    moveTo(first + sp::Vec2(2, 0));
    EXPECT_EQ(canvas()->draws().size(), snapshot + expectedDots);
    EXPECT_EQ(spa()->brushes().lastPoint(), first + sp::Vec2(2, 0));

    brushFace(kBrush1Dot);
    EXPECT_TRUE(spa()->isToolDone(1));
    EXPECT_EQ(spa()->selectedTool(), 0);
    EXPECT_TRUE(canvas()->draws().empty()) << "the whole mask shows";
    EXPECT_EQ(spa()->face().mask()->getTag(), kTagDone);
    EXPECT_EQ(spa()->face().mask()->getOpacity(), 255);
    EXPECT_EQ(spa()->tray().tool(1).sprite->getPosition(), spa()->tray().tool(1).home);
    // Finishing clears the running count, but the tags on the coverage points outlast it, so the
    // points are counted by tag below.
    EXPECT_EQ(spa()->brushes().reached(), 0);
    int reached = 0;
    for (const sp::Sprite* c : spa()->brushes().coveragePoints()) reached += c->getTag() == kTagDone;
    EXPECT_GE(reached, 21);
    EXPECT_GE(soundCount("soap rub.mp3"), 1);
    EXPECT_EQ(soundCount("success_particle_2.mp3"), 1);
    EXPECT_EQ(spa()->kit().sparkle()->restarts(), 1);
    lift();
}

TEST_F(SpaToolsTest, RubSoundStartsAtMostEveryHalfSecond) {
    enterSpa();
    pick(1);
    const double t = game().time();
    for (int i = 0; i < 24; ++i) moveTo({300.0f + (i % 2) * 10.0f, 680});  // 0.4 s over the mask
    EXPECT_EQ(soundCount("soap rub.mp3", t), 1);
    // These 12 frames bring the rubbing to 36 frames, or 0.6 s, which passes the half-second limit
    // once and so allows just one more sound.
    for (int i = 0; i < 12; ++i) moveTo({300.0f + (i % 2) * 10.0f, 680});
    EXPECT_EQ(soundCount("soap rub.mp3", t), 2);
}

TEST_F(SpaToolsTest, ShowerOnlySpraysUntilTheMaskIsPaintedThenWashesItAndTheDirt) {
    enterSpa();
    pick(2);
    EXPECT_TRUE(looped("Shower.mp3"));
    scrub(kMaskAt, kShowerProbe, 20);
    EXPECT_EQ(spa()->face().mask()->getOpacity(), 255);
    EXPECT_EQ(spa()->face().dirt(1)->getOpacity(), 255);
    EXPECT_FALSE(spa()->tray().tool(2).icon->isVisible());
    lift();
    EXPECT_TRUE(spa()->tray().tool(2).icon->isVisible());
    EXPECT_EQ(spa()->tray().tool(2).sprite->getPosition(), spa()->tray().tool(2).home);

    paintMask(1);
    pick(2);
    // Each step takes 1 off the opacity, so 230 steps bring 255 down to 25, the last value at
    // which the tool is still unfinished.
    scrub(kMaskAt, kShowerProbe, 230);
    EXPECT_EQ(spa()->face().mask()->getOpacity(), 25);
    EXPECT_EQ(spa()->face().dirt(1)->getOpacity(), 25);
    EXPECT_EQ(spa()->face().dirt(2)->getOpacity(), 255);
    EXPECT_FALSE(spa()->isToolDone(2));
    // Taken after the earlier lift and just before the finishing step, so that only stops caused
    // by the finish are counted.
    const double t = game().time();
    scrub(kMaskAt, kShowerProbe, 1);
    EXPECT_TRUE(spa()->isToolDone(2));
    // The finishing step takes the mask straight from 25 to 0, while the dirt keeps its 25, as the
    // check after the extra scrubbing shows.
    EXPECT_EQ(spa()->face().mask()->getOpacity(), 0);
    EXPECT_EQ(spa()->face().mask()->getTag(), kTagReset);
    EXPECT_EQ(spa()->selectedTool(), 0);
    EXPECT_EQ(effectsStopped(t), 1) << "the looped shower ends with the finishing feedback";
    scrub(kMaskAt, kShowerProbe, 5);
    EXPECT_EQ(spa()->face().dirt(1)->getOpacity(), 25) << "the finger no longer holds the shower";
    lift();
}

TEST_F(SpaToolsTest, PimpleRemoverTakesEachPimpleWithABurstAndFinishesOnTheSeventh) {
    enterSpa();
    goToPage(1);
    pick(3);
    for (int i = 0; i < kPimpleCount; ++i) {
        SCOPED_TRACE(i);
        // This offset is about 16.3 units long and still hits, while 13 units along x alone misses
        // in the next test, so the reach cannot be a circle around the pimple.
        moveTo(kPimples[i] - kPimpleProbe + sp::Vec2(11, -12));  // at the edge of the reach
        EXPECT_EQ(spa()->face().pimple(i)->getOpacity(), 0);
        EXPECT_EQ(spa()->face().pimple(i)->getTag(), kTagDone);
        EXPECT_EQ(spa()->pimpleRemover().burst()->getPosition(), kPimples[i]);
        // One burst serves all the pimples: it is moved to the latest one and restarted, so its
        // restarts add up over the loop.
        EXPECT_EQ(spa()->pimpleRemover().burst()->restarts(), i + 1);
    }
    EXPECT_TRUE(spa()->isToolDone(3));
    EXPECT_EQ(spa()->pimpleRemover().removed(), 8);
    EXPECT_EQ(spa()->selectedTool(), 0);
    EXPECT_EQ(soundCount("success_particle_2.mp3"), 8);
    lift();
}

TEST_F(SpaToolsTest, PimpleJustOutOfReachStays) {
    enterSpa();
    goToPage(1);
    pick(3);
    moveTo(kPimples[0] - kPimpleProbe + sp::Vec2(13, 0));
    EXPECT_EQ(spa()->face().pimple(0)->getOpacity(), 255);
    EXPECT_EQ(spa()->pimpleRemover().removed(), 0);
    lift();
    EXPECT_EQ(spa()->tray().tool(3).sprite->getPosition(), spa()->tray().tool(3).home);
}

TEST_F(SpaToolsTest, HairDryerDriesTheDropsWhichShowOverTheFaceWhileItIsHeld) {
    enterSpa();
    goToPage(1);
    pick(4);
    EXPECT_TRUE(looped("HAIR DRYER.mp3"));
    EXPECT_EQ(spa()->face().waterDrops()->getLocalZOrder(), kDropsShownZ);
    // The drops rest at global order -30, under the background. Holding the drier lifts them to 0,
    // and both finishing and letting go must put them back.
    EXPECT_EQ(spa()->face().waterDrops()->getGlobalZOrder(), 0);
    scrub(kWaterDropsAt, kDryerProbe, 230);
    EXPECT_EQ(spa()->face().waterDrops()->getOpacity(), 25);
    // The steam follows the finger by a fixed offset, wherever the drops are.
    EXPECT_EQ(spa()->kit().steam()->getPosition(), finger() + kDryerSteam);
    scrub(kWaterDropsAt, kDryerProbe, 1);
    EXPECT_TRUE(spa()->isToolDone(4));
    EXPECT_EQ(spa()->face().waterDrops()->getTag(), kTagDone);
    EXPECT_EQ(spa()->face().waterDrops()->getOpacity(), 0);
    EXPECT_EQ(spa()->face().waterDrops()->getGlobalZOrder(), -30) << "back under the background once dry";
    lift();
}

TEST_F(SpaToolsTest, SecondBrushPaintsTheImageOfHowItWasPicked) {
    enterSpa();
    goToPage(2);
    press(worldOf(spa()->tray().tool(5).sprite));  // the brush itself
    EXPECT_EQ(spa()->selectedTool(), 5);
    EXPECT_EQ(spa()->face().mask()->getTextureFile(), "mask_2.png");
    EXPECT_EQ(soundCount("color tap.mp3"), 1);
    moveTo({300, 600});
    // Unlike brush 1, whose sprite sits right on the finger, this brush is held at an offset, and
    // its dots have another offset of their own.
    EXPECT_EQ(spa()->tray().tool(5).sprite->getPosition(), sp::Vec2(300, 600) + kBrush5Sprite);
    EXPECT_EQ(canvas()->draws().back().position.y > 600, true);
    brushFace(kBrush5Dot);
    EXPECT_TRUE(spa()->isToolDone(5));
    lift();
    washMask(6);
    EXPECT_TRUE(spa()->isToolDone(6));
    // The second wash fades only the second dirt; the first belongs to the shower of tool 2, which
    // this test never uses.
    EXPECT_EQ(spa()->face().dirt(2)->getOpacity(), 25);
    EXPECT_EQ(spa()->face().dirt(1)->getOpacity(), 255);
}

TEST_F(SpaToolsTest, PluckerThinsOneBrowPerFourTenthsOfASecond) {
    enterSpa();
    goToPage(3);
    pick(7);
    const sp::Vec2 left = spa()->face().leftEyebrow()->getPosition() - kPluckerProbe;
    // Ten moves fit inside one 0.4 s wait, so they take a single step of 10 off the brow, from 255
    // to 245.
    for (int i = 0; i < 10; ++i) moveTo(left + sp::Vec2(i % 2 ? 3.0f : -3.0f, 0));  // a sixth of a second
    EXPECT_EQ(spa()->face().leftEyebrow()->getOpacity(), 245);
    EXPECT_EQ(spa()->tray().tool(7).sprite->getTextureFile(), "use_tool_7_1.png");
    after(0.3);
    EXPECT_EQ(spa()->tray().tool(7).sprite->getTextureFile(), "use_tool_7.png") << "opens again";
    // With the 0.3 s above this makes 0.41 s since the last move, just enough for the next pluck
    // to count.
    after(0.11);
    moveTo(left);
    EXPECT_EQ(spa()->face().leftEyebrow()->getOpacity(), 235);
    after(0.1);
    EXPECT_TRUE(spa()->plucker().hair()->isVisible());
    EXPECT_LT(spa()->plucker().hair()->getPositionY(), (left + kPluckerProbe).y) << "a hair falls from the brow";
    lift();

    pluckBrows();
    EXPECT_TRUE(spa()->isToolDone(7));
    // A finished brow stays at 5 instead of going to 0: 255 less 25 steps of 10, counting the two
    // plucks made above.
    EXPECT_EQ(spa()->face().leftEyebrow()->getOpacity(), 5);
    EXPECT_EQ(spa()->face().rightEyebrow()->getOpacity(), 5);
    EXPECT_EQ(spa()->face().leftEyebrow()->getTag(), kTagDone);
    EXPECT_EQ(spa()->plucker().progress(), 11);
}

TEST_F(SpaToolsTest, SliceDroppedAwayFromTheEyesFliesBackAndItsPanelSliceReturns) {
    enterSpa();
    goToPage(3);
    press(worldOf(spa()->cucumbers().panelOf(kSliceOne)));
    EXPECT_EQ(spa()->selectedTool(), kSliceOne);
    EXPECT_FALSE(spa()->cucumbers().panelOf(kSliceOne)->isVisible());
    slide({320, 400});
    lift();
    EXPECT_EQ(spa()->selectedTool(), 0);
    // Touches are off while the slice flies home, so nothing else can be picked until it lands.
    EXPECT_FALSE(spa()->touchesOn());
    EXPECT_EQ(spa()->cucumbers().slice(kSliceOne)->getTag(), kTagReset);
    after(0.45);
    // The flight ends between 0.45 and 0.55 s after the lift; showing the panel slice earlier
    // would put two copies of it on screen.
    EXPECT_FALSE(spa()->cucumbers().panelOf(kSliceOne)->isVisible());
    after(0.1);
    EXPECT_TRUE(spa()->cucumbers().panelOf(kSliceOne)->isVisible());
    EXPECT_TRUE(spa()->touchesOn());
    EXPECT_GE(spa()->cucumbers().slice(kSliceOne)->getPositionX(), 9000) << "out of sight after its flight";
}

TEST_F(SpaToolsTest, SliceDoesNotSnapOntoAnOccupiedEye) {
    enterSpa();
    goToPage(3);
    // The slice snaps while the finger is still down: it is tagged, counted and exactly on the eye
    // before the lift.
    dragSlice(1, kLeftEyeTarget);
    EXPECT_EQ(spa()->cucumbers().slice(kSliceOne)->getTag(), kTagDone);
    EXPECT_EQ(spa()->cucumbers().slice(kSliceOne)->getPosition(), kLeftEyeTarget);
    EXPECT_EQ(spa()->cucumbers().placed(), 1);
    lift();
    dragSlice(2, kLeftEyeTarget);
    EXPECT_EQ(spa()->tray().tool(kSlicesTool).sprite->getTag(), kTagReset);
    // The refused slice must not raise the count, or the eyes would seem covered with one still
    // bare.
    EXPECT_EQ(spa()->cucumbers().placed(), 1);
    lift();
}

TEST_F(SpaToolsTest, TouchOnNothingThenMovingChangesNothing) {
    enterSpa();
    // Counted before the press, so a dot drawn by the press itself would show up as well as one
    // from the slide across the face.
    const size_t draws = canvas()->draws().size();
    press({600, 700});
    slide({300, 650});
    lift();
    EXPECT_EQ(spa()->selectedTool(), 0);
    EXPECT_EQ(canvas()->draws().size(), draws);
    EXPECT_EQ(spa()->face().mask()->getOpacity(), 255);
}

}  // namespace
