// Work handed to the main thread from other threads (host natives, PNG encoder completions).
//
//   queue.post([=] { audio.setMusicVolume(0); });   // any thread
//   queue.drain();                                 // main loop, at the start of each frame
//
// Tasks run in the order they were posted; a task posted while draining runs next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace sp {

class MainQueue {
public:
    void post(std::function<void()> task);
    // Runs every task posted before the call; returns how many ran.
    int drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace sp
