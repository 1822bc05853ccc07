// SDL2 window and GLES2 context, desktop or offscreen, and their input.
#include "engine/platform/platform.h"

#include <SDL2/SDL.h>
#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "engine/render/gl.h"

namespace sp {

namespace {
// Carries a session from SDL start-up to the last frame: create() builds the window, the GL
// context, then the renderer and the texture cache, and attach() hands the latter to an engine.
// Each turn of the loop, pollEvents() feeds SDL events through handleEvent() into the director,
// then frame() steps and draws it between beginFrame() and endFrame(). Positions travel in window
// coordinates and drawing in drawable pixels, which differ on high-DPI screens. A scene stop only
// sets purgePending_, and the next endFrame() acts on it.
constexpr int kMouseTouchId = 0;
// Room left for the title bar and the task bar when the window is fitted to the screen.
constexpr float kScreenMargin = 0.92f;
}  // namespace

bool Platform::parseWindowSize(const std::string& text, Size& out) {
    int w = 0, h = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "720x1280" converts two fields and passes, "720x1280px"
    // converts three and is refused, "720x" only one. `out` is untouched on failure.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

Size Platform::fitWindow(Size wanted, Size available) {
    if (wanted.width <= 0 || wanted.height <= 0 || available.width <= 0 || available.height <= 0) return wanted;
    // The 1.0 caps the scale, so a small window is not blown up. For 640x1136 in 1000x568 the
    // ratios are 1.56 and 0.5, so k is 0.5 and the result 320x568. Rounding down keeps it inside
    // the available area.
    const float k = std::min({1.0f, available.width / wanted.width, available.height / wanted.height});
    return Size(std::floor(wanted.width * k), std::floor(wanted.height * k));
}

std::unique_ptr<Platform> Platform::createDesktop(const std::string& title, Size windowSize) {
    return create(title, windowSize, false);
}

std::unique_ptr<Platform> Platform::createHeadless(Size size) {
    // Chosen before SDL starts: the offscreen driver gives a GLES2 context through Mesa's EGL
    // on llvmpipe, with no display and no GPU.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Headless runs read no window events, so SDL must not turn SIGTERM and SIGINT into quit events
    // that nobody sees: `timeout` and Ctrl-C have to end them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return create("headless", size, true);
}

std::unique_ptr<Platform> Platform::create(const std::string& title, Size size, bool headless) {
    mapLargeBlocksApart();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("Platform: SDL video did not start: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Platform> p(new Platform());
    p->headless_ = headless;
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // On X11 the context comes through EGL, which can keep a window's back buffer across swaps:
    // a frame then draws only what changed, straight into the window (GLX cannot say so).
    if (!headless) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Size window = size;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!headless) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            window = fitWindow(size, Size(usable.w * kScreenMargin, usable.h * kScreenMargin));
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    const auto makeWindow = [&] {
        p->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(window.width), static_cast<int>(window.height), flags);
        return p->window_ && p->createContext();
    };
    if (!makeWindow() && !headless) {
        // A display without EGL: GLX it is.
        log("Platform: no EGL window (%s): trying GLX", SDL_GetError());
        if (p->window_) SDL_DestroyWindow(p->window_);
        p->window_ = nullptr;
        SDL_GL_UnloadLibrary();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        makeWindow();
    }
    if (!p->window_) {
        log("Platform: no window: %s", SDL_GetError());
        return nullptr;
    }
    if (!p->context_) return nullptr;
    p->startRenderer();
    // A window whose back buffer is not kept across swaps holds no known picture after one: the
    // renderer keeps the picture in a canvas of its own and copies it over at each frame that
    // changed it.
    if (!headless) p->renderer().setScreenKeepsPixels(p->keepsBackBuffer_);
    return p;
}

bool Platform::askToKeepBackBuffer() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;  // not an EGL context
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
#endif
}

Platform::~Platform() {
    if (hasGlContext()) {
        makeCurrent();
        stopRenderer();
        destroyContext();
    } else {
        stopRenderer();
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Platform::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log("Platform: no GLES2 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Vsync only when the driver both takes the interval and reports it back.
    vsync_ = !headless_ && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    // Asked of each context; the surface, and so the answer, stays the window's.
    if (!headless_) keepsBackBuffer_ = askToKeepBackBuffer();
    return true;
}

void Platform::destroyContext() {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
}

void Platform::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void Platform::releaseCurrent() { SDL_GL_MakeCurrent(window_, nullptr); }

Size Platform::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size Platform::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Platform::resizeWindow(Size size) {
    SDL_SetWindowSize(window_, static_cast<int>(size.width), static_cast<int>(size.height));
}

void Platform::setWindowIcon(const Image& icon) {
    if (icon.empty() || headless_) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                                        32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log("Platform: the window icon could not be set: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

int Platform::refreshRate() const {
    constexpr int kUnknownRate = 60;
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0 || mode.refresh_rate <= 0) return kUnknownRate;
    return mode.refresh_rate;
}

void Platform::touch(Director& director, TouchPhase phase, int id, Vec2 windowPoint) {
    const Size design = director.getWinSize();
    const Letterbox box = windowBox(design);
    if (phase == TouchPhase::Began) {
        const std::optional<Vec2> p = box.toDesign(windowPoint, design);
        if (!p) return;
        if (id == kMouseTouchId) lastMouse_ = *p;
        director.injectTouch(phase, id, *p);
        return;
    }
    const Vec2 p = box.toDesignUnclipped(windowPoint, design);
    if (id == kMouseTouchId) lastMouse_ = p;
    director.injectTouch(phase, id, p);
}

// --- input and lifecycle ---

bool Platform::pollEvents(Director& director) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, director);
    // Nothing resets quit_, so after one quit event every later call returns false too. Events
    // queued behind the quit are still handled first.
    return !quit_;
}

// Maps SDL's finger ids to small touch ids from 1 up, as 0 is the mouse; -1 marks a free slot.
// Fingers 70 and 71 get ids 1 and 2; when 70 lifts, its slot is freed, and a new finger 72 takes
// id 1 while 71 keeps 2. Slots are not erased, since that would renumber fingers still down.
int Platform::touchIdForFinger(long long finger, bool release) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] != finger) continue;
        if (release) fingers_[i] = -1;
        return static_cast<int>(i) + 1;
    }
    // A release for a finger that holds no slot must not claim one; handleEvent() drops the event
    // on -1.
    if (release) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == -1) {
            fingers_[i] = finger;
            return static_cast<int>(i) + 1;
        }
    }
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size());
}

void Platform::handleEvent(const SDL_Event& e, Director& director) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const Vec2 at(e.button.x, e.button.y);
        // A press on a bar is no touch, and neither are its moves and its release.
        mouseDown_ = windowBox(director.getWinSize()).toDesign(at, director.getWinSize()).has_value();
        if (mouseDown_) touch(director, TouchPhase::Began, kMouseTouchId, at);
        break;
    }
    case SDL_MOUSEMOTION:
        if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
        touch(director, TouchPhase::Moved, kMouseTouchId, Vec2(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (!mouseDown_ || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = false;
        touch(director, TouchPhase::Ended, kMouseTouchId, Vec2(e.button.x, e.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool up = e.type == SDL_FINGERUP;
        const int id = touchIdForFinger(static_cast<long long>(e.tfinger.fingerId), up);
        if (id < 0) break;
        const Size w = windowSize();
        const Vec2 px(e.tfinger.x * w.width, e.tfinger.y * w.height);
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : up                      ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
        touch(director, phase, id, px);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool pressed = e.type == SDL_KEYDOWN;
        if (pressed && e.key.repeat) break;
        KeyCode key = KeyCode::Unknown;
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: key = KeyCode::Back; break;
        case SDLK_MENU: key = KeyCode::Menu; break;
        case SDLK_RETURN: key = KeyCode::Enter; break;
        case SDLK_SPACE: key = KeyCode::Space; break;
        case SDLK_F3:
            key = KeyCode::F3;
            if (pressed) setDebugOverlay(!debugOverlay());
            break;
        case SDLK_F4:
            if (pressed) loseGlContext();
            break;
        default: break;
        }
        if (key != KeyCode::Unknown) director.injectKey(key, pressed);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelTouches(director);
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: enterForeground(); break;
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            presentAgain();
            break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: enterBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
    default: break;
    }
}

void Platform::simulate(const OsEvent& os, Director& director) {
    using Kind = OsEvent::Kind;
    SDL_Event e{};
    const auto x = static_cast<Sint32>(os.window.x), y = static_cast<Sint32>(os.window.y);
    switch (os.kind) {
    case Kind::MouseDown:
    case Kind::MouseUp:
        e.type = os.kind == Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        break;
    case Kind::MouseMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
        e.type = os.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        const SDL_Keycode codes[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_F3, SDLK_a, SDLK_F4};
        e.key.keysym.sym = codes[static_cast<int>(os.key)];
        break;
    }
    case Kind::Minimized:
    case Kind::Restored:
    case Kind::FocusLost:
    case Kind::FocusGained: {
        e.type = SDL_WINDOWEVENT;
        const Uint8 events[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST,
                                SDL_WINDOWEVENT_FOCUS_GAINED};
        e.window.event = events[static_cast<int>(os.kind) - static_cast<int>(Kind::Minimized)];
        break;
    }
    case Kind::Quit: e.type = SDL_QUIT; break;
    }
    handleEvent(e, director);
}

// A finger or button held as the window loses the focus is never seen lifting: the scene hears the
// touch end then, and not a touch that stays down for good.
void Platform::cancelTouches(Director& director) {
    if (mouseDown_) director.injectTouch(TouchPhase::Cancelled, kMouseTouchId, lastMouse_);
    mouseDown_ = false;
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] != -1) director.injectTouch(TouchPhase::Cancelled, static_cast<int>(i) + 1, Vec2());
    fingers_.clear();
}

bool Platform::takeExposed() {
    const bool was = exposed_;
    exposed_ = false;
    return was;
}

// Minimising also takes the focus away: each change is reported once.
void Platform::enterBackground() {
    if (background_) return;
    // Set before the callback, so inBackground() already answers true inside it.
    background_ = true;
    if (onBackground) onBackground();
}

void Platform::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (onForeground) onForeground();
}

// --- frames ---

void Platform::present() {
    if (!headless_) {
        SDL_GL_SwapWindow(window_);
        return;
    }
    // Nothing swaps, and so nothing throttles, a headless surface: the driver would queue frame
    // after frame with their buffers, growing without bound, and draw them all at the next
    // read-back. Waiting for each frame keeps one in flight, and frame times honest.
    glFlush();
    renderer().waitForDrawing();
}

}  // namespace sp
