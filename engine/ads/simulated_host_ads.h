// The host's ad methods over the simulated networks: for the networks the host activity reaches
// itself, the static methods it offers (banner load and unload, full-screen and rewarded shows) and
// the natives through which it answers, as a device's host does.
//
//   sp::SimulatedHostAds host(sim, {{"appLovinBannerLoad", "APPLOVIN", sp::HostAdOp::BannerLoad}, ...},
//                             {"resetviewscale", "resetviewscale1", "failedToLoadBanner", "rewardAdSuccessCallback"});
//   host.start();                                   // its SDKs start when the game first reaches them
//   host.defineOn(desktopHost);                     // the ad methods of the desktop (or recording) host
//
// A banner load shows the banner when it fills and reports its height through the banner-height native
// (the banner-failed one when it does not), an unload hides it and calls the banner-closed native, a
// full-screen show answers true only for a loaded ad, and a rewarded one that is closed calls the
// reward native. Natives go through sp::callHostNative, so their effect lands at the next frame, as on
// the device.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_simulation.h"
#include "engine/host/host_calls.h"

namespace sp {

// ChildDirected takes the highest content rating as its text argument.
enum class HostAdOp { BannerLoad, BannerUnload, FullAd, RewardAd, ChildDirected };

struct HostAdMethod {
    const char* method;   // the host's static method
    const char* network;  // the simulated network that serves it
    HostAdOp op;
};

// The natives the host calls back with a banner's fate and a reward.
struct HostAdNatives {
    const char* bannerHeight = "";  // a float: the banner's height in pixels
    const char* bannerClosed = "";
    const char* bannerFailed = "";
    const char* rewardEarned = "";
};

class SimulatedHostAds {
public:
    static constexpr char kBannerPlacement[] = "banner";
    static constexpr char kInterstitialPlacement[] = "interstitial";
    static constexpr char kRewardedPlacement[] = "rewarded";

    SimulatedHostAds(AdSimulation& sim, std::vector<HostAdMethod> methods, HostAdNatives natives);
    ~SimulatedHostAds();
    SimulatedHostAds(const SimulatedHostAds&) = delete;
    SimulatedHostAds& operator=(const SimulatedHostAds&) = delete;

    // The host is up. Each network's SDK starts, and loads its full-screen ads, when the game first
    // reaches that network (its child-directed treatment, a banner load, a show): so every request it
    // makes is asked the way the game wants, as a family app's host starts an ad SDK only once its
    // treatment is set.
    void start();

    // True when `method` is one of the host's ad methods.
    bool isAdMethod(const std::string& method) const { return find(method) != nullptr; }
    // Runs an ad method (`argument`: the text of a ChildDirected one); the answer of a boolean one
    // (false for a void one).
    bool call(const std::string& method, const std::string& argument = "");
    // What a boolean ad method would answer now, without showing anything.
    bool wouldAnswer(const std::string& method) const;
    void defineOn(DesktopHostCalls& host);

private:
    struct NetworkSide final : AdSimListener {
        NetworkSide(SimulatedHostAds& o, std::string n) : owner(o), network(std::move(n)) {}
        void loaded(const std::string& placement) override;
        void failed(const std::string& placement) override;
        void opened(const std::string&) override {}
        void closed(const std::string& placement, bool rewardEarned) override;
        SimulatedHostAds& owner;
        std::string network;
        bool bannerWanted = false;  // a load was asked for and is awaited
        bool sdkStarted = false;
    };
    const HostAdMethod* find(const std::string& method) const;
    void bannerLoad(NetworkSide& side);
    void bannerUnload(NetworkSide& side);
    bool showFullScreen(NetworkSide& side, const char* placement);
    void reportBannerHeight(const NetworkSide& side);
    void startSdk(NetworkSide& side);

    AdSimulation& sim_;
    std::vector<HostAdMethod> methods_;
    HostAdNatives natives_;
    std::map<std::string, std::unique_ptr<NetworkSide>> sides_;
    bool hostUp_ = false;
};

}  // namespace sp
