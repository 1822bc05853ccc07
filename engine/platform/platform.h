// The SDL2 backend of the GL surface (gl_surface.h): a window or an offscreen surface, its GLES2
// context, input and lifecycle events.
//
//   auto platform = sp::Platform::createDesktop("Sugarplum", {640, 1136});  // scaled to fit the screen
//   auto headless = sp::Platform::createHeadless({640, 1136});              // offscreen, llvmpipe
//   platform->onBackground = [&] { app.applicationDidEnterBackground(); };
//   platform->onForeground = [&] { app.applicationWillEnterForeground(); };
//   platform->attach(engine);             // textures, canvases, window size, texture purge after scene changes
//   while (platform->pollEvents(engine.director()))        // false once the window is closed
//       platform->frame(engine.director(), 1.0f / 60);     // begin, step, render, end, swap
//   platform->captureScreen(dir, "shot.png", done);   // the next frame, as a PNG anywhere (script shots;
//                                                     // the game captures through Engine::captureScreen)
//
// Headless frames are drawn before endFrame() returns and stay in the buffer for readPixels().
//
// Mouse = one touch (id 0); Escape, Backspace and the Android back key = KeyCode::Back; F3 shows the
// draw statistics; F4 destroys the GL context and makes a new one, as a device's pause does.
// Minimising or losing focus reports background, restoring reports foreground.
// The design canvas keeps its shape in any window: it is letterboxed (letterbox.h, drawn by
// GlSurface) with bars in setLetterboxColour()'s colour, input is mapped through the same
// rectangle, a touch that starts on a bar is dropped. The director's frame size is the picture's as
// the window opened, and stays so when the window is resized: the game's pixels (a banner's height,
// the banner shrink) keep their meaning while the picture is scaled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/core/geometry.h"
#include "engine/platform/gl_surface.h"
#include "engine/render/image.h"

struct SDL_Window;
union SDL_Event;

namespace sp {

class Director;

class Platform final : public GlSurface {
public:
    static std::unique_ptr<Platform> createDesktop(const std::string& title, Size windowSize = kDefaultWindowSize);
    // Sets SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy for this process first.
    static std::unique_ptr<Platform> createHeadless(Size size = kDefaultWindowSize);
    ~Platform() override;

    // "--window WxH" values: "720x1280" -> {720, 1280}; false for anything else.
    static bool parseWindowSize(const std::string& text, Size& out);
    // The largest size of the same shape as `wanted` that fits `available` (never larger than wanted).
    static Size fitWindow(Size wanted, Size available);

    bool isHeadless() const { return headless_; }
    Size windowSize() const override;    // window coordinates: what mouse positions are given in
    Size drawableSize() const override;  // pixels of the drawing surface
    // Asks the window system for a new window size (what a user's drag does); the change arrives
    // as a window event at a later pollEvents().
    void resizeWindow(Size size);
    // The picture the window system shows for the window (title bar, task switcher).
    void setWindowIcon(const Image& icon);
    // The display's refresh rate in Hz (60 when the system does not say).
    int refreshRate() const;
    // Whether presenting a frame waits for the display (vsync); without it the caller paces frames.
    bool hasVsync() const { return vsync_; }

    // Translates pending window events into the director's touch and key input and into the
    // lifecycle callbacks. Returns false once the window was closed.
    bool pollEvents(Director& director);
    // What the window system can send, for tests and monkey runs: fed through the same
    // translation as real events.
    struct OsEvent {
        enum class Kind { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Minimized, Restored, FocusLost,
                          FocusGained, Quit };
        enum class Key { Escape, Backspace, AndroidBack, F3, Letter, F4 };
        Kind kind = Kind::Quit;
        Vec2 window;  // mouse position in window coordinates, origin top left
        Key key = Key::Letter;
    };
    void simulate(const OsEvent& event, Director& director);
    bool quitRequested() const { return quit_; }
    bool inBackground() const { return background_; }
    // Whether the window system asked for the picture again since the last call (the window was
    // uncovered): what is drawn in the background, where frames are not.
    bool takeExposed();

    std::function<void()> onBackground, onForeground;

    // Makes this platform's GL context the current one (beginFrame() does so too), for drawing by
    // other means on its surface, as a benchmark's yardstick does.
    void makeCurrent() override;
    // Leaves the context current on no thread, so that another one may make it current (a test's
    // drawing on a thread of its own).
    void releaseCurrent();

private:
    Platform() = default;
    static std::unique_ptr<Platform> create(const std::string& title, Size size, bool headless);
    void present() override;
    bool presentsEveryFrame() const override { return headless_; }
    bool createContext() override;
    void destroyContext() override;
    // Asks EGL to keep the window's back buffer across swaps; whether it will.
    static bool askToKeepBackBuffer();
    void handleEvent(const SDL_Event& event, Director& director);
    void enterBackground();
    void enterForeground();
    int touchIdForFinger(long long finger, bool release);
    // A touch at a window point: started only on the picture, moved or ended anywhere.
    void touch(Director& director, TouchPhase phase, int id, Vec2 windowPoint);
    void cancelTouches(Director& director);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool background_ = false;
    bool quit_ = false;
    bool mouseDown_ = false;
    bool vsync_ = false;
    bool keepsBackBuffer_ = false;  // the window's picture stays in its back buffer after a swap
    bool exposed_ = false;
    Vec2 lastMouse_;
    std::vector<long long> fingers_;  // SDL finger ids by touch id - 1
};

}  // namespace sp
