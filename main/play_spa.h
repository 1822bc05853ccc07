// The spa played like a child: every tool on every tray page to its end, then Done.
//
//   sp_main::SpaPlay spa(player);          // the spa scene is running
//   spa.paintMask(1);  spa.washMask(2);    // one tool at a time, or
//   spa.finishAllTools();                  // all nine in tray order
//   spa.leave();                           // Done, back on the level map
#pragma once

#include "activities/spa_view.h"
#include "main/player.h"

namespace sp_main {

class SpaPlay {
public:
    explicit SpaPlay(Player& player) : p_(player) {}
    spa_View* spa() { return p_.game().screen<spa_View>(); }

    // Steps the tray with the arrows to page k, waiting out each slide; false when an arrow fails.
    bool goToPage(int k);
    // Touch down on the icon of tool n on the current page.
    void pick(int tool);
    // Horizontal strokes over the face for a mask brush whose dot lies `dot` from the finger.
    void brushFace(sp::Vec2 dot, const std::function<void(int row)>& afterRow = {});
    // Back and forth with the work point `work` from the finger around `centre`, `moves` moves.
    void scrub(sp::Vec2 centre, sp::Vec2 work, int moves);

    void paintMask(int brush, const std::function<void(int row)>& afterRow = {});
    void washMask(int shower);
    void removePimples();
    void dry(int drier);
    void pluckBrows();
    // Takes slice 1 or 2 from its panel and drags it towards `eye` (the finger stays down).
    void dragSlice(int slice, sp::Vec2 eye);
    void placeSlices();

    // Plays each tool to its end, in tray order; `shot` names the moments worth a picture.
    bool finishAllTools();
    // Taps Done and waits for the level map.
    bool leave();

private:
    // Where a point of the spa's layer lies on the screen, through the scene's banner shrink.
    sp::Vec2 onScreen(sp::Vec2 scenePoint);

    Player& p_;
};

}  // namespace sp_main
