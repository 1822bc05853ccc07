// A GLES2 drawing surface with the engine's renderer and texture cache over it: what a session draws
// through, whoever makes the context. Platform (platform.h) makes it with SDL2, for a window or an
// offscreen surface; a device build makes it with EGL over its window.
//
//   sp::GlSurface& surface = *platform;          // or a device's own backend
//   surface.attach(engine);                      // textures, canvases, window size, purge after scene changes
//   surface.beginFrame(director.getWinSize());   // the frame's target: the drawable showing the design
//   director.step(dt);  director.render(surface.renderer());
//   surface.endFrame();                          // draws, serves captures, presents
//   surface.releaseGlContext();                  // the app is paused: the context goes
//   surface.restoreGlContext();                  // resumed: a new one, everything in it made again
//
// A backend gives the context: it makes it current, presents a frame, and makes and destroys it; it
// calls startRenderer() once its first context is current and stopRenderer() before the last goes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/platform/letterbox.h"
#include "engine/render/debug_overlay.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"

namespace sp {

class Director;
class Engine;
class GlCanvasBackend;

// The design canvas's size: the window's and the offscreen surface's unless told otherwise.
constexpr Size kDefaultWindowSize{640, 1136};

class GlSurface {
public:
    virtual ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    virtual Size windowSize() const = 0;    // what touch positions are given in
    virtual Size drawableSize() const = 0;  // pixels of the drawing surface
    // Where the canvas of `design` lies in the window (window units) and in the drawable (pixels):
    // the whole of either when it has the design's shape, else letterboxed (letterbox.h).
    Letterbox windowBox(Size design) const { return Letterbox::fit(windowSize(), design); }
    Letterbox drawableBox(Size design) const { return Letterbox::fit(drawableSize(), design); }
    // The colour of the bars beside a letterboxed canvas.
    void setLetterboxColour(Color4B colour) { barColour_ = colour; }

    // Installs the texture cache and the GL canvas backend in `engine`, tells the director the
    // picture's size in the window (windowBox(): the window's without bars) and releases unused textures after each scene change (chained onto
    // Director::onSceneStop: set your own handler before attaching). Attaching another engine
    // replaces the first; an engine must not make canvases once its surface is gone.
    void attach(Engine& engine);

    // One frame: beginFrame(), director.step(dt), director.render(), endFrame(). Nothing while the
    // director's loop is stopped; returns whether a frame was drawn.
    bool frame(Director& director, float dt);
    // Starts a frame showing the design canvas `design` in the drawable's letterbox rectangle; where
    // that leaves bars, they are cleared in the letterbox colour before the frame is presented.
    void beginFrame(Size design = kDefaultWindowSize);
    // Draws the frame (only what changed, see GlRenderer::setDamageDrawing), serves captures,
    // releases textures after a scene change, shows the overlay and presents. A surface whose
    // buffers swap presents only frames that changed the picture.
    void endFrame();
    // The next frame is presented even if it changes nothing (the window system lost the picture).
    void presentAgain();
    // The current contents of the whole drawing surface (bars included), rows top-down.
    Image readPixels();
    // Writes the next frame to `directory`/`fileName`; `done(ok, fullPath)` runs on the main thread.
    // Not reported to the writable directory's observer: files of the game go through the engine.
    void captureScreen(const std::string& directory, const std::string& fileName, PngWriteDone done);

    // --- the GL context lost, as a device loses it when the app is paused ---
    // Keeps what the render textures show in memory, then destroys the context with every texture,
    // buffer and framebuffer in it. Draw no frame until restoreGlContext().
    void releaseGlContext();
    // A new context: shaders rebuilt, textures and atlas pages read again from their files, render
    // textures filled from their copies. False (logged) when no context can be made.
    bool restoreGlContext();
    // Both at once (--lose-gl-context-at, F4 in the window).
    bool loseGlContext();
    bool hasGlContext() const { return hasContext_; }

    GlRenderer& renderer() { return *renderer_; }
    TextureCache& textures() { return *textures_; }
    void setDebugOverlay(bool on) { overlay_ = on; }
    bool debugOverlay() const { return overlay_; }

protected:
    GlSurface();
    // The backend's context.
    virtual void makeCurrent() = 0;
    virtual void present() = 0;
    // Whether present() runs after every frame, changed or not: a surface that nothing swaps waits
    // there for the frame's drawing, which keeps one frame in flight.
    virtual bool presentsEveryFrame() const { return false; }
    virtual bool createContext() = 0;  // made and current; false (logged) when none can be made
    virtual void destroyContext() = 0;
    // Once the first context is current: the renderer and the texture cache over it.
    void startRenderer();
    // Before the last context goes, with it current.
    void stopRenderer();

private:
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlCanvasBackend> canvases_;
    DebugOverlay overlayDrawer_;
    // Clears the bars beside a letterboxed picture, leaving the picture.
    void clearBars();
    Size frameDesign_ = kDefaultWindowSize;
    Size lastDrawable_;
    Color4B barColour_{0, 0, 0, 255};
    bool purgePending_ = false;
    bool overlay_ = false;
    bool hasContext_ = false;
};

}  // namespace sp
