// File-write observer.
#include "app/file_events.h"

#include "app/game_services.h"

namespace sp_app {

void reportFileWritten(const std::string& fullPath, bool ok) {
    if (const FileObserver& observer = services().fileWritten) observer(fullPath, ok);
}

}  // namespace sp_app
