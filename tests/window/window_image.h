// What the X server shows in the window the current GL context draws to, read back through Xlib:
// the picture a player sees, as against the one the renderer holds.
#pragma once

#include "engine/render/image.h"

namespace sp::test {

// Rows from the top, opaque; empty when the window is no X window.
Image shownInCurrentGlWindow();

}  // namespace sp::test
