// The window (or the headless surface), the GL context, input and lifecycle events, the frame.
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
// Mouse = one touch (id 0); Escape, Backspace and the Android back key = KeyCode::Back; F3 shows the
// draw statistics. Minimising or losing focus reports background, restoring reports foreground.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/debug_overlay.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"

struct SDL_Window;
union SDL_Event;

namespace sp {

class Director;
class Engine;
class GlCanvasBackend;

constexpr Size kDefaultWindowSize{640, 1136};

class Platform {
public:
    static std::unique_ptr<Platform> createDesktop(const std::string& title, Size windowSize = kDefaultWindowSize);
    // Sets SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy for this process first.
    static std::unique_ptr<Platform> createHeadless(Size size = kDefaultWindowSize);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // "--window WxH" values: "720x1280" -> {720, 1280}; false for anything else.
    static bool parseWindowSize(const std::string& text, Size& out);
    // The largest size of the same shape as `wanted` that fits `available` (never larger than wanted).
    static Size fitWindow(Size wanted, Size available);

    bool isHeadless() const { return headless_; }
    Size windowSize() const;    // window coordinates: what mouse positions are given in
    Size drawableSize() const;  // pixels of the drawing surface

    // Installs the texture cache and the GL canvas backend in `engine`, tells the director the
    // window size and releases unused textures after each scene change (chained onto
    // Director::onSceneStop: set your own handler before attaching). Attaching another engine
    // replaces the first; an engine must not make canvases once its platform is gone.
    void attach(Engine& engine);

    // Translates pending window events into the director's touch and key input and into the
    // lifecycle callbacks. Returns false once the window was closed.
    bool pollEvents(Director& director);
    // What the window system can send, for tests and monkey runs: fed through the same
    // translation as real events.
    struct OsEvent {
        enum class Kind { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Minimized, Restored, FocusLost,
                          FocusGained, Quit };
        enum class Key { Escape, Backspace, AndroidBack, F3, Letter };
        Kind kind = Kind::Quit;
        Vec2 window;  // mouse position in window coordinates, origin top left
        Key key = Key::Letter;
    };
    void simulate(const OsEvent& event, Director& director);
    bool quitRequested() const { return quit_; }

    // One frame: beginFrame(), director.step(dt), director.render(), endFrame(). Nothing while the
    // director's loop is stopped; returns whether a frame was drawn.
    bool frame(Director& director, float dt);
    // Starts a frame of the drawable's pixels showing the design canvas `design` (exact fit).
    void beginFrame(Size design = kDefaultWindowSize);
    // Makes this platform's GL context the current one (beginFrame() does so too), for drawing by
    // other means on its surface, as a benchmark's yardstick does.
    void makeCurrent();
    // Draws the frame, serves captures, releases textures after a scene change, shows the overlay
    // and presents (headless frames are drawn before it returns and stay in the buffer for readPixels()).
    void endFrame();
    // The current contents of the drawing surface, rows top-down.
    Image readPixels();

    // Writes the next frame to `directory`/`fileName`; `done(ok, fullPath)` runs on the main thread.
    // Not reported to the writable directory's observer: files of the game go through the engine.
    void captureScreen(const std::string& directory, const std::string& fileName, PngWriteDone done);

    GlRenderer& renderer() { return *renderer_; }
    TextureCache& textures() { return *textures_; }
    void setDebugOverlay(bool on) { overlay_ = on; }
    bool debugOverlay() const { return overlay_; }
    bool inBackground() const { return background_; }

    std::function<void()> onBackground, onForeground;

private:
    Platform() = default;
    static std::unique_ptr<Platform> create(const std::string& title, Size size, bool headless);
    void handleEvent(const SDL_Event& event, Director& director);
    void enterBackground();
    void enterForeground();
    int touchIdForFinger(long long finger, bool release);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlCanvasBackend> canvases_;
    DebugOverlay overlayDrawer_;
    Size frameDesign_ = kDefaultWindowSize;
    bool purgePending_ = false;
    bool overlay_ = false;
    uint64_t lastFrameEndMs_ = 0;
    void waitOutUnchangedFrame();
    bool background_ = false;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::vector<long long> fingers_;  // SDL finger ids by touch id - 1
};

}  // namespace sp
