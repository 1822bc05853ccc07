// Screen capture seam.
#include "app/screen_capture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace sp_app {
namespace {
CaptureHandler& handler() {
    static CaptureHandler h;
    return h;
}
}  // namespace

void setScreenCapture(CaptureHandler h) { handler() = std::move(h); }

void captureScreen(const std::string& fileName, CaptureDone done) {
    if (handler()) {
        handler()(fileName, std::move(done));
        return;
    }
    sp::logOnce("capture-missing", "Screen capture: no renderer attached; %s not written", fileName.c_str());
    sp::Engine& engine = sp::Engine::current();
    const std::string path = engine.files() ? engine.files()->writablePath() + fileName : fileName;
    engine.mainQueue().post([done = std::move(done), path] {
        if (done) done(false, path);
    });
}

}  // namespace sp_app
