// The host's ad methods answered by the simulated networks.
#include "engine/ads/simulated_host_ads.h"

#include <utility>

#include "engine/host/host_natives.h"

namespace sp {

// --- the host's ad methods ---

SimulatedHostAds::SimulatedHostAds(AdSimulation& sim, std::vector<HostAdMethod> methods, HostAdNatives natives)
    : sim_(sim), methods_(std::move(methods)), natives_(natives) {
    // Several methods can name one network, but it gets a single side: with BannerLoad and
    // BannerUnload both on APPLOVIN, the second pass skips. Building another side would replace
    // and destroy the first in sides_ and lose its banner state.
    for (const HostAdMethod& m : methods_) {
        const std::string network = m.network;
        if (sides_.count(network)) continue;
        sim_.addPlacement(network, kBannerPlacement, AdKind::Banner);
        sim_.addPlacement(network, kInterstitialPlacement, AdKind::Interstitial);
        sim_.addPlacement(network, kRewardedPlacement, AdKind::Rewarded);
        auto side = std::make_unique<NetworkSide>(*this, network);
        sim_.setListener(network, side.get());
        sides_[network] = std::move(side);
    }
}

// The simulation was given raw pointers to the sides, so they are withdrawn before sides_ frees
// them. The simulation must therefore outlive this object.
SimulatedHostAds::~SimulatedHostAds() {
    for (const auto& entry : sides_) sim_.setListener(entry.first, nullptr);
}

void SimulatedHostAds::start() { hostUp_ = true; }

void SimulatedHostAds::startSdk(NetworkSide& side) {
    // A call made before start() leaves sdkStarted false, so a later call can still start the
    // network. Banners are not preloaded here; they are cached on request.
    if (!hostUp_ || side.sdkStarted) return;
    side.sdkStarted = true;
    sim_.cache(side.network, kInterstitialPlacement);
    sim_.cache(side.network, kRewardedPlacement);
}

const HostAdMethod* SimulatedHostAds::find(const std::string& method) const {
    for (const HostAdMethod& m : methods_) {
        if (method == m.method) return &m;
    }
    return nullptr;
}

bool SimulatedHostAds::call(const std::string& method, const std::string& argument) {
    const HostAdMethod* m = find(method);
    if (!m) return false;
    // The constructor made a side for the network of every entry in methods_, so at() finds one
    // for any method that find() returns.
    NetworkSide& side = *sides_.at(m->network);
    if (m->op == HostAdOp::ChildDirected) {
        // Told before its SDK starts, as the game's ad layer does: the preloads below carry it.
        sim_.requestChildDirected(m->network, argument);
        startSdk(side);
        return false;
    }
    startSdk(side);
    switch (m->op) {
        case HostAdOp::ChildDirected: return false;
        case HostAdOp::BannerLoad: bannerLoad(side); return false;
        case HostAdOp::BannerUnload: bannerUnload(side); return false;
        case HostAdOp::FullAd: return showFullScreen(side, kInterstitialPlacement);
        case HostAdOp::RewardAd: return showFullScreen(side, kRewardedPlacement);
    }
    return false;
}

// Purely a query: it neither starts the SDK nor requests a load, unlike call(). While a
// full-screen ad is up the answer is false, even for a loaded placement.
bool SimulatedHostAds::wouldAnswer(const std::string& method) const {
    const HostAdMethod* m = find(method);
    if (!m || sim_.fullScreen()) return false;
    if (m->op == HostAdOp::FullAd) return sim_.isLoaded(m->network, kInterstitialPlacement);
    if (m->op == HostAdOp::RewardAd) return sim_.isLoaded(m->network, kRewardedPlacement);
    return false;
}

void SimulatedHostAds::defineOn(DesktopHostCalls& host) {
    for (const HostAdMethod& m : methods_) {
        const std::string method = m.method;
        if (m.op == HostAdOp::ChildDirected) {
            // The lambda keeps its own copy of the name but a bare this, so this object must live
            // as long as the host can call the method.
            host.defineVoidWithString(method, [this, method](const std::string& rating) { call(method, rating); });
        } else if (m.op == HostAdOp::BannerLoad || m.op == HostAdOp::BannerUnload) {
            host.defineVoid(method, [this, method] { call(method); });
        } else {
            host.defineBool(method, [this, method] { return call(method); });
        }
    }
}

void SimulatedHostAds::reportBannerHeight(const NetworkSide& side) {
    callHostNative(natives_.bannerHeight, sim_.bannerHeight(side.network, kBannerPlacement));
}

void SimulatedHostAds::bannerLoad(NetworkSide& side) {
    // A positive height means the banner is already up, so a repeated load only reports the height
    // again.
    if (sim_.bannerHeight(side.network, kBannerPlacement) > 0) {
        reportBannerHeight(side);
        return;
    }
    if (sim_.show(side.network, kBannerPlacement)) {
        reportBannerHeight(side);
        return;
    }
    // Set before cache() so that loaded() or failed() finds the request even if the answer comes
    // during that call.
    side.bannerWanted = true;
    sim_.cache(side.network, kBannerPlacement);
}

void SimulatedHostAds::bannerUnload(NetworkSide& side) {
    // Cancels a pending load first: if it fills after the unload, loaded() ignores it. A banner
    // that was not up produces no closed native.
    side.bannerWanted = false;
    if (sim_.bannerHeight(side.network, kBannerPlacement) <= 0) return;
    sim_.hide(side.network, kBannerPlacement);
    callHostNative(natives_.bannerClosed);
}

bool SimulatedHostAds::showFullScreen(NetworkSide& side, const char* placement) {
    if (sim_.show(side.network, placement)) return true;
    // A show that fails requests a load, so a later attempt can succeed; this one still answers
    // false.
    sim_.cache(side.network, placement);
    return false;
}

void SimulatedHostAds::NetworkSide::loaded(const std::string& placement) {
    // Full-screen loads need no answer here, since the game learns of them by trying a show.
    if (placement != kBannerPlacement || !bannerWanted) return;
    bannerWanted = false;
    if (owner.sim_.show(network, placement)) owner.reportBannerHeight(*this);
}

void SimulatedHostAds::NetworkSide::failed(const std::string& placement) {
    if (placement != kBannerPlacement || !bannerWanted) return;
    bannerWanted = false;
    callHostNative(owner.natives_.bannerFailed);
}

void SimulatedHostAds::NetworkSide::closed(const std::string& placement, bool rewardEarned) {
    // A rewarded ad closed without earning its reward calls no native, yet it is loaded again like
    // any other closed placement.
    if (placement == kRewardedPlacement && rewardEarned) callHostNative(owner.natives_.rewardEarned);
    owner.sim_.cache(network, placement);
}

}  // namespace sp
