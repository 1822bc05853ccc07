// File-write observer.
#include "app/file_events.h"

namespace sp_app {
namespace {
FileObserver& observer() {
    static FileObserver o;
    return o;
}
}  // namespace

void setFileObserver(FileObserver o) { observer() = std::move(o); }

void reportFileWritten(const std::string& fullPath, bool ok) {
    if (observer()) observer()(fullPath, ok);
}

}  // namespace sp_app
