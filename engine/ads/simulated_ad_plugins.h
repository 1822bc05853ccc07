// The AdMob and Unity Ads plug-ins over the simulated networks (desktop and headless game).
//
//   sp::AdSimulation sim(engine.clock(), sp::AdSimConfig::fromOption(adsOption));
//   sim.addPlacement("ADMOB", "home", sp::AdKind::Banner);   // the game's placement setup
//   sp::SimulatedAdPlugins simulated(sim);
//   adLayer.setPlugins(simulated.plugins());
//
// AdMob answers as its SDK wrapper does: adViewDidReceiveAd / ...FailToReceiveAd... when a cache ends,
// adViewWillPresentScreen on show, and on close reward (rewarded ads) then the two dismiss calls; a
// full-screen placement is loaded again after it closed. Unity Ads loads all its placements on start,
// reports unityAdsReady or a no-fill state change, unityAdsDidStart on show and unityAdsDidFinish
// (completed) on close, then loads the placement again.
#pragma once

#include <string>

#include "engine/ads/ad_plugins.h"
#include "engine/ads/ad_simulation.h"

namespace sp {

class SimulatedAdPlugins {
public:
    static constexpr char kAdMob[] = "ADMOB";
    static constexpr char kUnityAds[] = "UNITY";
    static constexpr char kRewardCurrency[] = "coins";
    static constexpr double kRewardAmount = 1.0;
    // Unity Ads placement states, as its SDK numbers them.
    static constexpr int kUnityReady = 0;
    static constexpr int kUnityWaiting = 3;
    static constexpr int kUnityNoFill = 4;

    explicit SimulatedAdPlugins(AdSimulation& sim);
    ~SimulatedAdPlugins();
    SimulatedAdPlugins(const SimulatedAdPlugins&) = delete;
    SimulatedAdPlugins& operator=(const SimulatedAdPlugins&) = delete;

    AdPlugins plugins() { return {&adMob_, &unity_, &push_}; }
    bool pushStarted() const { return push_.started; }

private:
    struct AdMobSide final : AdMobPlugin, AdSimListener {
        explicit AdMobSide(AdSimulation& s) : sim(s) {}
        void requestChildDirected(const std::string& rating) override { sim.requestChildDirected(kAdMob, rating); }
        void start() override {}
        void setListener(AdMobListener* l) override { listener = l; }
        void cache(const std::string& placement) override { sim.cache(kAdMob, placement); }
        bool isAvailable(const std::string& placement) override { return sim.isLoaded(kAdMob, placement); }
        void show(const std::string& placement) override { sim.show(kAdMob, placement); }
        void hide(const std::string& placement) override { sim.hide(kAdMob, placement); }
        float bannerHeightInPixels(const std::string& placement) override { return sim.bannerHeight(kAdMob, placement); }
        void loaded(const std::string& placement) override;
        void failed(const std::string& placement) override;
        void opened(const std::string& placement) override;
        void closed(const std::string& placement, bool rewardEarned) override;
        AdSimulation& sim;
        AdMobListener* listener = nullptr;
    };
    struct UnitySide final : UnityAdsPlugin, AdSimListener {
        explicit UnitySide(AdSimulation& s) : sim(s) {}
        void requestChildDirected(const std::string& rating) override { sim.requestChildDirected(kUnityAds, rating); }
        void start() override;
        void setListener(UnityAdsListener* l) override { listener = l; }
        bool isReady(const std::string& placement) override { return sim.isLoaded(kUnityAds, placement); }
        void show(const std::string& placement) override { sim.show(kUnityAds, placement); }
        void loaded(const std::string& placement) override;
        void failed(const std::string& placement) override;
        void opened(const std::string& placement) override;
        void closed(const std::string& placement, bool rewardEarned) override;
        AdSimulation& sim;
        UnityAdsListener* listener = nullptr;
    };
    struct PushSide final : PushService {
        void start() override { started = true; }
        bool started = false;
    };

    AdSimulation& sim_;
    AdMobSide adMob_;
    UnitySide unity_;
    PushSide push_;
};

}  // namespace sp
