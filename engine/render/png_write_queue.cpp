// The PNG writer thread: one job at a time, in the order they were queued.
#include "engine/render/png_write_queue.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/render/png_io.h"

namespace sp {

// Hands pictures from callers to a single thread that encodes and writes them. mutex_ guards
// jobs_, busy_ and stopping_; wake_ tells the thread of work or shutdown, and idle_ tells
// waitIdle() that nothing is left. The slow work runs with the mutex released, so write() need not
// wait for it. worker_ must stay the last member, because run() uses the others as soon as the
// thread starts.
PngWriteQueue::PngWriteQueue() : worker_([this] { run(); }) {}

PngWriteQueue::~PngWriteQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void PngWriteQueue::write(std::string path, Image image, MainQueue* queue, PngWriteDone done, PngAlpha alpha) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{std::move(path), std::move(image), queue, std::move(done), alpha});
    }
    wake_.notify_one();
}

// Returns once completions are posted to their queue, which may be before they run. A completion
// without a queue must not call this: busy_ is still true while it runs.
void PngWriteQueue::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PngWriteQueue::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and everything queued is written
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before unlocking, or waitIdle() could see an empty queue while this job is still
        // being written.
        busy_ = true;
        lock.unlock();

        if (job.alpha == PngAlpha::Premultiplied) unpremultiplyAlpha(job.image);
        std::string error;
        const bool ok = writePngFile(job.path, job.image, error);
        if (!ok) log("PNG not saved: %s (%s)", job.path.c_str(), error.c_str());
        if (job.done) {
            if (job.queue) {
                job.queue->post([done = std::move(job.done), ok, path = job.path] { done(ok, path); });
            } else {
                job.done(ok, job.path);
            }
        }

        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace sp
