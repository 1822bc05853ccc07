// SDL2 window and GLES2 context, desktop or offscreen, and the frame around the director.
#include "engine/platform/platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "engine/render/gl.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/render_texture.h"

namespace sp {

namespace {
constexpr int kMouseTouchId = 0;
// Room left for the title bar and the task bar when the window is fitted to the screen.
constexpr float kScreenMargin = 0.92f;
}  // namespace

bool Platform::parseWindowSize(const std::string& text, Size& out) {
    int w = 0, h = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

Size Platform::fitWindow(Size wanted, Size available) {
    if (wanted.width <= 0 || wanted.height <= 0 || available.width <= 0 || available.height <= 0) return wanted;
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
    p->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(window.width), static_cast<int>(window.height), flags);
    if (!p->window_) {
        log("Platform: no window: %s", SDL_GetError());
        return nullptr;
    }
    p->context_ = SDL_GL_CreateContext(p->window_);
    if (!p->context_) {
        log("Platform: no GLES2 context: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(p->window_, static_cast<SDL_GLContext>(p->context_));
    if (!headless) SDL_GL_SetSwapInterval(1);
    p->renderer_ = std::make_unique<GlRenderer>();
    // A window's buffers swap, so its back buffer does not keep the last picture: the renderer
    // keeps it in a canvas of its own and presents only frames that changed it.
    if (!headless) p->renderer_->setScreenKeepsPixels(false);
    p->textures_ = std::make_unique<TextureCache>(*p->renderer_);
    return p;
}

Platform::~Platform() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
        textures_.reset();
        canvases_.reset();
        renderer_.reset();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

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

void Platform::attach(Engine& engine) {
    engine.setTextures(textures_.get());
    canvases_ = std::make_unique<GlCanvasBackend>(engine, *renderer_);
    engine.setCanvasBackend(canvases_.get());
    Director& director = engine.director();
    director.setFrameSizeInPixels(windowSize());
    auto previous = director.onSceneStop;
    director.onSceneStop = [this, previous](Scene* scene) {
        if (previous) previous(scene);
        // The old scene's sprites still hold their images now; they are gone after the frame.
        purgePending_ = true;
    };
}

// --- input and lifecycle ---

bool Platform::pollEvents(Director& director) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, director);
    return !quit_;
}

int Platform::touchIdForFinger(long long finger, bool release) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] != finger) continue;
        if (release) fingers_[i] = -1;
        return static_cast<int>(i) + 1;
    }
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
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        director.injectTouch(TouchPhase::Began, kMouseTouchId, director.pixelToDesign(Vec2(e.button.x, e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
        director.injectTouch(TouchPhase::Moved, kMouseTouchId, director.pixelToDesign(Vec2(e.motion.x, e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (!mouseDown_ || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = false;
        director.injectTouch(TouchPhase::Ended, kMouseTouchId, director.pixelToDesign(Vec2(e.button.x, e.button.y)));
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
        director.injectTouch(phase, id, director.pixelToDesign(px));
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
            if (pressed) overlay_ = !overlay_;
            break;
        default: break;
        }
        if (key != KeyCode::Unknown) director.injectKey(key, pressed);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: director.setFrameSizeInPixels(windowSize()); break;
        case SDL_WINDOWEVENT_EXPOSED: renderer_->presentAgain(); break;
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
        const SDL_Keycode codes[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_F3, SDLK_a};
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

// Minimising also takes the focus away: each change is reported once.
void Platform::enterBackground() {
    if (background_) return;
    background_ = true;
    if (onBackground) onBackground();
}

void Platform::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (onForeground) onForeground();
}

// --- frames ---

bool Platform::frame(Director& director, float dt) {
    if (!director.isAnimating()) return false;
    beginFrame(director.getWinSize());
    director.step(dt);
    director.render(*renderer_);
    endFrame();
    return true;
}

void Platform::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void Platform::beginFrame(Size design) {
    makeCurrent();
    const Size px = drawableSize();
    frameDesign_ = design;
    renderer_->beginFrame(static_cast<int>(px.width), static_cast<int>(px.height), design);
}

void Platform::endFrame() {
    // Part of the frame, so that drawing only what changed sees it: it shows the frame before.
    if (overlay_) overlayDrawer_.draw(*renderer_, renderer_->lastFrameStats(), frameDesign_);
    renderer_->endFrame();
    if (purgePending_) {
        purgePending_ = false;
        textures_->purgeUnused();
        returnFreedMemory();
    }
    if (!headless_) {
        if (renderer_->lastFrameChanged()) {
            SDL_GL_SwapWindow(window_);
        } else {
            waitOutUnchangedFrame();
        }
        lastFrameEndMs_ = SDL_GetTicks64();
    } else {
        // Nothing swaps, and so nothing throttles, a headless surface: the driver would queue frame
        // after frame with their buffers, growing without bound, and draw them all at the next
        // read-back. Waiting for each frame keeps one in flight, and frame times honest.
        glFlush();
        renderer_->waitForDrawing();
    }
}

void Platform::waitOutUnchangedFrame() {
#ifndef __EMSCRIPTEN__
    // Nothing was swapped, so nothing waited for the display: the frame waits out its sixtieth of a
    // second here, instead of the loop spinning. (The page's frames come from the browser.)
    constexpr Uint64 kFrameMs = 16;
    const Uint64 spent = SDL_GetTicks64() - lastFrameEndMs_;
    if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
#endif
}

Image Platform::readPixels() {
    const Size px = drawableSize();
    return renderer_->readPixels(0, 0, static_cast<int>(px.width), static_cast<int>(px.height));
}

void Platform::captureScreen(const std::string& directory, const std::string& fileName, PngWriteDone done) {
    Engine& engine = Engine::current();
    renderer_->captureNextFrame(joinPath(directory, fileName), engine.mainQueue(), std::move(done));
}

}  // namespace sp
