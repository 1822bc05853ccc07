// The one process-wide slot a native entry point can reach: JNI natives carry no context of ours.
#include "engine/host/host_inbox.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace sp {
namespace {

// One lock for the slot and the held work, so that a task posted while held work moves into a new
// inbox cannot overtake it.
struct Inbox {
    std::mutex mutex;
    MainQueue* queue = nullptr;
    std::vector<std::function<void()>> held;
    bool overflowLogged = false;
};

Inbox& inbox() {
    static Inbox box;
    return box;
}

}  // namespace

void setHostInbox(MainQueue* queue) {
    Inbox& box = inbox();
    std::lock_guard<std::mutex> lock(box.mutex);
    box.queue = queue;
    box.overflowLogged = false;
    if (!queue) {
        if (!box.held.empty())
            log("Host natives: %zu call(s) held for a game that never ran; dropped", box.held.size());
        box.held.clear();
        return;
    }
    for (auto& task : box.held) queue->post(std::move(task));
    box.held.clear();
}

bool postFromHost(std::function<void()> task) {
    Inbox& box = inbox();
    std::lock_guard<std::mutex> lock(box.mutex);
    if (box.queue) {
        box.queue->post(std::move(task));
        return true;
    }
    if (box.held.size() >= kMostHeldHostTasks) {
        if (!box.overflowLogged)
            log("Host natives: more than %zu calls before the game was ready; later ones are dropped",
                kMostHeldHostTasks);
        box.overflowLogged = true;
        return false;
    }
    box.held.push_back(std::move(task));
    return true;
}

size_t heldHostTasks() {
    Inbox& box = inbox();
    std::lock_guard<std::mutex> lock(box.mutex);
    return box.held.size();
}

}  // namespace sp
