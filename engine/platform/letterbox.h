// The design canvas shown whole in a window of another shape: the largest area of the canvas's shape
// that fits, centred, with bars beside it or above and below it. Input goes through the same
// rectangle, and a touch that starts on a bar touches nothing.
//
//   sp::Letterbox box = sp::Letterbox::fit({1000, 1136}, {640, 1136});   // x 180, y 0, 640 x 1136
//   std::optional<sp::Vec2> p = box.toDesign({500, 100}, {640, 1136});    // {320, 1036}; nullopt on a bar
//   glViewport(box.x, windowHeight - box.y - box.height, box.width, box.height);   // GL: origin bottom left
//
// Every unit is the window's (or the drawable's pixels, for the GL); positions have their origin at
// the top left, design points at the bottom left. Sides are whole units, the picture is centred.
#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace sp {

struct Letterbox {
    int x = 0, y = 0;           // the picture's top-left corner in the window
    int width = 0, height = 0;  // its size

    static Letterbox fit(Size window, Size design);
    // The design point under a window point, or nullopt when the point is on a bar (or off the window).
    std::optional<Vec2> toDesign(Vec2 windowPoint, Size design) const;
    // The design point under a window point, off the picture's edges too (a drag that left it).
    Vec2 toDesignUnclipped(Vec2 windowPoint, Size design) const;
    bool fills(Size window) const { return x == 0 && y == 0 && width == int(window.width) && height == int(window.height); }
};

}  // namespace sp
