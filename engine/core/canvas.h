// The canvas interfaces of the engine: an offscreen canvas, and the backend that makes canvases and
// screen captures. The render area implements both (GL, and recorded where no renderer draws); the
// core holds them only, so it never includes render. Usage: engine/render/offscreen_canvas.h.
//
//   engine.setFallbackCanvasBackend(std::make_unique<sp::RecordingCanvasBackend>(engine));  // wiring
//   engine.setCanvasBackend(&glCanvases);      // the platform, once it has a renderer
//   auto canvas = engine.createCanvas(640, 1136);   // from the attached backend, else the fallback
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/render_types.h"

namespace sp {

struct Image;  // engine/render/image.h
class Sprite;

// (succeeded, full path of the file in the writable directory)
using CanvasSaved = std::function<void(bool succeeded, const std::string& fullPath)>;

class OffscreenCanvas {
public:
    virtual ~OffscreenCanvas() = default;
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The node that shows the picture (anchor at its centre); owned by the graph once added, and
    // kept alive by the canvas until then.
    virtual Node* node() = 0;
    // Fills the picture (straight alpha colour), inside or outside begin()/end().
    virtual void clear(Color4B color = {0, 0, 0, 0}) = 0;
    virtual void begin() = 0;
    // Draws `n` and its children with `n`'s own transform; only between begin() and end().
    virtual void draw(Node* n) = 0;
    // Moves `dot` to `at`, gives it the blend pair and draws it: one dot of a brush stroke.
    void drawDot(Sprite* dot, Vec2 at, BlendFunc blend);
    // What was drawn since begin() is in the picture when end() returns.
    virtual void end() = 0;
    // The pixels (premultiplied alpha, rows top-down); empty when the canvas keeps none.
    virtual Image readPixels() = 0;
    // Writes the picture as `fileName` (a plain name, no folders) in the writable directory.
    virtual void saveToFile(const std::string& fileName, CanvasSaved done) = 0;

protected:
    OffscreenCanvas(int width, int height) : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

private:
    int width_, height_;
};

// What the platform attaches to the engine when it has a renderer (Engine::setCanvasBackend), and
// what the wiring gives it for runs without one (Engine::setFallbackCanvasBackend).
class CanvasBackend {
public:
    virtual ~CanvasBackend() = default;
    virtual std::unique_ptr<OffscreenCanvas> createCanvas(int width, int height) = 0;
    // Writes the next drawn frame as `fileName` in the writable directory; the result as for saves.
    virtual void captureScreen(const std::string& fileName, CanvasSaved done) = 0;
};

}  // namespace sp
