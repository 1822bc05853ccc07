// The makeup level played like a child: each zoom opened from the bar, sub-categories chosen,
// items tapped on the trays (dragging a tray first when the item lies outside its window), Done.
//
//   sp_main::MakeupPlay makeup(player);       // the makeup scene is running
//   makeup.openZoom(2);  makeup.tapItem(4);  makeup.closeZoom();
//   makeup.useEveryCategory();                // one item in each of the nine categories
//   makeup.leave();                           // Done, back on the level map
#pragma once

#include "activities/makeup_up.h"
#include "main/player.h"

namespace sp_main {

class MakeupPlay {
public:
    explicit MakeupPlay(Player& player) : p_(player) {}
    Makup_up* makeup() { return p_.game().screen<Makup_up>(); }

    // Taps a bar button and lets the tray glide in.
    void openZoom(int barButton);
    // Taps a sub-category button of the open popup and lets its tray glide in.
    void chooseSub(int button);
    void closeZoom();
    // The scene point of the centre of circle j (1 to 10) of the current tray.
    sp::Vec2 itemPoint(int j);
    bool itemInWindow(int j);
    // Drags the current tray sideways by `dx`, in steps of 8 units.
    void dragTray(float dx);
    // Taps circle j of the current tray, dragging the tray until the circle lies inside its window;
    // false when it stays out of reach.
    bool tapItem(int j);
    // One item tap in each of the nine categories, each through its zoom and sub-category button;
    // a shot of each zoom mode open.
    bool useEveryCategory();
    bool leave();

private:
    Player& p_;
};

}  // namespace sp_main
