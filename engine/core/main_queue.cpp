#include "engine/core/main_queue.h"

namespace sp {

void MainQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(task));
}

int MainQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_.swap(pending_);
    }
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
