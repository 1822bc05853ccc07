// The simulated SDKs' listener calls, in the order the real wrappers make them.
#include "engine/ads/simulated_ad_plugins.h"

namespace sp {

// Translates the simulation's events for two networks into the listener calls of the AdMob and
// Unity Ads plug-ins. Requests go through a side into the shared AdSimulation, which reports back
// to that same side, and the side passes the news on if a listener is set. The constructor
// registers both sides and the destructor removes them, so the simulation must outlive this
// object.
SimulatedAdPlugins::SimulatedAdPlugins(AdSimulation& sim) : sim_(sim), adMob_(sim), unity_(sim) {
    sim_.setListener(kAdMob, &adMob_);
    sim_.setListener(kUnityAds, &unity_);
}

// The simulation was given plain pointers to members of this object, so they are withdrawn before
// those members are destroyed.
SimulatedAdPlugins::~SimulatedAdPlugins() {
    sim_.setListener(kAdMob, nullptr);
    sim_.setListener(kUnityAds, nullptr);
}

// --- AdMob ---

void SimulatedAdPlugins::AdMobSide::loaded(const std::string& placement) {
    if (listener) listener->adViewDidReceiveAd(placement);
}

void SimulatedAdPlugins::AdMobSide::failed(const std::string& placement) {
    if (listener) listener->adViewDidFailToReceiveAdWithError(placement, "No fill");
}

void SimulatedAdPlugins::AdMobSide::opened(const std::string& placement) {
    if (listener) listener->adViewWillPresentScreen(placement);
}

void SimulatedAdPlugins::AdMobSide::closed(const std::string& placement, bool rewardEarned) {
    if (listener) {
        // The reward goes out before the dismiss calls, so a listener that resumes the game on
        // dismissal has already heard of it.
        if (rewardEarned) listener->reward(placement, kRewardCurrency, kRewardAmount);
        listener->adViewWillDismissScreen(placement);
        listener->adViewDidDismissScreen(placement);
    }
    // Stands outside the listener check, so the placement is loaded again even when nobody
    // listens.
    sim.cache(kAdMob, placement);
}

// --- Unity Ads ---

void SimulatedAdPlugins::UnitySide::start() {
    for (const std::string& placement : sim.placementsOf(kUnityAds)) sim.cache(kUnityAds, placement);
}

void SimulatedAdPlugins::UnitySide::loaded(const std::string& placement) {
    if (!listener) return;
    listener->unityAdsPlacementStateChanged(placement, kUnityWaiting, kUnityReady);
    listener->unityAdsReady(placement);
}

void SimulatedAdPlugins::UnitySide::failed(const std::string& placement) {
    if (listener) listener->unityAdsPlacementStateChanged(placement, kUnityWaiting, kUnityNoFill);
}

void SimulatedAdPlugins::UnitySide::opened(const std::string& placement) {
    if (listener) listener->unityAdsDidStart(placement);
}

// The reward flag is ignored: a close is reported as Completed either way.
void SimulatedAdPlugins::UnitySide::closed(const std::string& placement, bool) {
    if (listener) listener->unityAdsDidFinish(placement, UnityAdsFinishState::Completed);
    sim.cache(kUnityAds, placement);
}

}  // namespace sp
