// The natives the host activity calls back, by name. The game says what each does; the JNI exports
// (host_native_exports.cpp) and the desktop host's simulated networks both arrive here.
//
//   sp::setHostNative("volumeOff", [] { bridge->volumeOff(); });          // at start-up
//   sp::setHostNative("resetviewscale", [](float h) { ads->bannerHeight(h); });
//   sp::setHostTextNative("initStartApp", [] { return std::string(); });
//   sp::callHostNative("volumeOff");            // any thread: the work runs on the main thread, next frame
//   sp::callHostNative("resetviewscale", 90.0f);
//   std::string s = sp::callHostTextNative("initStartApp");   // answered at once, on the caller's thread
//
// Void and float natives hand their work to the host inbox (host_inbox.h), so the audio engine, the
// scene graph and the ad layer are only ever touched on the main thread. Text natives answer at once and
// must not touch game state. An unknown name logs once; a call before the game set it is dropped.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sp {

enum class HostNativeKind { Void, Float, Text };

void setHostNative(const std::string& name, std::function<void()> fn);
void setHostNative(const std::string& name, std::function<void(float)> fn);
void setHostTextNative(const std::string& name, std::function<std::string()> fn);
// Forgets every native (tests, and a restarted entry point before it sets them again).
void clearHostNatives();

// True when the work was queued.
bool callHostNative(const std::string& name);
bool callHostNative(const std::string& name, float value);
// "" when there is no such text native.
std::string callHostTextNative(const std::string& name);

// The kind `name` was set with; false when it was not set.
bool hostNativeKind(const std::string& name, HostNativeKind* kind);
std::vector<std::string> hostNativeNames();

}  // namespace sp
