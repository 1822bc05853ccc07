// The natives the host activity calls, and what each does: the one list of them.
//
//   sp_bridge::installHostNatives();                     // main/ wiring, before the host can call in
//   sp_bridge::callHostNative("volumeOff", "");          // any thread; the work runs on the main thread
//   sp_bridge::callHostNative("resetviewscale", "120");  // the float as text, read as the host's jfloat
//   std::string key = sp::callHostTextNative("initScaleVal");   // answered at once, on the calling thread
//
// SUGARPLUM_HOST_NATIVES lists each native as X(Java name, kind), kind Void "()V", Float "(F)V" or Text
// "()Ljava/lang/String;"; its handler is the function of the same name in host_natives.cpp. The
// native library's JNI functions are made from the same list (engine/host/jni_host_natives.h). A float's
// text is read the way strtof reads it ("-50", "5000", "nan", "inf" included) and handed on unchanged;
// text that is no number at all is refused with a log line.
#pragma once

#include <string>
#include <vector>

#define SUGARPLUM_HOST_NATIVES(X)    \
    X(volumeOff, Void)               \
    X(volumeOn, Void)                \
    X(saveShareCallback, Void)       \
    X(rewardAdSuccessCallback, Void) \
    X(rewardAdFailedCallback, Void)  \
    X(failedToLoadBanner, Void)      \
    X(resetviewscale, Float)         \
    X(resetviewscale1, Void)         \
    X(initScaleVal, Text)            \
    X(initStartApp, Text)

namespace sp_bridge {

// Hands the list to the engine's table of host natives.
void installHostNatives();

// False when the name is not an installed native or its argument is not a number.
bool callHostNative(const std::string& name, const std::string& argument);
// The names of the list, in its order.
const std::vector<std::string>& hostNativeNames();

}  // namespace sp_bridge
