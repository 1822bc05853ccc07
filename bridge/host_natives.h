// The natives the host activity calls, wired to the bridge and the ad layer.
//
//   sp_bridge::installHostNatives();                     // entry point, before the host can call in
//   sp_bridge::callHostNative("volumeOff", "");          // any thread; the work runs on the main thread
//   sp_bridge::callHostNative("resetviewscale", "120");  // the float as text, read as the host's jfloat
//   std::string key = sp_bridge::initScaleVal();        // answered at once, on the calling thread
//
// The JNI exports (engine/ads/host_native_exports.h) reach the same natives. A float's text is read
// the way strtof reads it ("-50", "5000", "nan", "inf" included) and handed on unchanged; text that is
// no number at all is refused with a log line.
#pragma once

#include <string>
#include <vector>

namespace sp_bridge {

void installHostNatives();
// False when the name is not a native of the host interface or its argument is not a number.
bool callHostNative(const std::string& name, const std::string& argument);
// The names callHostNative knows.
const std::vector<std::string>& hostNativeNames();

// Natives that answer the host with a text.
std::string initScaleVal();
std::string initStartApp();

}  // namespace sp_bridge
