// The engine context, and the canvases it hands out with or without a renderer.
#include "engine/core/engine.h"

#include "engine/core/log.h"
#include "engine/render/canvas_save.h"
#include "engine/render/recording_canvas.h"
#include "engine/storage/settings_store.h"

namespace sp {

Engine* Engine::current_ = nullptr;

Engine::Engine() : virtualClock_(std::make_unique<VirtualClock>()), clock_(virtualClock_.get()) {
    previous_ = current_;
    current_ = this;
    director_ = std::make_unique<Director>(*this);
    // The game runs on the thread that makes its engine; lines other threads log reach the log's
    // sinks through this thread's frames.
    setLogMainThread();
}

Engine::~Engine() {
    director_->end();
    director_.reset();
    ReleasePool::instance().drain();
    current_ = previous_;
}

void Engine::serviceFrame(double now) {
    if (store_) store_->retryKept(now);
}

void Engine::enteringBackground() {
    if (store_) store_->landKept();
}

std::unique_ptr<OffscreenCanvas> Engine::createCanvas(int width, int height) {
    if (canvasBackend_) return canvasBackend_->createCanvas(width, height);
    logOnce("canvas-recording", "Canvas: no renderer attached; offscreen canvases are recorded, not drawn");
    return std::make_unique<RecordingCanvas>(*this, width, height);
}

void Engine::captureScreen(const std::string& fileName, CanvasSaved done) {
    if (canvasBackend_) {
        canvasBackend_->captureScreen(fileName, std::move(done));
        return;
    }
    logOnce("capture-missing", "Screen capture: no renderer attached; %s not written", fileName.c_str());
    const std::string path = canvasFilePath(*this, fileName);
    reportSaveFailed(*this, path.empty() ? fileName : path, std::move(done));
}

}  // namespace sp
