// Host calls: the signature check and observer shared by every backend, the desktop and recording hosts.
#include "engine/host/host_calls.h"

#include "engine/core/log.h"

namespace sp {

const char* hostCallSignature(HostCallKind kind) {
    switch (kind) {
        case HostCallKind::Void: return "()V";
        case HostCallKind::Bool: return "()Z";
        case HostCallKind::VoidWithString: return "(Ljava/lang/String;)V";
    }
    return "";
}

HostCallResult HostCalls::callVoid(const std::string& method, const std::string& signature) {
    return call({method, signature, HostCallKind::Void, std::string()});
}

HostCallResult HostCalls::callBool(const std::string& method, const std::string& signature) {
    return call({method, signature, HostCallKind::Bool, std::string()});
}

HostCallResult HostCalls::callVoidWithString(const std::string& method, const std::string& signature,
                                             const std::string& argument) {
    return call({method, signature, HostCallKind::VoidWithString, argument});
}

// A JNI call through a method id whose signature does not match the call is undefined behaviour, so a
// mismatch is refused here for every backend alike.
HostCallResult HostCalls::call(HostCall request) {
    // A refused call keeps this default, found and value both false, and is still reported below
    // like one that ran.
    HostCallResult result;
    if (request.signature == hostCallSignature(request.kind))
        result = invoke(request);
    else
        logOnce("host-signature:" + request.method + request.signature,
                "Host call %s%s refused: this kind of call needs the signature %s", request.method.c_str(),
                request.signature.c_str(), hostCallSignature(request.kind));
    // The request is moved only here, after the call and the log line have used it. A subclass's
    // onEvent runs first, so an observer of a recording host already finds this call in events().
    const HostCallEvent event{std::move(request), result};
    onEvent(event);
    observers_.notify(event);
    return result;
}

// --- desktop host ---

void DesktopHostCalls::defineVoid(const std::string& method, std::function<void()> fn) {
    // Defining a name again replaces its function. The three maps are separate, so one name may
    // exist as several kinds.
    voids_[method] = std::move(fn);
}

void DesktopHostCalls::defineBool(const std::string& method, std::function<bool()> fn) {
    bools_[method] = std::move(fn);
}

void DesktopHostCalls::defineVoidWithString(const std::string& method,
                                            std::function<void(const std::string&)> fn) {
    withString_[method] = std::move(fn);
}

// Looks only in the map of the call's kind: a name defined as void is not found by a boolean call,
// which then returns false.
HostCallResult DesktopHostCalls::invoke(const HostCall& call) {
    HostCallResult r;
    switch (call.kind) {
        case HostCallKind::Void:
            if (auto it = voids_.find(call.method); it != voids_.end()) {
                it->second();
                r.found = true;
            }
            break;
        case HostCallKind::Bool:
            if (auto it = bools_.find(call.method); it != bools_.end()) {
                r.value = it->second();
                r.found = true;
            }
            break;
        case HostCallKind::VoidWithString:
            if (auto it = withString_.find(call.method); it != withString_.end()) {
                it->second(call.argument);
                r.found = true;
            }
            break;
    }
    return r;
}

// Uses the same choice of map as invoke, so a true answer means invoke will find a function to
// run.
bool DesktopHostCalls::defines(const HostCall& call) const {
    switch (call.kind) {
        case HostCallKind::Void: return voids_.count(call.method) > 0;
        case HostCallKind::Bool: return bools_.count(call.method) > 0;
        case HostCallKind::VoidWithString: return withString_.count(call.method) > 0;
    }
    return false;
}

// --- recording host ---

HostCallResult RecordingHostCalls::invoke(const HostCall& call) {
    // The order decides who answers: removal first, then a function defined here, then the forward
    // host, then the stored answers.
    HostCallResult r;
    if (missing_.count(call.method)) return r;
    // The qualified name skips virtual dispatch; a plain invoke(call) would come back to this
    // override and recurse without end.
    if (defines(call)) return DesktopHostCalls::invoke(call);
    if (forward_) {
        switch (call.kind) {
            // Going through the public calls means the other host checks the signature and
            // notifies its own observers as well.
            case HostCallKind::Void: r = forward_->callVoid(call.method, call.signature); break;
            case HostCallKind::Bool: r = forward_->callBool(call.method, call.signature); break;
            case HostCallKind::VoidWithString:
                r = forward_->callVoidWithString(call.method, call.signature, call.argument);
                break;
        }
        // A method the forward host lacks stays not found, even when setAnswer holds an answer for
        // it.
        if (!r.found) return r;
    }
    r.found = true;
    if (call.kind == HostCallKind::Bool) {
        auto it = answers_.find(call.method);
        // A stored answer wins over the forward host: if that host said true and setAnswer gave
        // false, the result is false. With no stored answer, the host's value stays in r.
        if (it != answers_.end()) r.value = it->second;
        else if (!forward_) r.value = false;
    }
    return r;
}

// Counts by name alone, across all kinds and including calls refused for their signature, since
// the last clearEvents().
int RecordingHostCalls::count(const std::string& method) const {
    int n = 0;
    for (const auto& e : events_)
        if (e.call.method == method) ++n;
    return n;
}

}  // namespace sp
