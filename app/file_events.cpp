// File-write reports, handed to the engine's writable directory.
#include "app/file_events.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace sp_app {

void reportFileWritten(const std::string& fullPath, bool ok) {
    if (sp::Files* files = sp::Engine::current().files()) {
        files->reportWritten(fullPath, ok);
    } else {
        sp::logOnce("file-report-no-files", "File written without a writable directory: %s", fullPath.c_str());
    }
}

}  // namespace sp_app
