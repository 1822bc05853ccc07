// Where host natives leave their work: they run on the host's own thread, the game on the main thread.
//
//   sp::postFromHost([] { bridge->volumeOff(); });  // inside a native, on any thread, even before the game
//   sp::MainQueue queue;
//   sp::setHostInbox(&queue);                       // once the frame loop can drain it: held work moves in
//   queue.drain();                                  // main loop, at the start of each frame
//   sp::setHostInbox(nullptr);                      // the game ends: what is still held is dropped
//
// A host starts its SDKs and may call the volume and ad natives before the engine's frame loop runs.
// That work is held, in the order it came, and handed to the queue when one is set; the first task
// posted after that runs after it. At most kMostHeldHostTasks are held; later ones are dropped (logged
// once).
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/main_queue.h"

namespace sp {

constexpr size_t kMostHeldHostTasks = 1024;

void setHostInbox(MainQueue* queue);
// True when the task was queued or held for the game.
bool postFromHost(std::function<void()> task);
// Tasks held until an inbox is set.
size_t heldHostTasks();

}  // namespace sp
