// Drives the spa like a player: from the level map into level 1, then picks, drags and lifts tools
// at design coordinates on the virtual clock, with the generated art in place.
//
//   class SpaBrushTest : public SpaTest {};
//   TEST_F(SpaBrushTest, Paints) {
//       enterSpa();
//       pick(1);                                   // touch down on tool 1's icon
//       brushFace(1);                              // strokes over the face, one frame per step
//       lift();
//       EXPECT_TRUE(spa()->isToolDone(1));
//   }
#pragma once

#include <vector>

#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "engine/render/recording_canvas.h"
#include "main/play_spa.h"
#include "tests/game/game_harness.h"

class SpaTest : public GameTest {
protected:
    // Boots, opens the level map and starts level 1; touches are accepted when it returns.
    void enterSpa();
    spa_View* spa() { return game().screen<spa_View>(); }
    // The spa's moves as the demo and the whole-game run play them.
    sp_main::SpaPlay play() { return sp_main::SpaPlay(player()); }
    const sp::RecordingCanvas* canvas();

    // The scene point a node is drawn at.
    static sp::Vec2 worldOf(const sp::Node* node) { return sp_main::Player::worldOf(node); }
    // Steps the tray with the arrows to page k, waiting out each slide.
    void goToPage(int k);

    // Touch down on the icon of tool n on the current page.
    void pick(int tool);
    // Horizontal strokes over the face for a mask brush whose dot lies `dot` from the finger.
    void brushFace(sp::Vec2 dot);
    // Back and forth with the work point `work` from the finger around `centre`, `moves` moves.
    void scrub(sp::Vec2 centre, sp::Vec2 work, int moves);

    // Plays each tool of the level to its end (in tray order), leaving the spa finished.
    void finishAllTools();
    // The same, but for tool `skipped`, which is left undone.
    void finishAllToolsBut(int skipped);
    void paintMask(int brush);
    void washMask(int shower);
    void removePimples();
    void dry(int drier);
    void pluckBrows();
    // Takes slice 1 or 2 from its panel and drags it towards `eye` (the finger stays down).
    void dragSlice(int slice, sp::Vec2 eye);
    void placeSlices();

    // Writes every touch since boot as a replay script (times at the middle of the frame before the
    // one that takes it), when SP_WRITE_SPA_SCRIPT names a file.
    void writeScriptIfAsked(double endTime);
};
