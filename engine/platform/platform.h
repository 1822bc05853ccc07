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
// draw statistics; F4 destroys the GL context and makes a new one, as a device's pause does. Minimising or losing focus reports background, restoring reports foreground.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/gl_surface.h"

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
    Size windowSize() const override;
    Size drawableSize() const override;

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

    std::function<void()> onBackground, onForeground;

private:
    Platform() = default;
    static std::unique_ptr<Platform> create(const std::string& title, Size size, bool headless);
    void makeCurrent() override;
    void present() override;
    bool createContext() override;
    void destroyContext() override;
    void handleEvent(const SDL_Event& event, Director& director);
    void enterBackground();
    void enterForeground();
    int touchIdForFinger(long long finger, bool release);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool background_ = false;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::vector<long long> fingers_;  // SDL finger ids by touch id - 1
};

}  // namespace sp
