// What each host native does. The void and float ones run on the main thread at the next frame
// (sp::callHostNative posts them); the two text ones answer at once and touch no game state.
#include "bridge/host_natives.h"

#include <cstdlib>

#include "bridge/ad_network.h"
#include "bridge/comman_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host_natives.h"
#include "sugarplum_build_settings.h"

namespace sp_bridge {
namespace {
namespace natives {

void volumeOff() { CommanBridge::getInstance()->volumeOff(); }
void volumeOn() { CommanBridge::getInstance()->volumeOn(); }
void saveShareCallback() { CommanBridge::getInstance()->shareDone(); }
void rewardAdSuccessCallback() { AdNetwork::getInstance()->rewardAdSuccessCallback(); }
void rewardAdFailedCallback() { AdNetwork::getInstance()->rewardAdFailedCallback(); }
void failedToLoadBanner() { AdNetwork::getInstance()->failedToLoadBanner(); }
void resetviewscale(float bannerHeightPixels) { AdNetwork::getInstance()->resetviewscale(bannerHeightPixels); }
void resetviewscale1() { AdNetwork::getInstance()->resetviewscale1(); }
std::string initScaleVal() { return sp::build::kAppLovinSdkKey; }
std::string initStartApp() { return std::string(); }

}  // namespace natives

// A handler whose type does not match the kind in the list would give the host a wrong signature.
#define SP_CHECK_HOST_NATIVE(name, kind)                                            \
    static_assert(sp::HostNativeHandler(&natives::name).index() ==                  \
                      static_cast<size_t>(sp::HostNativeKind::kind),                \
                  "host native " #name ": its handler does not fit its kind");
SUGARPLUM_HOST_NATIVES(SP_CHECK_HOST_NATIVE)
#undef SP_CHECK_HOST_NATIVE

#define SP_HOST_NATIVE_ROW(name, kind) {#name, &natives::name},
const sp::HostNative kNatives[] = {SUGARPLUM_HOST_NATIVES(SP_HOST_NATIVE_ROW)};
#undef SP_HOST_NATIVE_ROW

}  // namespace

void installHostNatives() { sp::installHostNatives(kNatives, sizeof kNatives / sizeof kNatives[0]); }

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
        for (const sp::HostNative& n : kNatives) v.push_back(n.name);
        return v;
    }();
    return names;
}

}  // namespace sp_bridge
