// Host natives: each hands its work to the main thread, where the scene graph and the audio live.
#include "bridge/host_natives.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "bridge/comman_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "sugarplum_build_settings.h"

namespace sp_bridge {
namespace {

using Native = std::function<bool(const std::string& argument)>;

bool post(std::function<void()> task) { return sp::postFromHost(std::move(task)); }

// The ad natives belong to the ad layer; until it is attached they are acknowledged and logged.
Native adLayerNative(const char* name) {
    return [name](const std::string&) {
        return post([name] { sp::logOnce(std::string("native-") + name, "Host native %s: no ad layer yet", name); });
    };
}

bool parseHeight(const std::string& text, float* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

const std::map<std::string, Native>& natives() {
    static const std::map<std::string, Native> table = {
        {"volumeOff", [](const std::string&) { return post([] { CommanBridge::getInstance()->volumeOff(); }); }},
        {"volumeOn", [](const std::string&) { return post([] { CommanBridge::getInstance()->volumeOn(); }); }},
        {"saveShareCallback",
         [](const std::string&) { return post([] { CommanBridge::getInstance()->shareDone(); }); }},
        {"rewardAdSuccessCallback", adLayerNative("rewardAdSuccessCallback")},
        {"rewardAdFailedCallback", adLayerNative("rewardAdFailedCallback")},
        {"failedToLoadBanner", adLayerNative("failedToLoadBanner")},
        {"resetviewscale",
         [](const std::string& arg) {
             float h = 0;
             if (!parseHeight(arg, &h)) {
                 sp::log("Host native resetviewscale: unusable banner height \"%s\"", arg.c_str());
                 return false;
             }
             return adLayerNative("resetviewscale")(arg);
         }},
        {"resetviewscale1", adLayerNative("resetviewscale1")},
        {"initScaleVal", [](const std::string&) { return !initScaleVal().empty(); }},
        {"initStartApp", [](const std::string&) { return initStartApp().empty(); }},
    };
    return table;
}

}  // namespace

bool callHostNative(const std::string& name, const std::string& argument) {
    auto it = natives().find(name);
    if (it == natives().end()) {
        sp::log("Host native %s: no such native", name.c_str());
        return false;
    }
    return it->second(argument);
}

const std::vector<std::string>& hostNativeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& entry : natives()) v.push_back(entry.first);
        return v;
    }();
    return names;
}

std::string initScaleVal() { return sp::build::kAppLovinSdkKey; }
std::string initStartApp() { return std::string(); }

}  // namespace sp_bridge
