// The simulated networks wired to the game's placements and to the host's ad methods.
#include "main/simulated_ads.h"

#include "bridge/ad_network.h"
#include "bridge/ad_sequences.h"
#include "engine/ads/host_natives.h"
#include "engine/core/engine.h"

namespace sp_main {
namespace {

// Tells call() which routine to run. The two banner operations belong to void host methods, the
// two full-screen ones to boolean methods, and defineOn registers them accordingly.
enum class HostAdOp { BannerLoad, BannerUnload, FullAd, RewardAd };

struct HostAdMethod {
    const char* method;
    const char* network;
    HostAdOp op;
};

// The single list behind isAdMethod, call, wouldAnswer and defineOn, so a new row reaches all of
// them. Its network must be one the constructor registers, because call() looks the side up with
// at(), which throws for an unknown key.
constexpr HostAdMethod kHostAdMethods[] = {
    {"appLovinBannerLoad", sp_bridge::kAppLovin, HostAdOp::BannerLoad},
    {"appLovinBannerUnLoad", sp_bridge::kAppLovin, HostAdOp::BannerUnload},
    {"showApplovinFullAd", sp_bridge::kAppLovin, HostAdOp::FullAd},
    {"showApplovinRewardAd", sp_bridge::kAppLovin, HostAdOp::RewardAd},
    {"startAppBannerLoad", sp_bridge::kStartApp, HostAdOp::BannerLoad},
    {"startAppBannerUnLoad", sp_bridge::kStartApp, HostAdOp::BannerUnload},
    {"showStartAppFullAd", sp_bridge::kStartApp, HostAdOp::FullAd},
    {"showStartAppRewardAd", sp_bridge::kStartApp, HostAdOp::RewardAd},
};

// The pointer refers to the static table, so callers may keep it. Null means the name is not an ad
// method.
const HostAdMethod* findMethod(const std::string& method) {
    for (const HostAdMethod& m : kHostAdMethods) {
        if (method == m.method) return &m;
    }
    return nullptr;
}

// The game's placements on the plug-in networks.
void addPluginPlacements(sp::AdSimulation& sim) {
    sim.addPlacement(sp_bridge::kAdMob, AdNetwork::kBannerPlacement, sp::AdKind::Banner);
    sim.addPlacement(sp_bridge::kAdMob, AdNetwork::kInterstitialPlacement, sp::AdKind::Interstitial);
    sim.addPlacement(sp_bridge::kAdMob, AdNetwork::kRewardedPlacement, sp::AdKind::Rewarded);
    sim.addPlacement(sp_bridge::kUnityAds, AdNetwork::kUnityInterstitialPlacement, sp::AdKind::Interstitial);
    sim.addPlacement(sp_bridge::kUnityAds, AdNetwork::kUnityRewardedPlacement, sp::AdKind::Rewarded);
}

}  // namespace

// --- the host's ad methods ---

SimulatedHostAds::SimulatedHostAds(sp::AdSimulation& sim) : sim_(sim) {
    for (const char* network : {sp_bridge::kAppLovin, sp_bridge::kStartApp}) {
        sim_.addPlacement(network, kBannerPlacement, sp::AdKind::Banner);
        sim_.addPlacement(network, kInterstitialPlacement, sp::AdKind::Interstitial);
        sim_.addPlacement(network, kRewardedPlacement, sp::AdKind::Rewarded);
        // The simulation is given a raw pointer to the side. Holding the side through a unique_ptr
        // keeps that address fixed wherever the pointer itself is stored.
        auto side = std::make_unique<NetworkSide>(*this, network);
        sim_.setListener(network, side.get());
        sides_[network] = std::move(side);
    }
}

// Detaches each listener before sides_ is destroyed, so the simulation keeps no pointer to a freed
// side. The simulation must therefore outlive this object.
SimulatedHostAds::~SimulatedHostAds() {
    for (const auto& entry : sides_) sim_.setListener(entry.first, nullptr);
}

// Banners are left out: they are requested only when the game calls a banner load method.
void SimulatedHostAds::start() {
    for (const auto& entry : sides_) {
        sim_.cache(entry.first, kInterstitialPlacement);
        sim_.cache(entry.first, kRewardedPlacement);
    }
}

bool SimulatedHostAds::isAdMethod(const std::string& method) { return findMethod(method) != nullptr; }

// False has several meanings: an unknown method, a void method that did run, or a full-screen ad
// that could not be shown.
bool SimulatedHostAds::call(const std::string& method) {
    const HostAdMethod* m = findMethod(method);
    if (!m) return false;
    NetworkSide& side = *sides_.at(m->network);
    switch (m->op) {
        case HostAdOp::BannerLoad: bannerLoad(side); return false;
        case HostAdOp::BannerUnload: bannerUnload(side); return false;
        case HostAdOp::FullAd: return showFullScreen(side, kInterstitialPlacement);
        case HostAdOp::RewardAd: return showFullScreen(side, kRewardedPlacement);
    }
    return false;
}

// Lets the headless host learn the answer before anything is shown. Unlike call(), it requests no
// load when the ad is missing.
bool SimulatedHostAds::wouldAnswer(const std::string& method) const {
    const HostAdMethod* m = findMethod(method);
    if (!m || sim_.fullScreen()) return false;
    if (m->op == HostAdOp::FullAd) return sim_.isLoaded(m->network, kInterstitialPlacement);
    if (m->op == HostAdOp::RewardAd) return sim_.isLoaded(m->network, kRewardedPlacement);
    return false;
}

// The registered functions capture this object, so it must outlive their use by the host. Each
// takes its own copy of the method name.
void SimulatedHostAds::defineOn(sp::DesktopHostCalls& host) {
    for (const HostAdMethod& m : kHostAdMethods) {
        const std::string method = m.method;
        if (m.op == HostAdOp::BannerLoad || m.op == HostAdOp::BannerUnload) {
            host.defineVoid(method, [this, method] { call(method); });
        } else {
            host.defineBool(method, [this, method] { return call(method); });
        }
    }
}

void SimulatedHostAds::reportBannerHeight(const NetworkSide& side) {
    sp::callHostNative("resetviewscale", sim_.bannerHeight(side.network, kBannerPlacement));
}

// Has three outcomes: a banner already up only has its height reported again, a loaded one is
// shown at once, and otherwise a load is requested and loaded() or failed() finishes the job
// later.
void SimulatedHostAds::bannerLoad(NetworkSide& side) {
    if (sim_.bannerHeight(side.network, kBannerPlacement) > 0) {
        reportBannerHeight(side);
        return;
    }
    if (sim_.show(side.network, kBannerPlacement)) {
        reportBannerHeight(side);
        return;
    }
    // Set before the request, so that an answer delivered from inside cache() would still find the
    // flag.
    side.bannerWanted = true;
    sim_.cache(side.network, kBannerPlacement);
}

// Clearing the flag first cancels a pending load: if the banner fills afterwards, loaded() ignores
// it. With no banner on screen the native is not called, as there is no height to give back.
void SimulatedHostAds::bannerUnload(NetworkSide& side) {
    side.bannerWanted = false;
    if (sim_.bannerHeight(side.network, kBannerPlacement) <= 0) return;
    sim_.hide(side.network, kBannerPlacement);
    sp::callHostNative("resetviewscale1");
}

// A failed show asks for a load, so a later attempt can succeed. The game still gets false for
// this one.
bool SimulatedHostAds::showFullScreen(NetworkSide& side, const char* placement) {
    if (sim_.show(side.network, placement)) return true;
    sim_.cache(side.network, placement);
    return false;
}

// Full-screen fills arrive here too and are ignored, as they wait for an explicit show. Dropping
// the flag before showing lets one request show at most one banner.
void SimulatedHostAds::NetworkSide::loaded(const std::string& placement) {
    if (placement != kBannerPlacement || !bannerWanted) return;
    bannerWanted = false;
    if (owner.sim_.show(network, placement)) owner.reportBannerHeight(*this);
}

// Only a banner that is still awaited is reported. A failed full-screen load, or a banner unloaded
// in the meantime, passes silently.
void SimulatedHostAds::NetworkSide::failed(const std::string& placement) {
    if (placement != kBannerPlacement || !bannerWanted) return;
    bannerWanted = false;
    sp::callHostNative("failedToLoadBanner");
}

// A rewarded ad closed early pays nothing. Either way the placement is requested again, ready for
// the next show.
void SimulatedHostAds::NetworkSide::closed(const std::string& placement, bool rewardEarned) {
    if (placement == kRewardedPlacement && rewardEarned) sp::callHostNative("rewardAdSuccessCallback");
    owner.sim_.cache(network, placement);
}

// --- the bundle ---

SimulatedAds::SimulatedAds(sp::Engine& engine, const std::string& adsOption)
    : sim_(engine.clock(), sp::AdSimConfig::fromOption(adsOption)),
      plugins_(sim_),
      host_(sim_),
      overlay_(sp::TestAdOverlay::create(sim_)) {
    // Members are built in declaration order, so sim_ exists before plugins_, host_ and overlay_
    // receive it, and it is destroyed after them, as the destructor of host_ requires.
    addPluginPlacements(sim_);
}

SimulatedAds::~SimulatedAds() = default;

// --- the headless host ---

sp::HostCallResult SimulatedAdHostCalls::invoke(const sp::HostCall& call) {
    if (!SimulatedHostAds::isAdMethod(call.method)) {
        switch (call.kind) {
            case sp::HostCallKind::Void: return inner_.callVoid(call.method, call.signature);
            case sp::HostCallKind::Bool: return inner_.callBool(call.method, call.signature);
            case sp::HostCallKind::VoidWithString:
                return inner_.callVoidWithString(call.method, call.signature, call.argument);
        }
    }
    // The answer is worked out and set before the recorder is called, so what it returns matches
    // the state of the simulation. The ad is shown only after a found, true answer; a false one
    // leaves the simulation untouched.
    if (call.kind == sp::HostCallKind::Bool) {
        inner_.setAnswer(call.method, ads_.wouldAnswer(call.method));
        const sp::HostCallResult r = inner_.callBool(call.method, call.signature);
        if (r.found && r.value) ads_.call(call.method);
        return r;
    }
    // The simulation acts only if the recorder knows the method, so a removed banner method has no
    // effect.
    const sp::HostCallResult r = inner_.callVoid(call.method, call.signature);
    if (r.found) ads_.call(call.method);
    return r;
}

}  // namespace sp_main
