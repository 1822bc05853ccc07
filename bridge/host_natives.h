// The natives the host activity calls, by name, from its own thread.
//
//   sp_bridge::callHostNative("volumeOff", "");          // any thread; the work runs on the main thread
//   sp_bridge::callHostNative("resetviewscale", "120");  // argument as text, parsed here
//   std::string key = sp_bridge::initScaleVal();        // answered at once, on the calling thread
//
// Unknown names and unusable arguments are refused with a log line.
#pragma once

#include <string>
#include <vector>

namespace sp_bridge {

// False when the name is not a native of the host interface or its argument is unusable.
bool callHostNative(const std::string& name, const std::string& argument);
// The names callHostNative knows.
const std::vector<std::string>& hostNativeNames();

// Natives that answer the host with a text.
std::string initScaleVal();
std::string initStartApp();

}  // namespace sp_bridge
