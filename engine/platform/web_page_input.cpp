// Synthetic DOM events on Module.canvas; positions are turned from canvas pixels into the page's
// CSS pixels, the units a real mouse event carries.
#include "engine/platform/web_page_input.h"

#include <emscripten/emscripten.h>

namespace {
constexpr int kMouseDown = 0, kMouseMove = 1, kMouseUp = 2;
constexpr int kEscapeKeyCode = 27;
}  // namespace

// clang-format off
EM_JS(void, sp_web_mouse_event, (int kind, double x, double y, int held), {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    const type = ["mousedown", "mousemove", "mouseup"][kind];
    canvas.dispatchEvent(new MouseEvent(type, {
        bubbles: true, cancelable: true, view: window, button: 0, buttons: held ? 1 : 0,
        clientX: box.left + x * box.width / canvas.width,
        clientY: box.top + y * box.height / canvas.height,
    }));
});

EM_JS(void, sp_web_key_event, (int down, int keyCode), {
    const event = new KeyboardEvent(down ? "keydown" : "keyup",
                                    {bubbles: true, cancelable: true, key: "Escape", code: "Escape"});
    // keyCode cannot be given to the constructor, and SDL reads it.
    Object.defineProperty(event, "keyCode", {get: () => keyCode});
    Object.defineProperty(event, "which", {get: () => keyCode});
    window.dispatchEvent(event);
});
// clang-format on

namespace sp {

void WebPageInput::moveTo(Vec2 p, bool held) {
    if (p.x == pointer_.x && p.y == pointer_.y) return;
    pointer_ = p;
    sp_web_mouse_event(kMouseMove, p.x, p.y, held);
}

void WebPageInput::press(Vec2 p) {
    moveTo(p, false);
    sp_web_mouse_event(kMouseDown, p.x, p.y, 1);
}

void WebPageInput::drag(Vec2 p) { moveTo(p, true); }

void WebPageInput::release(Vec2 p) {
    moveTo(p, true);
    sp_web_mouse_event(kMouseUp, p.x, p.y, 0);
}

void WebPageInput::backKey() {
    sp_web_key_event(1, kEscapeKeyCode);
    sp_web_key_event(0, kEscapeKeyCode);
}

}  // namespace sp
