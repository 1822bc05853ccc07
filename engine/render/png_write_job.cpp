// Writing one queued picture and posting its completion (the queue expected it when the job was
// queued), shared by the desktop's writer thread and the web build's writer, which has no threads.
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/render/png_io.h"
#include "engine/render/png_write_queue.h"

namespace sp {

void writePngJob(const std::string& path, Image& image, MainQueue* queue, PngWriteDone done, PngAlpha alpha) {
    if (alpha == PngAlpha::Premultiplied) unpremultiplyAlpha(image);
    std::string error;
    const bool ok = writePngFile(path, image, error);
    if (!ok) log("PNG not saved: %s (%s)", path.c_str(), error.c_str());
    if (!done) return;
    if (queue) {
        queue->postExpected([done = std::move(done), ok, path] { done(ok, path); });
    } else {
        done(ok, path);
    }
}

}  // namespace sp
