// Files the game writes into its writable directory, reported for the trace.
//
//   sp_app::reportFileWritten(path, ok);                  // after a copy, a photo, a screenshot
//   sp_app::services().fileWritten = observer;            // main/ wiring: who hears of it
#pragma once

#include <functional>
#include <string>

namespace sp_app {

using FileObserver = std::function<void(const std::string& fullPath, bool ok)>;
void reportFileWritten(const std::string& fullPath, bool ok);

}  // namespace sp_app
