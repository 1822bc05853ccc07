// What each host native does. The void and float ones run on the main thread at the next frame
// (sp::callHostNative posts them); the two text ones answer at once and touch no game state.
#include "bridge/host_natives.h"

#include <cstdlib>
#include <functional>

#include "bridge/ad_network.h"
#include "bridge/comman_bridge.h"
#include "engine/ads/host_natives.h"
#include "engine/core/log.h"
#include "sugarplum_build_settings.h"

namespace sp_bridge {
namespace {

// One row per native of the host interface; exactly one of the three handlers is set.
struct NativeRow {
    const char* name;
    void (*onVoid)();
    void (*onFloat)(float);
    std::string (*onText)();
};

const NativeRow kNatives[] = {
    {"volumeOff", [] { CommanBridge::getInstance()->volumeOff(); }, nullptr, nullptr},
    {"volumeOn", [] { CommanBridge::getInstance()->volumeOn(); }, nullptr, nullptr},
    {"saveShareCallback", [] { CommanBridge::getInstance()->shareDone(); }, nullptr, nullptr},
    {"rewardAdSuccessCallback", [] { AdNetwork::getInstance()->rewardAdSuccessCallback(); }, nullptr, nullptr},
    {"rewardAdFailedCallback", [] { AdNetwork::getInstance()->rewardAdFailedCallback(); }, nullptr, nullptr},
    {"failedToLoadBanner", [] { AdNetwork::getInstance()->failedToLoadBanner(); }, nullptr, nullptr},
    {"resetviewscale", nullptr, [](float h) { AdNetwork::getInstance()->resetviewscale(h); }, nullptr},
    {"resetviewscale1", [] { AdNetwork::getInstance()->resetviewscale1(); }, nullptr, nullptr},
    {"initScaleVal", nullptr, nullptr, &initScaleVal},
    {"initStartApp", nullptr, nullptr, &initStartApp},
};

}  // namespace

void installHostNatives() {
    for (const NativeRow& row : kNatives) {
        if (row.onVoid) {
            sp::setHostNative(row.name, std::function<void()>(row.onVoid));
        } else if (row.onFloat) {
            sp::setHostNative(row.name, std::function<void(float)>(row.onFloat));
        } else {
            sp::setHostTextNative(row.name, row.onText);
        }
    }
}

bool callHostNative(const std::string& name, const std::string& argument) {
    sp::HostNativeKind kind;
    if (!sp::hostNativeKind(name, &kind)) {
        sp::log("Host native %s: no such native", name.c_str());
        return false;
    }
    switch (kind) {
        case sp::HostNativeKind::Void: return sp::callHostNative(name);
        case sp::HostNativeKind::Float: {
            char* end = nullptr;
            const float value = std::strtof(argument.c_str(), &end);
            if (argument.empty() || *end != '\0') {
                sp::log("Host native %s: \"%s\" is not a number", name.c_str(), argument.c_str());
                return false;
            }
            return sp::callHostNative(name, value);
        }
        case sp::HostNativeKind::Text: sp::callHostTextNative(name); return true;
    }
    return false;
}

const std::vector<std::string>& hostNativeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const NativeRow& row : kNatives) v.push_back(row.name);
        return v;
    }();
    return names;
}

std::string initScaleVal() { return sp::build::kAppLovinSdkKey; }
std::string initStartApp() { return std::string(); }

}  // namespace sp_bridge
