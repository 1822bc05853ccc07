/*
 * Copies the current GL window's pixels from the X server into an RGBA image: SDL gives the X
 * display and window, Xlib fetches the picture, and a loop unpacks it.
 */
#include "tests/window/window_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sp::test {

Image shownInCurrentGlWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    // The swaps went out on this connection: once the server has them all, it shows the last one.
    XSync(display, False);
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, info.info.x11.window, &a)) return {};
    // The window must be mapped and wholly on the screen, or the server answers BadMatch.
    XImage* shown = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!shown) return {};
    Image img(a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(shown, x, y);
            uint8_t* out = img.at(x, y);
            // With a red mask of 0xff0000, pixel 0x123456 masks to 0x120000, and shifting by the
            // mask's 16 trailing zeros leaves 0x12.
            out[0] = static_cast<uint8_t>((p & shown->red_mask) >> __builtin_ctzl(shown->red_mask));
            out[1] = static_cast<uint8_t>((p & shown->green_mask) >> __builtin_ctzl(shown->green_mask));
            out[2] = static_cast<uint8_t>((p & shown->blue_mask) >> __builtin_ctzl(shown->blue_mask));
            out[3] = 255;
        }
    XDestroyImage(shown);
    return img;
}

}  // namespace sp::test
