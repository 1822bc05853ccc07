// GPU canvases and screen captures, saved through the renderer's PNG writer.
#include "engine/render/gl_canvas.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/canvas_save.h"

namespace sp {

// Forwards canvas drawing to a render texture and turns canvases and screens into PNG files. Both
// kinds of save resolve the path first, so a refused name is reported before any pixels are read
// or a capture is queued. A canvas is read on the spot, while a screen capture waits until
// endFrame() hands over the picture.
GlCanvas::GlCanvas(Engine& engine, GlRenderer& renderer, int width, int height)
    : OffscreenCanvas(width, height),
      engine_(engine),
      renderer_(renderer),
      texture_(RenderTexture::create(renderer, width, height)) {}

void GlCanvas::clear(Color4B color) { texture_->clear(color); }
void GlCanvas::begin() { texture_->begin(); }
void GlCanvas::draw(Node* n) { texture_->drawNode(n); }
void GlCanvas::end() { texture_->end(); }
Image GlCanvas::readPixels() { return texture_->readPixels(); }

void GlCanvas::saveToFile(const std::string& fileName, CanvasSaved done) {
    const std::string path = canvasFilePath(engine_, fileName);
    if (path.empty()) {
        reportSaveFailed(engine_, fileName, std::move(done));
        return;
    }
    Image pixels = readPixels();
    if (pixels.empty()) {
        log("PNG not saved: %s (the canvas has no pixels)", path.c_str());
        reportSaveFailed(engine_, path, std::move(done));
        return;
    }
    savePngInBackground(engine_, renderer_.pngWriter(), path, std::move(pixels), PngAlpha::Premultiplied,
                        std::move(done));
}

std::unique_ptr<OffscreenCanvas> GlCanvasBackend::createCanvas(int width, int height) {
    return std::make_unique<GlCanvas>(engine_, renderer_, width, height);
}

void GlCanvasBackend::captureScreen(const std::string& fileName, CanvasSaved done) {
    std::string path = canvasFilePath(engine_, fileName);
    if (path.empty()) {
        reportSaveFailed(engine_, fileName, std::move(done));
        return;
    }
    // The callback runs at a later endFrame(), so it holds the engine and the writer by address
    // and not `this`: the backend need not live that long.
    Engine* engine = &engine_;
    PngWriteQueue* writer = &renderer_.pngWriter();
    renderer_.captureNextFrame([engine, writer, path = std::move(path), done = std::move(done)](Image shot) mutable {
        // endFrame() has set every alpha byte to 255, so the colours count as straight.
        savePngInBackground(*engine, *writer, std::move(path), std::move(shot), PngAlpha::Straight, std::move(done));
    });
}

}  // namespace sp
