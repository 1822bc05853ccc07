// Files the game writes into its writable directory, reported for the trace.
//
//   sp_app::reportFileWritten(path, ok);     // after a copy; canvases and captures report their own
//
// Reports go to the writable directory's observer (sp::Files::addWriteObserver), where the trace
// listens to every file written, by the game or by the engine's canvases.
#pragma once

#include <string>

namespace sp_app {

void reportFileWritten(const std::string& fullPath, bool ok);

}  // namespace sp_app
