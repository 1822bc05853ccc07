// Where host natives leave their work: they run on the host's own thread, the game on the main thread.
//
//   sp::MainQueue queue;
//   sp::setHostInbox(&queue);                       // entry point, before the host can call in
//   // inside a native, on any thread:
//   sp::postFromHost([] { bridge->volumeOff(); });
//   queue.drain();                                  // main loop, at the start of each frame
//
// A native that fires before an inbox is set (or after it is cleared with nullptr) logs once and its
// work is dropped.
#pragma once

#include <functional>

#include "engine/core/main_queue.h"

namespace sp {

void setHostInbox(MainQueue* queue);
// True when the task was queued.
bool postFromHost(std::function<void()> task);

}  // namespace sp
