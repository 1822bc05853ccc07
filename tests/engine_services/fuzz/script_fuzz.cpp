// libFuzzer target for the replay-script reader: any bytes give commands in time order or one error
// line of printable text, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/script.h"

// The natives a script may name, as the bridge lists them (the bridge itself needs the whole game).
namespace sp_bridge {
const std::vector<std::string>& hostNativeNames() {
    static const std::vector<std::string> names = {
        "volumeOff", "volumeOn", "saveShareCallback", "rewardAdSuccessCallback", "rewardAdFailedCallback",
        "failedToLoadBanner", "resetviewscale", "resetviewscale1", "initScaleVal", "initStartApp"};
    return names;
}
}  // namespace sp_bridge

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const sp_main::Script s = sp_main::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!s.error.empty()) {
        if (!s.commands.empty()) std::abort();
        for (unsigned char c : s.error)
            if (c < 0x20 || c == 0x7f) std::abort();
        return 0;
    }
    for (size_t i = 1; i < s.commands.size(); ++i)
        if (s.commands[i].t < s.commands[i - 1].t) std::abort();
    return 0;
}
