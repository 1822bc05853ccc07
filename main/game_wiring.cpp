// The one place that fills the game's services: the screen table (levels whose activity is not built
// yet open the placeholder), the rate popup, the run's backends and the host natives.
#include "main/game_wiring.h"

#include <memory>

#include "activities/dressup_1.h"
#include "activities/makeup_up.h"
#include "activities/room_decoration.h"
#include "activities/spa_view.h"
#include "activities/tree_decoration.h"
#include "bridge/ad_network.h"
#include "bridge/ad_sequences.h"
#include "bridge/banner_scale.h"
#include "bridge/host_natives.h"
#include "engine/core/engine.h"
#include "screens/level_map.h"
#include "screens/last_view.h"
#include "screens/level_placeholder.h"
#include "screens/main_scrren.h"
#include "screens/rate_popup.h"
#include "screens/splash_screen.h"

namespace sp_main {

void wireGame(sp::Engine& engine, const RunWiring& run) {
    // A new game starts a new ad layer.
    AdNetwork::destroyInstance();
    auto services = std::make_unique<sp_app::GameServices>();

    sp_app::ScreenFactories& f = services->screens;
    f.splash = &SplashScreen::createScene;
    f.home = &Main_Scrren::createScene;
    f.levelMap = &Level_Map::createScene;
    f.levels[0] = &spa_View::createScene;
    f.levels[1] = &Makup_up::createScene;
    f.levels[2] = &Dressup_1::createScene;
    f.levels[3] = &Room_Decoration::createScene;
    f.levels[4] = &Tree_Decoration::createScene;
    f.finalView = &Last_View::createScene;
    f.levelPlaceholder = &LevelPlaceholder::createScene;

    // The bridge shows the screens' rate popup.
    services->reviewPopup = []() -> sp::Node* { return RatePopup::create(); };
    services->adPlugins = run.adPlugins;
    services->view = run.view;
    engine.setGameContext(std::move(services));

    // The host's natives reach the bridge; scenes shrink for a banner about their top edge.
    sp_bridge::installHostNatives();
    sp_bridge::pivotScenesAtTop(engine.director());
}

sp::SimulatedAdsSetup simulatedAdsSetup() {
    using sp::AdKind;
    using sp::HostAdOp;
    using namespace sp_bridge;
    sp::SimulatedAdsSetup setup;
    setup.pluginPlacements = {
        {kAdMob, AdNetwork::kBannerPlacement, AdKind::Banner},
        {kAdMob, AdNetwork::kInterstitialPlacement, AdKind::Interstitial},
        {kAdMob, AdNetwork::kRewardedPlacement, AdKind::Rewarded},
        {kUnityAds, AdNetwork::kUnityInterstitialPlacement, AdKind::Interstitial},
        {kUnityAds, AdNetwork::kUnityRewardedPlacement, AdKind::Rewarded},
    };
    setup.hostMethods = {
        {"appLovinBannerLoad", kAppLovin, HostAdOp::BannerLoad},
        {"appLovinBannerUnLoad", kAppLovin, HostAdOp::BannerUnload},
        {"showApplovinFullAd", kAppLovin, HostAdOp::FullAd},
        {"showApplovinRewardAd", kAppLovin, HostAdOp::RewardAd},
        {"startAppBannerLoad", kStartApp, HostAdOp::BannerLoad},
        {"startAppBannerUnLoad", kStartApp, HostAdOp::BannerUnload},
        {"showStartAppFullAd", kStartApp, HostAdOp::FullAd},
        {"showStartAppRewardAd", kStartApp, HostAdOp::RewardAd},
    };
    setup.natives = {"resetviewscale", "resetviewscale1", "failedToLoadBanner", "rewardAdSuccessCallback"};
    return setup;
}

}  // namespace sp_main
