#include "engine/core/main_queue.h"

#include <chrono>

#include "engine/core/log.h"

namespace sp {
namespace {
// Wall clock: longer than any PNG encode; a worker stuck for longer does not hang the run.
constexpr auto kLongestAwaitedWork = std::chrono::seconds(30);
}  // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(task));
}

void MainQueue::expect() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++expected_;
}

void MainQueue::postExpected(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(task));
        if (expected_ > 0) --expected_;
    }
    arrived_.notify_all();
}

void MainQueue::setWaitForExpected(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    waitForExpected_ = on;
}

int MainQueue::drain() {
    bool gaveUp = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (waitForExpected_ && expected_ > 0) {
            gaveUp = !arrived_.wait_for(lock, kLongestAwaitedWork, [this] { return expected_ == 0; });
            if (gaveUp) expected_ = 0;
        }
        running_.swap(pending_);
    }
    // Lines the awaited work logged on its thread reach the log's sinks in this frame, before the
    // completions that follow them.
    handOverLogLines();
    if (gaveUp) log("Main queue: awaited work still unfinished after %lld s; going on without it",
                    static_cast<long long>(kLongestAwaitedWork.count()));
    const int n = static_cast<int>(running_.size());
    for (auto& task : running_) task();
    running_.clear();
    return n;
}

bool MainQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

}  // namespace sp
