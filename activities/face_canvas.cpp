// The canvas factory seam and the recording canvas.
#include "activities/face_canvas.h"

#include "engine/core/log.h"
#include "engine/core/sprite.h"

namespace sp_spa {

// Chooses the canvas behind the face snapshot and supplies one that records draws without making
// pixels. createFaceCanvas asks the installed factory first and falls back to the recorder, which
// accepts draws only between begin and end.
RecordingFaceCanvas::RecordingFaceCanvas(int width, int height) : node_(sp::Node::create()) {
    node_->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    node_->setAnchorPoint({0.5f, 0.5f});
}

void RecordingFaceCanvas::clear() {
    draws_.clear();
    ++clears_;
}

void RecordingFaceCanvas::begin() {
    if (drawing_) sp::log("Face canvas: begin() while already drawing; the open pass goes on");
    drawing_ = true;
}

void RecordingFaceCanvas::draw(sp::Node* n) {
    // A null node, or a draw outside an open pass, leaves the record unchanged.
    if (!n || !drawing_) return;
    CanvasDraw d;
    d.position = n->getPosition();
    if (const auto* s = dynamic_cast<const sp::Sprite*>(n)) {
        d.blend = s->getBlendFunc();
        d.image = s->getTextureFile();
    }
    draws_.push_back(std::move(d));
}

void RecordingFaceCanvas::end() {
    if (!drawing_) return;
    drawing_ = false;
    ++passes_;
}

namespace {
// A function-local static is built on first use, so a factory can be set even during another
// file's static initialization.
FaceCanvasFactory& factory() {
    static FaceCanvasFactory f;
    return f;
}
}  // namespace

void setFaceCanvasFactory(FaceCanvasFactory f) { factory() = std::move(f); }

std::unique_ptr<FaceCanvas> createFaceCanvas(int width, int height) {
    // An empty factory and one that returns null both lead to the recording canvas, so callers
    // need no null check.
    if (factory()) {
        if (std::unique_ptr<FaceCanvas> c = factory()(width, height)) return c;
    }
    sp::logOnce("face-canvas-recording", "Spa: no render textures attached; the face snapshot is recorded, not drawn");
    return std::make_unique<RecordingFaceCanvas>(width, height);
}

}  // namespace sp_spa
