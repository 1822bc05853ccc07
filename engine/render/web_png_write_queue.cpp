// The PNG writer of the web build: the page has no threads, so each picture is encoded and written
// when it is queued; completions still run in a later frame through the main queue, as on the desktop.
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/render/png_io.h"
#include "engine/render/png_write_queue.h"

namespace sp {

PngWriteQueue::PngWriteQueue() = default;
PngWriteQueue::~PngWriteQueue() = default;

void PngWriteQueue::write(std::string path, Image image, MainQueue* queue, PngWriteDone done) {
    std::string error;
    const bool ok = writePngFile(path, image, error);
    if (!ok) log("PNG not saved: %s (%s)", path.c_str(), error.c_str());
    if (!done) return;
    if (queue) {
        queue->post([done = std::move(done), ok, path = std::move(path)] { done(ok, path); });
    } else {
        done(ok, path);
    }
}

void PngWriteQueue::waitIdle() {}

}  // namespace sp
