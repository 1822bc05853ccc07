// The page's own input, raised from code: DOM mouse and key events dispatched on the game's canvas
// exactly as a player's mouse and keyboard raise them, so they take SDL's way into Platform::pollEvents.
// The browser check replays its scripts through this.
//
//   sp::WebPageInput input;
//   input.press({130, 450});  input.release({130, 450});   // window coordinates, origin top left
//   input.backKey();                                          // Escape down and up
//   platform->pollEvents(director);                           // the director hears them now
#pragma once

#include "engine/core/geometry.h"

namespace sp {

class WebPageInput {
public:
    void press(Vec2 window);
    void drag(Vec2 window);
    void release(Vec2 window);
    void backKey();

private:
    // SDL takes a button's position from the mouse's last move, as the browser reports moves before
    // a click: a pointer that is elsewhere is moved first.
    void moveTo(Vec2 window, bool held);
    Vec2 pointer_{-1, -1};
};

}  // namespace sp
