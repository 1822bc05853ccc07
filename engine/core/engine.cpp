// The engine context, and the canvases it hands out from its canvas backend.
#include "engine/core/engine.h"

#include "engine/core/log.h"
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

// Scenes end first, then the pool drains while this engine is still current, so destructors run by
// the drain can still reach its services.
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

namespace {
constexpr const char* kNoCanvasBackend =
    "No canvas backend: attach a renderer's, or set a fallback one "
    "(engine.setFallbackCanvasBackend(std::make_unique<sp::RecordingCanvasBackend>(engine)))";
}  // namespace

CanvasBackend* Engine::canvases() const { return canvasBackend_ ? canvasBackend_ : fallbackCanvases_.get(); }

std::unique_ptr<OffscreenCanvas> Engine::createCanvas(int width, int height) {
    CanvasBackend* backend = canvases();
    assert(backend && kNoCanvasBackend);
    if (!backend) {
        logOnce("canvas-backend-missing", "%s", kNoCanvasBackend);
        return nullptr;
    }
    return backend->createCanvas(width, height);
}

void Engine::captureScreen(const std::string& fileName, CanvasSaved done) {
    CanvasBackend* backend = canvases();
    assert(backend && kNoCanvasBackend);
    if (!backend) {
        logOnce("canvas-backend-missing", "%s", kNoCanvasBackend);
        mainQueue_.post([done = std::move(done), fileName] {
            if (done) done(false, fileName);
        });
        return;
    }
    backend->captureScreen(fileName, std::move(done));
}

}  // namespace sp
