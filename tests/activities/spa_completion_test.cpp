// The cucumber clock, the finishing feedback, the unlock of level 2 and the Done button.
#include <map>

#include "app/settings_keys.h"
#include "engine/audio/recording_audio.h"
#include "tests/activities/spa_fixture.h"

using namespace sp_spa;

namespace {

// Plays the spa to its finishing points and checks what follows: the clock that runs once both
// slices lie on the eyes, the single unlock of level 2, the sounds, and the way back to the map
// through Done. Each test enters the spa itself. Timed checks hang on a mark t taken at the
// triggering event, and checks just before and just after a moment pin down when it happens. The
// audio log is read in order, so a record's neighbours tell what came after it.
class SpaCompletionTest : public SpaTest {};

TEST_F(SpaCompletionTest, ClockBlocksTouchesForSixSecondsAndReturnsTheSlices) {
    enterSpa();
    goToPage(3);
    // dragSlice() leaves the finger down, so the lift has to come before slice two can be pressed.
    dragSlice(1, kLeftEyeTarget);
    lift();
    press(worldOf(spa()->cucumbers().panelOf(kSliceTwo)));
    // Slice two starts at y 600 and climbs 4 units a move until the clock opens, so t below is at
    // most one move late. The bound on y ends the loop if the clock never opens, and the assert
    // then reports it.
    slide({kRightEyeTarget.x + 5, 600});
    while (spa()->cucumbers().clock()->getTag() != kTagClockShown && finger().y < kRightEyeTarget.y) moveTo(finger() + sp::Vec2(0, 4));
    const double t = game().time();
    ASSERT_EQ(spa()->cucumbers().clock()->getTag(), kTagClockShown);
    EXPECT_EQ(spa()->cucumbers().clock()->getPosition(), sp::Vec2(320, 568));
    EXPECT_FALSE(spa()->touchesOn());
    // The count is already back at 0 while the clock shows, not only when it closes.
    EXPECT_EQ(spa()->cucumbers().placed(), 0);
    lift();
    at(t + 0.25);
    EXPECT_FLOAT_EQ(spa()->cucumbers().clock()->getScaleX(), 1);
    at(t + 2.5);
    EXPECT_GT(spa()->cucumbers().smallClockHand()->getRotation(), 0);
    // Only the backdrop is dimmed: the clock itself is drawn solid over it.
    EXPECT_EQ(int{spa()->cucumbers().clock()->getDisplayedOpacity()}, 150);
    for (const sp::Sprite* part : {spa()->cucumbers().clockFacePart(), spa()->cucumbers().smallClockHand(), spa()->cucumbers().bigClockHand(), spa()->cucumbers().secondClockHand(), spa()->cucumbers().clockCentre()})
        EXPECT_EQ(int{part->getDisplayedOpacity()}, 255);
    // 5.45 and 5.55 bracket the closing at about 5.5 s. The tool counts as done only then, not
    // when the slices are placed.
    at(t + 5.45);
    EXPECT_EQ(spa()->cucumbers().clock()->getTag(), kTagClockShown);
    EXPECT_FALSE(spa()->isToolDone(kSlicesTool));
    at(t + 5.55);
    EXPECT_EQ(spa()->cucumbers().clock()->getTag(), kTagClockHidden);
    EXPECT_EQ(spa()->cucumbers().clock()->getScaleX(), 0);
    EXPECT_TRUE(spa()->isToolDone(kSlicesTool));
    // The small hand ends a twelfth of a turn on, the big hand after 720 / 360 = 2 turns and the
    // second hand after 7200 / 360 = 20.
    EXPECT_FLOAT_EQ(spa()->cucumbers().smallClockHand()->getRotation(), 30);
    EXPECT_NEAR(std::fmod(spa()->cucumbers().bigClockHand()->getRotation(), 360.0f), 0, 1e-3);
    EXPECT_FLOAT_EQ(spa()->cucumbers().bigClockHand()->getRotation(), 720) << "two full clockwise turns";
    EXPECT_FLOAT_EQ(spa()->cucumbers().secondClockHand()->getRotation(), 7200);

    // A tap while the clock ran was lost; touches return 6 s after it opened.
    at(t + 5.95);
    // Touches stay off for about half a second after the clock has closed.
    EXPECT_FALSE(spa()->touchesOn());
    at(t + 6.05);
    EXPECT_TRUE(spa()->touchesOn());
    at(t + 6.6);
    EXPECT_TRUE(spa()->cucumbers().panelOf(kSliceOne)->isVisible());
    EXPECT_TRUE(spa()->cucumbers().panelOf(kSliceTwo)->isVisible());
    EXPECT_EQ(spa()->cucumbers().leftEye(), kLeftEyeTarget);
    EXPECT_EQ(spa()->cucumbers().rightEye(), kRightEyeTarget);
    // The dragged slice is parked far off the screen while its panel is visible again.
    EXPECT_GE(spa()->cucumbers().slice(kSliceOne)->getPositionX(), 9000);
    EXPECT_EQ(spa()->tray().tool(kSlicesTool).sprite->getTag(), kTagReset);

    // The slices can be placed again and the clock runs again; tool 8 stays done.
    placeSlices();
    EXPECT_EQ(spa()->cucumbers().clock()->getTag(), kTagClockShown);
    EXPECT_TRUE(spa()->isToolDone(kSlicesTool));
}

TEST_F(SpaCompletionTest, AllNineToolsUnlockLevelTwoAndDoneLeadsBackToTheMap) {
    enterSpa();
    finishAllTools();
    for (int n = 1; n <= kToolCount; ++n) EXPECT_TRUE(spa()->isToolDone(n)) << "tool " << n;
    EXPECT_TRUE(game().store().getBool(sp_app::levelInfoKey(2)));
    EXPECT_TRUE(spa()->doneButton()->isVisible());
    EXPECT_EQ(spa()->fullCleanBurst()->restarts(), 1);
    EXPECT_EQ(soundCount("Full_Parical.mp3"), 1);
    // The drier finished last: its finishing feedback stops every effect right after the full sound.
    const auto& records = game().audio().records();
    auto full = std::find_if(records.begin(), records.end(),
                             [](const sp::AudioRecord& r) { return r.event.file == "Full_Parical.mp3"; });
    ASSERT_NE(full, records.end());
    // full + 1 is dereferenced next, so the full sound must not be the last record.
    ASSERT_NE(full + 1, records.end());
    EXPECT_EQ((full + 1)->event.op, sp::AudioOp::StopAllEffects);

    const double t = game().time();
    tapOn(spa()->doneButton());
    EXPECT_EQ(soundCount("tap button.mp3", t), 1);
    after(0.2);
    tapOn(spa()->doneButton());  // still pressed: ignored
    // Still the spa just before the one-second mark, so the second tap did not hurry the change;
    // the check on mapAt shows that it did not delay it either.
    at(t + 0.95);
    expectScreen("spa_View");
    const double mapAt = waitForScreen("Level_Map");
    EXPECT_NEAR(mapAt - t, 1.0, 0.05);
    after(0.6 + 1.5);
    EXPECT_EQ(Which_Level, 1);
    EXPECT_EQ(levelMap()->cards[2]->getOpacity(), 255);
    EXPECT_EQ(levelMap()->cards[2]->getChildrenCount(), 0u) << "no padlock";
    // Comes last so that the script holds every touch up to the map; it writes nothing unless the
    // environment variable is set.
    writeScriptIfAsked(game().time());
}

TEST_F(SpaCompletionTest, PluckerAsTheLastToolLetsTheFullSoundPlayOn) {
    enterSpa();
    finishAllToolsBut(7);
    ASSERT_FALSE(spa()->doneButton()->isVisible());
    // The helper ends on page 4, and the plucker is on page 3.
    goToPage(3);
    const double t = game().time();
    pluckBrows();
    ASSERT_TRUE(spa()->doneButton()->isVisible());
    const auto& records = game().audio().records();
    // As the last record, the full sound has no StopAllEffects after it, unlike when the drier
    // finishes last.
    EXPECT_EQ(records.back().event.file, "Full_Parical.mp3");
    EXPECT_EQ(soundCount("Full_Parical.mp3", t), 1);
}

TEST_F(SpaCompletionTest, UnlockIsWrittenOncePerVisit) {
    enterSpa();
    int writes = 0;
    const sp::ListenerId heard = game().store().addObserver([&](const sp::SettingsWrite& w) { writes += w.key == "Level_info_2"; });
    finishAllTools();
    ASSERT_TRUE(spa()->doneButton()->isVisible());
    // A tool finished again after completion, and the check run once more, write nothing more.
    goToPage(3);
    goToPage(4);
    const double again = game().time();
    dry(9);
    // Without this, one write could just mean that the drier never finished again.
    ASSERT_EQ(soundCount("success_particle_2.mp3", again), 1) << "the drier finished again";
    spa()->chack_View();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(soundCount("Full_Parical.mp3"), 1);
    // The observer holds a reference to the local writes, so it must go before the test returns.
    game().store().removeObserver(heard);
}

TEST_F(SpaCompletionTest, OneFinishingInEightPlaysNoPraise) {
    enterSpa();
    constexpr int kRounds = 8000;
    std::map<std::string, int> praise;
    for (int i = 0; i < kRounds; ++i) {
        // The log keeps growing, so each round scans only the records added since this size.
        const size_t before = game().audio().records().size();
        spa()->showToolParticle();
        const auto& records = game().audio().records();
        for (size_t k = before; k < records.size(); ++k) {
            const std::string& f = records[k].event.file;
            if (f.rfind("appritation_", 0) == 0) ++praise[f];
        }
    }
    int played = 0;
    for (const auto& [file, n] : praise) played += n;
    EXPECT_EQ(praise.size(), 7u);
    // Seven files and silence share the rounds equally: 1000 silent rounds of 8000 are expected,
    // give or take 100, and 1000 plays of each file, give or take 200.
    EXPECT_NEAR(kRounds - played, kRounds / 8, kRounds / 80);
    for (const auto& [file, n] : praise) EXPECT_NEAR(n, kRounds / 8, kRounds / 40) << file;
}

TEST_F(SpaCompletionTest, ThePraiseFollowsTheSeed) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        enterSpa();
        for (int i = 0; i < 20; ++i) spa()->showToolParticle();
        for (const sp::AudioRecord& r : game().audio().records())
            if (r.event.file.rfind("appritation_", 0) == 0) run.push_back(r.event.file);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Two empty lists would be equal too. With praise in seven of eight rounds, 20 rounds give
    // about 17.
    EXPECT_GT(runs[0].size(), 10u);
}

}  // namespace
