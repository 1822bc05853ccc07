// The PNG writer of the web build: the page has no threads, so each picture is encoded and written
// when it is queued; completions still run in a later frame through the main queue, as on the desktop.
#include "engine/render/png_write_queue.h"

#include "engine/core/main_queue.h"

namespace sp {

PngWriteQueue::PngWriteQueue() = default;
PngWriteQueue::~PngWriteQueue() = default;

void PngWriteQueue::write(std::string path, Image image, MainQueue* queue, PngWriteDone done, PngAlpha alpha) {
    if (queue && done) queue->expect();
    writePngJob(path, image, queue, std::move(done), alpha);
}

void PngWriteQueue::waitIdle() {}

}  // namespace sp
