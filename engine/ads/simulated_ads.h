// The ad networks of the desktop and headless game: AdMob and Unity Ads as simulated plug-ins, the
// host's ad methods over the same simulation (simulated_host_ads.h), and the overlay that shows them.
// The game says in a plain setup which placements and host methods it uses.
//
//   sp::SimulatedAdsSetup setup;                          // the game's names (main/ wiring)
//   setup.pluginPlacements = {{"ADMOB", "home", sp::AdKind::Banner}, ...};
//   setup.hostMethods = {{"appLovinBannerLoad", "APPLOVIN", sp::HostAdOp::BannerLoad}, ...};
//   setup.natives = {"resetviewscale", "resetviewscale1", "failedToLoadBanner", "rewardAdSuccessCallback"};
//   sp::SimulatedAds ads(engine, "fill", setup);          // --ads fill | none | FILE
//   plugins = ads.plugins();
//   ads.host().start();
//   ads.update();                                         // each frame, before the director's step
//   ads.overlay()->visit(renderer, sp::Affine::identity(), 255);   // after the scene is drawn
#pragma once

#include <string>
#include <vector>

#include "engine/ads/ad_simulation.h"
#include "engine/ads/simulated_ad_plugins.h"
#include "engine/ads/simulated_host_ads.h"
#include "engine/ads/test_ad_overlay.h"
#include "engine/core/ref.h"

namespace sp {

class Engine;

struct SimulatedPlacement {
    const char* network;
    const char* placement;
    AdKind kind;
};

struct SimulatedAdsSetup {
    std::vector<SimulatedPlacement> pluginPlacements;  // the game's placements on AdMob and Unity Ads
    std::vector<HostAdMethod> hostMethods;
    HostAdNatives natives;
};

class SimulatedAds {
public:
    SimulatedAds(Engine& engine, const std::string& adsOption, const SimulatedAdsSetup& setup);
    ~SimulatedAds();
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    AdSimulation& simulation() { return sim_; }
    AdPlugins plugins() { return plugins_.plugins(); }
    bool pushStarted() const { return plugins_.pushStarted(); }
    SimulatedHostAds& host() { return host_; }
    TestAdOverlay* overlay() { return overlay_.get(); }
    void update() { sim_.update(); }

private:
    AdSimulation sim_;
    SimulatedAdPlugins plugins_;
    SimulatedHostAds host_;
    RefPtr<TestAdOverlay> overlay_;
};

}  // namespace sp
