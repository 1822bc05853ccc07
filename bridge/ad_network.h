// The ad layer: banners, interstitials and rewarded ads, each worked down its network sequence.
//
//   sp_app::services().adPlugins = simulated.plugins();   // entry point: the ad plug-in backend
//   AdNetwork* ads = AdNetwork::getInstance();    // first use loads the sequences and the interval
//   ads->initTamsel();  ads->loadTamsel();        // start the plug-ins, cache, first banner
//   ads->showFullAd();                            // an interstitial, unless one was shown too recently
//   ads->showRewardAd();  ads->rewardResult();    // 0 pending, 1 earned, 2 failed
//   ads->setViewScaleRatio(0.9f, AdNetwork::kSourceHost);   // a banner took a tenth of the window
//
// AdMob and Unity Ads are reached through the plug-ins (sp_app::services().adPlugins; a missing one
// counts as never available), AppLovin and StartApp through host methods.
// Every call runs on the main thread; the host's natives reach it through the main-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/ad_plugins.h"
#include "engine/core/sprite.h"

class AdNetwork : public sp::Layer, public sp::AdMobListener, public sp::UnityAdsListener {
public:
    // Who offers a view scale ratio.
    static constexpr int kSourceAdMob = 1;
    static constexpr int kSourceHost = 2;

    static AdNetwork* getInstance();
    // Drops the instance: the next getInstance() starts afresh (a new game in the same process).
    static void destroyInstance();
    // What answers an interstitial request on the review turn (the bridge's rate popup offer).
    void setReviewOffer(std::function<void()> offer) { reviewOffer_ = std::move(offer); }

    ~AdNetwork() override;
    bool init() override;

    // --- start ---
    // With child-directed ads on (the build's SP_CHILD_DIRECTED), first asks every network to treat
    // its requests as directed to children, rated at most kMaxAdContentRating.
    void initTamsel();
    void loadTamsel();

    // --- banners ---
    void showBannerAd();
    void showBannerAds();
    void hideBannerAd();
    void showBannerAdWithSequence();
    void showAdMobBannerAd();
    void showAppLovinBannerAd();
    void showStartAppBannerAd();
    void hideAdMobBannerAd();
    void hideAppLovinBannerAd();
    void hideStartAppBannerAd();

    // --- interstitials ---
    void showFullAd();
    void showFullAdWithSequence();
    void showAdMobFullAd();
    void showAppLovinFullAd();
    void showStartAppFullAd();
    void showUnityFullAd();

    // --- rewarded ads ---
    void showRewardAd();
    void showRewardAdWithSequence();
    void showAdMobRewardAd();
    void showAppLovinRewardAd();
    void showStartAppRewardAd();
    void showUnityRewardAd();
    void rewardAdSuccess();
    void rewardAdFailed();

    // --- banner space ---
    void setViewScaleRatio(float ratio, int source);
    void resetViewScale();

    // --- what the host's natives do, on the main thread ---
    void failedToLoadBanner() { showBannerAdWithSequence(); }
    void rewardAdSuccessCallback() { rewardAdSuccess(); }
    void rewardAdFailedCallback() { showRewardAdWithSequence(); }
    void resetviewscale(float bannerHeightPixels);
    void resetviewscale1() { setViewScaleRatio(1.0f, kSourceHost); }

    // --- AdMob listener ---
    void adViewDidReceiveAd(const std::string& placement) override;
    void adViewDidFailToReceiveAdWithError(const std::string& placement, const std::string& error) override;
    void adViewWillPresentScreen(const std::string&) override {}
    void adViewDidDismissScreen(const std::string& placement) override;
    void adViewWillDismissScreen(const std::string& placement) override;
    void adViewWillLeaveApplication(const std::string&) override {}
    void reward(const std::string& placement, const std::string& currency, double amount) override;

    // --- Unity Ads listener ---
    void unityAdsDidClick(const std::string&) override {}
    void unityAdsPlacementStateChanged(const std::string&, int, int) override {}
    void unityAdsReady(const std::string&) override {}
    void unityAdsDidError(int, const std::string&) override {}
    void unityAdsDidStart(const std::string&) override {}
    void unityAdsDidFinish(const std::string& placement, sp::UnityAdsFinishState state) override;

    // --- state, for the trace and tests ---
    int rewardResult() const { return rewardResult_; }
    bool bannerPending() const { return bannerPending_; }
    int64_t lastInterstitialTime() const { return lastFullAdTime_; }
    int reviewCounter() const { return reviewCounter_; }

    static constexpr char kBannerPlacement[] = "home";
    static constexpr char kInterstitialPlacement[] = "gameover";
    static constexpr char kRewardedPlacement[] = "rewarded";
    static constexpr char kUnityInterstitialPlacement[] = "video";
    static constexpr char kUnityRewardedPlacement[] = "rewardedVideo";
    // AdMob's lowest rating (general audiences); every network is asked for it.
    static constexpr char kMaxAdContentRating[] = "G";
    // The host's methods that set AppLovin's and StartApp's treatment, "(Ljava/lang/String;)V".
    static constexpr char kAppLovinChildDirected[] = "setAppLovinChildDirected";
    static constexpr char kStartAppChildDirected[] = "setStartAppChildDirected";
    // The review counter starts here and offers the rate popup on reaching kReviewTurn.
    static constexpr int kReviewCounterStart = 7;
    static constexpr int kReviewTurn = 10;

private:
    // What each network name does for one ad kind; null where the kind has no such network.
    struct NetworkSteps {
        void (AdNetwork::*adMob)();
        void (AdNetwork::*appLovin)();
        void (AdNetwork::*startApp)();
        void (AdNetwork::*unityAds)();
    };

    AdNetwork() = default;
    // Takes the entry at `position` and advances it; false when the sequence is used up.
    bool tryNextNetwork(const std::vector<std::string>& sequence, uint64_t& position, const NetworkSteps& steps);
    void showAdMobBanner();
    // Offers 1 - h/H for the AdMob banner on screen (nothing for an unusable height).
    void offerAdMobBannerRatio();
    void requestChildDirectedAds();
    bool hostBool(const char* method);
    void hostVoid(const char* method);
    int64_t now() const;

    uint64_t bannerPosition_ = 0;
    uint64_t fullAdPosition_ = 0;
    uint64_t rewardPosition_ = 0;
    int64_t lastFullAdTime_ = 0;
    int64_t requestTime_ = 0;
    bool bannerPending_ = false;
    int rewardResult_ = 0;
    int reviewCounter_ = kReviewCounterStart;
    std::function<void()> reviewOffer_;
};
