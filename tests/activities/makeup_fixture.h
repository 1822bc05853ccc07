// Drives the makeup level like a child: from the level map into level 2, then bar buttons, sub-category
// buttons, taps and drags on the trays and the close button, at design coordinates on the virtual clock
// with the generated art in place (its sizes decide every reach).
//
//   class MakeupBlushTest : public MakeupTest {};
//   TEST_F(MakeupBlushTest, PutsItOn) {
//       enterMakeup();
//       openZoom(2);                    // the blush zoom; its tray glides in
//       tapItem(4);                     // drags the tray first when item 4 lies outside its window
//       EXPECT_EQ(Blush_count, 4);
//       closeZoom();
//   }
#pragma once

#include <string>
#include <vector>

#include "activities/makeup_tables.h"
#include "activities/makeup_up.h"
#include "main/play_makeup.h"
#include "tests/game/game_harness.h"

class MakeupTest : public GameTest {
protected:
    // Boots with level 2 unlocked (as the spa leaves it), opens the map, steps to card 2 and starts
    // the makeup; touches are accepted when it returns.
    void enterMakeup();
    // A new launch on a writable directory where level 2 is open, as the spa leaves it.
    void launchWithLevelTwoOpen();
    // From the running level map (on any card) into the makeup again.
    void enterFromMap();
    Makup_up* makeup() { return game().screen<Makup_up>(); }
    // The makeup's moves as the demo and the whole-game run play them.
    sp_main::MakeupPlay play() { return sp_main::MakeupPlay(player()); }

    // Taps a bar button and lets the tray glide in.
    void openZoom(int barButton);
    // Taps a sub-category button of the open popup and lets its tray glide in.
    void chooseSub(int button);
    void closeZoom();
    // The scene point of the centre of circle j (1 to 10) of the current tray.
    sp::Vec2 itemPoint(int j);
    bool itemInWindow(int j);
    // Drags the current tray sideways by `dx` in steps of 8 units, then waits a frame.
    void dragTray(float dx);
    // Taps circle j of the current tray, dragging the tray until the circle lies inside its window.
    void tapItem(int j);
    // One item tap in each of the nine categories, each through its zoom and sub-category button.
    void useEveryCategory();
    // The same but for candy lips, the last: the lips zoom stays open on the fruit lips.
    void useAllButCandyLips();

    // Writes every touch since the last boot as a replay script (times at the middle of the frame before
    // the one that takes it), when SP_WRITE_MAKEUP_SCRIPT names a file.
    void writeScriptIfAsked(double endTime);
};
