// The ad networks of the desktop and headless game: AdMob and Unity Ads as simulated plug-ins, the
// host's AppLovin and StartApp methods over the same simulation, and the overlay that shows them.
//
//   sp_main::SimulatedAds ads(engine, "fill");           // --ads fill | none | FILE
//   AdNetwork::setPlugins(ads.plugins());
//   sp_main::SimulatedAdHostCalls host(recording, ads.host());   // headless: recorded, answered here
//   ads.host().defineOn(desktopHost);                    // desktop: the ad methods of the desktop host
//   ads.update();                                        // each frame, before the director's step
//   ads.overlay()->visit(renderer, sp::Affine::identity(), 255);   // after the scene is drawn
//
// The host side answers as the device's host does: a banner load shows the banner when it fills and
// reports its height through the native resetviewscale (failedToLoadBanner when it does not), an
// unload hides it and calls resetviewscale1, a full-screen show answers true only for a loaded ad, and
// a rewarded one that is closed calls rewardAdSuccessCallback. Natives go through sp::callHostNative,
// so their effect lands at the next frame, as on the device.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ads/ad_simulation.h"
#include "engine/ads/simulated_ad_plugins.h"
#include "engine/ads/test_ad_overlay.h"
#include "engine/core/ref.h"
#include "engine/host/host_calls.h"

namespace sp {
class Engine;
}

namespace sp_main {

class SimulatedHostAds {
public:
    static constexpr char kBannerPlacement[] = "banner";
    static constexpr char kInterstitialPlacement[] = "interstitial";
    static constexpr char kRewardedPlacement[] = "rewarded";

    explicit SimulatedHostAds(sp::AdSimulation& sim);
    ~SimulatedHostAds();
    SimulatedHostAds(const SimulatedHostAds&) = delete;
    SimulatedHostAds& operator=(const SimulatedHostAds&) = delete;

    // The host's SDKs load their full-screen ads when the app starts.
    void start();

    // True when `method` is one of the host's eight ad methods.
    static bool isAdMethod(const std::string& method);
    // Runs an ad method; the answer of a boolean one (false for a void one).
    bool call(const std::string& method);
    // What a boolean ad method would answer now, without showing anything.
    bool wouldAnswer(const std::string& method) const;
    void defineOn(sp::DesktopHostCalls& host);

private:
    struct NetworkSide final : sp::AdSimListener {
        NetworkSide(SimulatedHostAds& o, std::string n) : owner(o), network(std::move(n)) {}
        void loaded(const std::string& placement) override;
        void failed(const std::string& placement) override;
        void opened(const std::string&) override {}
        void closed(const std::string& placement, bool rewardEarned) override;
        SimulatedHostAds& owner;
        std::string network;
        bool bannerWanted = false;  // a load was asked for and is awaited
    };
    void bannerLoad(NetworkSide& side);
    void bannerUnload(NetworkSide& side);
    bool showFullScreen(NetworkSide& side, const char* placement);
    void reportBannerHeight(const NetworkSide& side);

    sp::AdSimulation& sim_;
    std::map<std::string, std::unique_ptr<NetworkSide>> sides_;
};

class SimulatedAds {
public:
    SimulatedAds(sp::Engine& engine, const std::string& adsOption);
    ~SimulatedAds();
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    sp::AdSimulation& simulation() { return sim_; }
    sp::AdPlugins plugins() { return plugins_.plugins(); }
    bool pushStarted() const { return plugins_.pushStarted(); }
    SimulatedHostAds& host() { return host_; }
    sp::TestAdOverlay* overlay() { return overlay_.get(); }
    void update() { sim_.update(); }

private:
    sp::AdSimulation sim_;
    sp::SimulatedAdPlugins plugins_;
    SimulatedHostAds host_;
    sp::RefPtr<sp::TestAdOverlay> overlay_;
};

// Headless host: every call reaches the recording host first (so tests see it, and a method removed
// there stays missing); the ad methods are answered by the simulation.
class SimulatedAdHostCalls final : public sp::HostCalls {
public:
    SimulatedAdHostCalls(sp::RecordingHostCalls& inner, SimulatedHostAds& ads) : inner_(inner), ads_(ads) {}

private:
    sp::HostCallResult invoke(const sp::HostCall& call) override;

    sp::RecordingHostCalls& inner_;
    SimulatedHostAds& ads_;
};

}  // namespace sp_main
