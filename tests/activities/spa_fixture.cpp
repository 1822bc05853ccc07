// The spa test driver.
#include "tests/activities/spa_fixture.h"

#include <cstdlib>
#include <functional>

using namespace sp_spa;

// Takes the game from boot through home and the level map into the spa, then hands the fixture's
// moves to the SpaPlay that play() makes for each call, so tests use the same moves as the demo.
// The script is cleared before boot, so it holds only this run's touches. enterSpa() must come
// first, as the other moves need the spa on screen.
void SpaTest::enterSpa() {
    clearScript();
    boot();
    reachHome();
    tapOn(home()->playButton);
    after(1.0 + 0.5 + 1.6);
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    tapOn(levelMap()->cards[Which_Level]);
    after(0.5 + 0.6);
    ASSERT_NE(spa(), nullptr);
}

void SpaTest::writeScriptIfAsked(double endTime) {
    const char* path = std::getenv("SP_WRITE_SPA_SCRIPT");
    if (!path || !*path) return;
    writeScript(path,
                "# The whole spa facial from boot: home, level map, all nine tools, Done, back on the map.\n"
                "# Written by SpaCompletionTest.AllNineToolsUnlockLevelTwoAndDoneLeadsBackToTheMap with\n"
                "# SP_WRITE_SPA_SCRIPT set; replayed by SpaReplayTest.\n",
                endTime);
}

// Null when the snapshot is not a recording canvas, so a test should assert on it before use.
const sp::RecordingCanvas* SpaTest::canvas() { return dynamic_cast<const sp::RecordingCanvas*>(spa()->face().snapshot()); }

// A failed assert leaves only this helper; the calling test runs on.
void SpaTest::goToPage(int k) { ASSERT_TRUE(play().goToPage(k)) << "the arrow did not turn the page"; }

void SpaTest::pick(int tool) { play().pick(tool); }

void SpaTest::brushFace(sp::Vec2 dot) { play().brushFace(dot); }

void SpaTest::scrub(sp::Vec2 centre, sp::Vec2 work, int moves) { play().scrub(centre, work, moves); }

void SpaTest::paintMask(int brush) { play().paintMask(brush); }

void SpaTest::washMask(int shower) { play().washMask(shower); }

void SpaTest::removePimples() { play().removePimples(); }

void SpaTest::dry(int drier) { play().dry(drier); }

void SpaTest::pluckBrows() { play().pluckBrows(); }

void SpaTest::dragSlice(int slice, sp::Vec2 eye) { play().dragSlice(slice, eye); }

void SpaTest::placeSlices() { play().placeSlices(); }

void SpaTest::finishAllTools() { play().finishAllTools(); }

void SpaTest::finishAllToolsBut(int skipped) {
    sp_main::SpaPlay p = play();
    // Only the tool's play is skipped. The pages still turn, so with 7 skipped page 3 is still
    // visited for the slices.
    auto unless = [skipped](int tool, const std::function<void()>& playTool) {
        if (tool != skipped) playTool();
    };
    unless(1, [&] { p.paintMask(1); });
    unless(2, [&] { p.washMask(2); });
    goToPage(1);
    unless(3, [&] { p.removePimples(); });
    unless(4, [&] { p.dry(4); });
    goToPage(2);
    unless(5, [&] { p.paintMask(5); });
    unless(6, [&] { p.washMask(6); });
    goToPage(3);
    unless(7, [&] { p.pluckBrows(); });
    unless(kSlicesTool, [&] {
        p.placeSlices();
        // Touches are off until 6 s after the clock opens; an arrow tap before that would be lost.
        after(6.2);  // the clock's run
    });
    goToPage(4);
    unless(9, [&] { p.dry(9); });
    for (int n = 1; n <= kToolCount; ++n) EXPECT_EQ(spa()->isToolDone(n), n != skipped) << "tool " << n;
}
