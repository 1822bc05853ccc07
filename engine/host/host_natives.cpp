// The table of host natives: installed on the main thread at start-up, read from any thread the host
// calls on.
#include "engine/host/host_natives.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/host/host_inbox.h"

namespace sp {
namespace {

// Keeps a map from name to handler behind one mutex and routes calls by name to the stored
// function. A call first copies its handler out through lookup, which also checks the kind, and
// goes on with the lock released: void and float handlers are queued through postFromHost, while a
// text handler runs right there on the calling thread. Installing replaces the whole map, so names
// from an earlier install do not linger.
std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}

// By name; the handlers are plain function pointers, so a copy taken under the lock runs without it.
std::map<std::string, HostNativeHandler>& table() {
    static std::map<std::string, HostNativeHandler> t;
    return t;
}

// A default HostNativeHandler holds its first alternative, a null void(), so the pointer itself is
// tested whichever type is active.
bool hasHandler(const HostNativeHandler& h) {
    return std::visit([](auto fn) { return fn != nullptr; }, h);
}

// Whether the game has handed its table over: until then a call cannot be checked by name.
bool& installed() {
    static bool done = false;
    return done;
}

bool lookup(const std::string& name, HostNativeKind kind, HostNativeHandler* out) {
    {
        std::lock_guard<std::mutex> lock(tableMutex());
        auto it = table().find(name);
        // The variant's index doubles as the kind, so HostNativeKind must keep the order of the
        // variant's alternatives. A name installed as Float (index 1) but called as Void (index 0)
        // counts as not set.
        if (it != table().end() && static_cast<HostNativeKind>(it->second.index()) == kind) {
            *out = it->second;
            return true;
        }
    }
    logOnce("host-native-" + name, "Host native %s: not set by the game; call dropped", name.c_str());
    return false;
}

bool tableInstalled() {
    std::lock_guard<std::mutex> lock(tableMutex());
    return installed();
}

// A void or float call that came before the table: held with its name and looked up when it runs.
template <class Call>
bool postLookedUpLater(const std::string& name, HostNativeKind kind, Call call) {
    return postFromHost([name, kind, call] {
        HostNativeHandler h;
        if (lookup(name, kind, &h)) call(h);
    });
}

}  // namespace

const char* HostNative::signature() const { return hostNativeSignature(kind()); }

void installHostNatives(const HostNative* natives, size_t count) {
    std::lock_guard<std::mutex> lock(tableMutex());
    table().clear();
    installed() = true;
    for (size_t i = 0; i < count; ++i) {
        const HostNative& n = natives[i];
        if (!n.name || !*n.name || !hasHandler(n.handler)) {
            log("Host natives: row %zu has no name or no handler; left out", i);
            continue;
        }
        table()[n.name] = n.handler;
    }
}

void clearHostNatives() {
    std::lock_guard<std::mutex> lock(tableMutex());
    table().clear();
    installed() = false;
}

bool callHostNative(const std::string& name) {
    if (!tableInstalled())
        return postLookedUpLater(name, HostNativeKind::Void, [](const HostNativeHandler& h) { std::get<void (*)()>(h)(); });
    HostNativeHandler h;
    if (!lookup(name, HostNativeKind::Void, &h)) return false;
    return postFromHost(std::get<void (*)()>(h));
}

bool callHostNative(const std::string& name, float value) {
    if (!tableInstalled())
        return postLookedUpLater(name, HostNativeKind::Float,
                                 [value](const HostNativeHandler& h) { std::get<void (*)(float)>(h)(value); });
    HostNativeHandler h;
    if (!lookup(name, HostNativeKind::Float, &h)) return false;
    return postFromHost([fn = std::get<void (*)(float)>(h), value] { fn(value); });
}

std::string callHostTextNative(const std::string& name) {
    HostNativeHandler h;
    if (!lookup(name, HostNativeKind::Text, &h)) return std::string();
    return std::get<std::string (*)()>(h)();
}

bool hostNativeKind(const std::string& name, HostNativeKind* kind) {
    std::lock_guard<std::mutex> lock(tableMutex());
    auto it = table().find(name);
    if (it == table().end()) return false;
    *kind = static_cast<HostNativeKind>(it->second.index());
    return true;
}

std::vector<std::string> hostNativeNames() {
    std::lock_guard<std::mutex> lock(tableMutex());
    std::vector<std::string> names;
    for (const auto& entry : table()) names.push_back(entry.first);
    return names;
}

}  // namespace sp
