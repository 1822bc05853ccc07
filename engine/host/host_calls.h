// Calls into the host activity: static methods of the host class, looked up by name and JNI signature.
//
//   sp::HostCallResult r = host.callVoid("showExitPop", "()V");             // r.found: it exists
//   bool online = host.callBool("isConnected", "()Z").value;                 // false when missing
//   host.callVoidWithString("sharePhoto", "(Ljava/lang/String;)V", path);
//   host.addObserver([](const sp::HostCallEvent& e) { trace(e.call.method, e.result.found); });
//
// Backends: JniHostCalls (jni_host_calls.h), DesktopHostCalls and RecordingHostCalls (below).
// A missing method is skipped: the result says not found and a boolean call answers false.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/listeners.h"

namespace sp {

enum class HostCallKind { Void, Bool, VoidWithString };

// The one JNI signature each kind of call may have: "()V", "()Z", "(Ljava/lang/String;)V".
const char* hostCallSignature(HostCallKind kind);

struct HostCall {
    std::string method;
    std::string signature;
    HostCallKind kind = HostCallKind::Void;
    std::string argument;  // VoidWithString only
};

struct HostCallResult {
    bool found = false;  // the host has the method and it was called
    bool value = false;  // Bool calls: what the method answered (false when missing or it threw)
    bool threw = false;  // the method raised an error, which was logged and cleared
};

struct HostCallEvent {
    HostCall call;
    HostCallResult result;
};

using HostCallObserver = std::function<void(const HostCallEvent&)>;

class HostCalls {
public:
    virtual ~HostCalls() = default;

    HostCallResult callVoid(const std::string& method, const std::string& signature);
    HostCallResult callBool(const std::string& method, const std::string& signature);
    HostCallResult callVoidWithString(const std::string& method, const std::string& signature,
                                      const std::string& argument);

    ListenerId addObserver(HostCallObserver observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ListenerId id) { observers_.remove(id); }

protected:
    // Called only with a signature that fits the call's kind.
    virtual HostCallResult invoke(const HostCall& call) = 0;
    // Sees every call and its result before the observer does.
    virtual void onEvent(const HostCallEvent&) {}

private:
    HostCallResult call(HostCall request);

    Listeners<const HostCallEvent&> observers_;
};

// Desktop host: the methods it offers are C++ functions defined by the desktop entry point (and the
// simulated ad networks' methods, sp::SimulatedHostAds::defineOn).
class DesktopHostCalls : public HostCalls {
public:
    void defineVoid(const std::string& method, std::function<void()> fn);
    void defineBool(const std::string& method, std::function<bool()> fn);
    void defineVoidWithString(const std::string& method, std::function<void(const std::string&)> fn);

protected:
    HostCallResult invoke(const HostCall& call) override;
    bool defines(const HostCall& call) const;

private:

    std::map<std::string, std::function<void()>> voids_;
    std::map<std::string, std::function<bool()>> bools_;
    std::map<std::string, std::function<void(const std::string&)>> withString_;
};

// Tests and headless runs: every method exists unless removed; one defined as on the desktop runs its
// function, any other does nothing and a boolean one answers what it was told. Forwarding to a real
// host (a JVM host activity) calls the methods not defined here there too: whether such a method
// exists is then the host's answer, and a boolean call answers what it was told here, or else what
// the host said, so a run stays a function of its inputs whatever the host's own state.
class RecordingHostCalls final : public DesktopHostCalls {
public:
    void setAnswer(const std::string& method, bool value) { answers_[method] = value; }
    void removeMethod(const std::string& method) { missing_.insert(method); }
    // `host` (null: none) must outlive the calls made through this one.
    void forwardTo(HostCalls* host) { forward_ = host; }

    const std::vector<HostCallEvent>& events() const { return events_; }
    // How many calls reached `method` (found or not).
    int count(const std::string& method) const;
    void clearEvents() { events_.clear(); }

private:
    HostCallResult invoke(const HostCall& call) override;
    void onEvent(const HostCallEvent& e) override { events_.push_back(e); }

    std::map<std::string, bool> answers_;
    std::set<std::string> missing_;
    std::vector<HostCallEvent> events_;
    HostCalls* forward_ = nullptr;
};

}  // namespace sp
