// Screen capture seam.
#include "app/screen_capture.h"

#include "app/file_events.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace sp_app {
namespace {
// Sends each capture request to one handler shared by the whole process. The caller's completion
// is wrapped first, so the file is reported before the caller hears of it. With no handler set,
// the same wrapper is posted to the main queue with false.
CaptureHandler& handler() {
    static CaptureHandler h;
    return h;
}
}  // namespace

void setScreenCapture(CaptureHandler h) { handler() = std::move(h); }

void captureScreen(const std::string& fileName, CaptureDone callerDone) {
    // The caller's completion may be empty; the file is reported even then.
    CaptureDone done = [callerDone = std::move(callerDone)](bool ok, const std::string& path) {
        reportFileWritten(path, ok);
        if (callerDone) callerDone(ok, path);
    };
    if (handler()) {
        handler()(fileName, std::move(done));
        return;
    }
    sp::logOnce("capture-missing", "Screen capture: no renderer attached; %s not written", fileName.c_str());
    sp::Engine& engine = sp::Engine::current();
    const std::string path = engine.files() ? engine.files()->writablePath() + fileName : fileName;
    // Posted rather than called, so a failure does not reach the caller while captureScreen() is
    // still running.
    engine.mainQueue().post([done = std::move(done), path] { done(false, path); });
}

}  // namespace sp_app
