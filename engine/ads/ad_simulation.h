// Simulated ad networks for the desktop and headless game: loads that fill (or not) after a set time,
// banners with a height, and full-screen test ads that the player closes after 5 s.
//
//   sp::AdSimulation sim(engine.clock(), sp::AdSimConfig::fromOption("fill"));
//   sim.addPlacement("ADMOB", "home", sp::AdKind::Banner);
//   sim.setListener("ADMOB", &adMobSide);       // an sp::AdSimListener
//   sim.requestChildDirected("ADMOB", "G");     // what its later requests are asked with
//   sim.cache("ADMOB", "home");                 // loads; the rule says when and whether it fills
//   sim.update();                               // every frame, main thread: due results go out here
//   if (sim.isLoaded("ADMOB", "home")) sim.show("ADMOB", "home");
//   float h = sim.bannerStripHeight();          // the tallest banner on screen, pixels
//   if (sim.canClose()) sim.closeFullScreen();  // the overlay's close button
//
// Nothing here draws: TestAdOverlay (test_ad_overlay.h) shows this state on screen.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/ad_plugins.h"
#include "engine/ads/ad_sim_config.h"
#include "engine/core/clock.h"
#include "engine/core/listeners.h"

namespace sp {

enum class AdKind { Banner, Interstitial, Rewarded };

// One network's side of the SDK: what it hears about its placements.
class AdSimListener {
public:
    virtual ~AdSimListener() = default;
    virtual void loaded(const std::string& placement) = 0;
    virtual void failed(const std::string& placement) = 0;
    virtual void opened(const std::string& placement) = 0;
    // A full-screen ad was closed; `rewardEarned` for a rewarded ad watched to its end.
    virtual void closed(const std::string& placement, bool rewardEarned) = 0;
};

class AdSimulation {
public:
    static constexpr double kCloseAfterSeconds = 5.0;  // the test ad's close button works after this
    // Frame steps summed onto an epoch-sized clock (a step of 1/60 s rounds by up to 1e-7 s) drift a
    // little; a time this close counts as reached.
    static constexpr double kTimeToleranceSeconds = 1e-3;

    struct FullScreenAd {
        std::string network;
        std::string placement;
        AdKind kind = AdKind::Interstitial;
        double shownAt = 0;
    };

    AdSimulation(const Clock& clock, AdSimConfig config);

    // How a network is asked to treat its requests: recorded with every cache from then on.
    struct Treatment {
        bool childDirected = false;
        std::string maxAdContentRating;
    };

    void addPlacement(const std::string& network, const std::string& placement, AdKind kind);
    void requestChildDirected(const std::string& network, const std::string& maxAdContentRating);
    Treatment treatmentOf(const std::string& network) const;
    void setListener(const std::string& network, AdSimListener* listener);
    ListenerId addObserver(AdObserver observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ListenerId id) { observers_.remove(id); }
    std::vector<std::string> placementsOf(const std::string& network) const;

    // Starts a load unless one is under way or done. An unknown placement logs once and never loads.
    void cache(const std::string& network, const std::string& placement);
    bool isLoaded(const std::string& network, const std::string& placement) const;
    // Shows a loaded placement (using up a full-screen one); false when not loaded or a full-screen ad
    // is already up.
    bool show(const std::string& network, const std::string& placement);
    void hide(const std::string& network, const std::string& placement);
    // 0 when the placement's banner is not on screen; placement "" : the network's tallest on screen.
    float bannerHeight(const std::string& network, const std::string& placement) const;
    float bannerStripHeight() const;
    // The network of the tallest banner on screen, "" when none.
    std::string bannerStripNetwork() const;

    const std::optional<FullScreenAd>& fullScreen() const { return fullScreen_; }
    bool canClose() const;
    // The close button: false (nothing happens) before kCloseAfterSeconds or with no ad up.
    bool closeFullScreen();

    // Delivers the load results that are due. Call once per frame on the main thread.
    void update();

private:
    enum class State { Idle, Loading, Loaded, Failed };
    struct Placement {
        AdKind kind = AdKind::Interstitial;
        State state = State::Idle;
        double dueAt = 0;
        uint64_t cachedOrder = 0;  // results due together go out in the order they were asked for
        bool bannerShown = false;
        float bannerHeight = 0;
    };
    using Key = std::pair<std::string, std::string>;

    Placement* find(const std::string& network, const std::string& placement);
    const Placement* find(const std::string& network, const std::string& placement) const;
    AdSimListener* listenerOf(const std::string& network) const;
    void notify(AdOp op, const std::string& network, const std::string& placement);

    const Clock& clock_;
    AdSimConfig config_;
    std::map<Key, Placement> placements_;
    std::map<std::string, AdSimListener*> listeners_;
    std::map<std::string, Treatment> treatments_;
    std::optional<FullScreenAd> fullScreen_;
    Listeners<const AdEvent&> observers_;
    uint64_t nextCacheOrder_ = 0;
};

}  // namespace sp
