// The one process-wide slot a native entry point can reach: JNI natives carry no context of ours.
#include "engine/host/host_inbox.h"

#include <atomic>

#include "engine/core/log.h"

namespace sp {
namespace {

std::atomic<MainQueue*> inbox{nullptr};

}  // namespace

void setHostInbox(MainQueue* queue) { inbox.store(queue); }

bool postFromHost(std::function<void()> task) {
    MainQueue* queue = inbox.load();
    if (!queue) {
        logOnce("host-inbox", "Host native called before the game was ready; its work is dropped");
        return false;
    }
    queue->post(std::move(task));
    return true;
}

}  // namespace sp
