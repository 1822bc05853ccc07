// Work handed to the main thread from other threads (host natives, PNG encoder completions).
//
//   queue.post([=] { audio.setMusicVolume(0); });   // any thread
//   queue.drain();                                 // main loop, at the start of each frame
//
//   queue.expect();                                // main thread: work begun elsewhere, awaited
//   queue.postExpected([=] { done(ok, path); });   // that work's completion, from its thread
//   queue.setWaitForExpected(true);                // headless runs: drain() waits for it
//
// Tasks run in the order they were posted; a task posted while draining runs next frame. A run that
// waits for expected work lets no drain pass while any is outstanding, so a completion lands in the
// frame after its work began however long the work took in real time: the same script gives the
// same trace. Played in real time, completions land whenever they arrive.
#pragma once

#include <condition_variable>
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

    void expect();
    void postExpected(std::function<void()> task);
    void setWaitForExpected(bool on);

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
    int expected_ = 0;
    bool waitForExpected_ = false;
};

}  // namespace sp
