// The recording canvas, and the canvas backend of runs without a renderer.
#include "engine/render/recording_canvas.h"

#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/render/canvas_save.h"

namespace sp {

RecordingCanvas::RecordingCanvas(Engine& engine, int width, int height)
    : OffscreenCanvas(width, height), engine_(engine), node_(Node::create()) {
    // this-> is needed because the parameters hide the base's methods of the same name; the node
    // takes the size the base class holds, not the raw arguments.
    node_->setContentSize({static_cast<float>(this->width()), static_cast<float>(this->height())});
    node_->setAnchorPoint({0.5f, 0.5f});
}

// The colour is ignored as no pixels are kept. Earlier draws are forgotten, while the pass count
// and the saved names stay; it works inside or outside a pass.
void RecordingCanvas::clear(Color4B) {
    draws_.clear();
    ++clears_;
}

void RecordingCanvas::begin() {
    if (drawing_) log("Canvas: begin() while already drawing; the open pass goes on");
    drawing_ = true;
}

// Records one entry for the node itself and does not walk its children, so drawing a layer yields
// a single entry with the layer's position. A node that is not a Sprite keeps the default blend
// and an empty image name.
void RecordingCanvas::draw(Node* n) {
    if (!n) return;
    if (!drawing_) {
        log("Canvas: draw() outside begin()/end() draws nothing");
        return;
    }
    CanvasDraw d;
    d.position = n->getPosition();
    if (const auto* s = dynamic_cast<const Sprite*>(n)) {
        d.blend = s->getBlendFunc();
        d.image = s->getTextureFile();
    }
    draws_.push_back(std::move(d));
}

void RecordingCanvas::end() {
    // An end() without a begin() is ignored, so passes_ counts only passes that were opened and
    // closed.
    if (!drawing_) return;
    drawing_ = false;
    ++passes_;
}

void RecordingCanvas::saveToFile(const std::string& fileName, CanvasSaved done) {
    // The name is noted before any check, so saves() lists failed requests too.
    saves_.push_back(fileName);
    const std::string path = canvasFilePath(engine_, fileName);
    if (path.empty() || width() == 0 || height() == 0) {
        if (!path.empty()) log("PNG not saved: %s (the canvas is empty)", path.c_str());
        // With no usable path the failure is reported under the bare file name, so the callback
        // still has something to identify the save by.
        reportSaveFailed(engine_, path.empty() ? fileName : path, std::move(done));
        return;
    }
    // Image fills its bytes with zeros, which makes the written picture fully transparent.
    savePngNow(engine_, path, Image(width(), height()), std::move(done));
}

std::unique_ptr<OffscreenCanvas> RecordingCanvasBackend::createCanvas(int width, int height) {
    logOnce("canvas-recording", "Canvas: no renderer attached; offscreen canvases are recorded, not drawn");
    return std::make_unique<RecordingCanvas>(engine_, width, height);
}

// Nothing is written, yet the failure is still passed on with the callback, so a caller waiting
// for the capture gets an answer. The log line appears once, the report each time.
void RecordingCanvasBackend::captureScreen(const std::string& fileName, CanvasSaved done) {
    logOnce("capture-missing", "Screen capture: no renderer attached; %s not written", fileName.c_str());
    const std::string path = canvasFilePath(engine_, fileName);
    reportSaveFailed(engine_, path.empty() ? fileName : path, std::move(done));
}

}  // namespace sp
