// The table of host natives: set on the main thread at start-up, read from any thread the host calls on.
#include "engine/ads/host_natives.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/host/host_inbox.h"

namespace sp {
namespace {

// Maps each name to one handler and the kind it was set with. The setters replace entries under a
// mutex; a call copies the matching entry out under the same mutex and uses it after release. Void
// and float handlers are then posted to the host inbox, while text handlers run directly on the
// caller's thread.
struct Entry {
    HostNativeKind kind = HostNativeKind::Void;
    std::function<void()> onVoid;
    std::function<void(float)> onFloat;
    std::function<std::string()> onText;
};

std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so handlers may be set from static initialisers; every access needs
// `tableMutex` held.
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> t;
    return t;
}

// A copy of the entry, so the handler runs without the lock held.
bool lookup(const std::string& name, HostNativeKind kind, Entry* out) {
    {
        std::lock_guard<std::mutex> lock(tableMutex());
        auto it = table().find(name);
        // A name set with another kind counts as not set: calling "resetviewscale" without its
        // float is dropped when it was set as a float native.
        if (it != table().end() && it->second.kind == kind) {
            *out = it->second;
            return true;
        }
    }
    logOnce("host-native-" + name, "Host native %s: not set by the game; call dropped", name.c_str());
    return false;
}

void put(const std::string& name, Entry e) {
    std::lock_guard<std::mutex> lock(tableMutex());
    // Setting a name again replaces the whole entry, even if the kind differs.
    table()[name] = std::move(e);
}

}  // namespace

void setHostNative(const std::string& name, std::function<void()> fn) {
    Entry e;
    e.kind = HostNativeKind::Void;
    e.onVoid = std::move(fn);
    put(name, std::move(e));
}

void setHostNative(const std::string& name, std::function<void(float)> fn) {
    Entry e;
    e.kind = HostNativeKind::Float;
    e.onFloat = std::move(fn);
    put(name, std::move(e));
}

void setHostTextNative(const std::string& name, std::function<std::string()> fn) {
    Entry e;
    e.kind = HostNativeKind::Text;
    e.onText = std::move(fn);
    put(name, std::move(e));
}

// Work already posted holds its own handler and is not cancelled by this.
void clearHostNatives() {
    std::lock_guard<std::mutex> lock(tableMutex());
    table().clear();
}

bool callHostNative(const std::string& name) {
    Entry e;
    if (!lookup(name, HostNativeKind::Void, &e)) return false;
    return postFromHost(std::move(e.onVoid));
}

bool callHostNative(const std::string& name, float value) {
    Entry e;
    if (!lookup(name, HostNativeKind::Float, &e)) return false;
    // The value is captured with the handler, so two quick calls each deliver their own number.
    return postFromHost([fn = std::move(e.onFloat), value] { fn(value); });
}

std::string callHostTextNative(const std::string& name) {
    Entry e;
    if (!lookup(name, HostNativeKind::Text, &e)) return std::string();
    // No lock is held here, so the handler may itself use this table without deadlock.
    return e.onText();
}

bool hostNativeKind(const std::string& name, HostNativeKind* kind) {
    std::lock_guard<std::mutex> lock(tableMutex());
    auto it = table().find(name);
    if (it == table().end()) return false;
    *kind = it->second.kind;
    return true;
}

std::vector<std::string> hostNativeNames() {
    std::lock_guard<std::mutex> lock(tableMutex());
    std::vector<std::string> names;
    for (const auto& entry : table()) names.push_back(entry.first);
    return names;
}

}  // namespace sp
