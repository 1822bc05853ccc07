// The natives the host activity calls back: a table of rows (Java name, JNI signature, handler) that
// the game hands over once, and the calls that reach a row by its name from any thread.
//
//   void onVolumeOff();                                   // the game's handlers: plain functions
//   void onBannerHeight(float pixels);
//   std::string sdkKey();
//   const sp::HostNative natives[] = {{"volumeOff", &onVolumeOff},
//                                     {"resetviewscale", &onBannerHeight},
//                                     {"initScaleVal", &sdkKey}};
//   sp::installHostNatives(natives, 3);        // at start-up, before the host can call in
//   sp::callHostNative("volumeOff");           // any thread: the work runs on the main thread, next frame
//   sp::callHostNative("resetviewscale", 90.0f);
//   std::string s = sp::callHostTextNative("initScaleVal");   // answered at once, on the caller's thread
//
// The handler's type decides the JNI signature: void() is "()V", void(float) "(F)V" and std::string()
// "()Ljava/lang/String;". Void and float natives hand their work to the host inbox (host_inbox.h), so
// the audio engine, the scene graph and the ad layer are only ever touched on the main thread. Text
// natives answer at once and must not touch game state. An unknown name logs once. A void or float
// call that comes before the game installed its table, or before its frame loop runs, is held and
// runs in order once both are there (host_inbox.h); a text native called then answers "". The JNI functions of a table are in jni_host_natives.h.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace sp {

enum class HostNativeKind { Void, Float, Text };

using HostNativeHandler = std::variant<void (*)(), void (*)(float), std::string (*)()>;

struct HostNative {
    const char* name = nullptr;  // the Java method's name
    HostNativeHandler handler;

    HostNativeKind kind() const { return static_cast<HostNativeKind>(handler.index()); }
    const char* signature() const;
};

// The JNI signature of a native of `kind`.
constexpr const char* hostNativeSignature(HostNativeKind kind) {
    switch (kind) {
        case HostNativeKind::Void: return "()V";
        case HostNativeKind::Float: return "(F)V";
        case HostNativeKind::Text: return "()Ljava/lang/String;";
    }
    return "";
}

// Replaces the table with these rows (copied). A row without a name or handler logs and is left out.
void installHostNatives(const HostNative* natives, size_t count);
// Forgets every native (tests, and a restarted entry point before it installs them again); calls
// made after it are held until a table is installed again.
void clearHostNatives();

// True when the work was queued (or held for the game).
bool callHostNative(const std::string& name);
bool callHostNative(const std::string& name, float value);
// "" when there is no such text native.
std::string callHostTextNative(const std::string& name);

// The kind `name` was installed with; false when it was not.
bool hostNativeKind(const std::string& name, HostNativeKind* kind);
std::vector<std::string> hostNativeNames();

}  // namespace sp
