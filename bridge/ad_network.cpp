// Ad mediation: the waterfall per ad kind, the interstitial interval and review turn, reward results
// and the banner's share of the window.
#include "bridge/ad_network.h"

#include <cmath>
#include <utility>

#include "app/game_services.h"
#include "app/globals.h"
#include "app/settings_keys.h"
#include "bridge/ad_sequences.h"
#include "bridge/banner_scale.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/host/message_box.h"
#include "engine/storage/settings_store.h"

namespace {

// Requesting an ad resets the position in that kind's network list, and tryNextNetwork() then
// gives one entry at a time to a step; a step with nothing to show asks for the next entry.
// Failure callbacks resume the same walk, so positions live between calls. AdMob and Unity Ads are
// reached through plug-in pointers that may be null, AppLovin and StartApp through named host
// methods. Banner ratios go into the settings store, from which the running scene is scaled. The
// lists are loaded when getInstance() first creates the layer.
constexpr char kVoidSignature[] = "()V";
constexpr char kBoolSignature[] = "()Z";
constexpr char kStringSignature[] = "(Ljava/lang/String;)V";
constexpr char kNoAdsTitle[] = "No Ads To Display";
constexpr char kNoAdsText[] = "Please Try After Sometime";
// A host banner is hidden for AdMob's only when it takes more than this share of the window.
constexpr double kHostBannerHideBelowRatio = 0.99;

// A request starts as pending; a payout makes it earned, and a used-up list or a dismissal while
// still pending makes it failed.
constexpr int kRewardPending = 0;
constexpr int kRewardEarned = 1;
constexpr int kRewardFailed = 2;

// Returned by reference so that getInstance() and destroyInstance() rewrite the same pointer.
AdNetwork*& instanceSlot() {
    static AdNetwork* instance = nullptr;
    return instance;
}

const sp::AdPlugins& plugins() { return sp_app::services().adPlugins; }

sp::AdMobPlugin* adMob() { return plugins().adMob; }
sp::UnityAdsPlugin* unityAds() { return plugins().unityAds; }

// True implies the plug-in exists, so callers use adMob() without a null check after it.
bool adMobAvailable(const char* placement) { return adMob() && adMob()->isAvailable(placement); }
void adMobCache(const char* placement) {
    if (adMob()) adMob()->cache(placement);
}

sp::SettingsStore* store() { return sp::Engine::current().store(); }

}  // namespace

AdNetwork* AdNetwork::getInstance() {
    AdNetwork*& slot = instanceSlot();
    if (!slot) {
        // The slot is filled before init() runs, so a nested getInstance() call would get this
        // object instead of creating a second one.
        slot = new AdNetwork();
        slot->init();
    }
    return slot;
}

void AdNetwork::destroyInstance() {
    AdNetwork*& slot = instanceSlot();
    if (!slot) return;
    AdNetwork* old = slot;
    slot = nullptr;
    // The plug-ins were given this object as listener in loadTamsel(); they must let go of it
    // before the release below.
    if (adMob()) adMob()->setListener(nullptr);
    if (unityAds()) unityAds()->setListener(nullptr);
    old->release();
}

AdNetwork::~AdNetwork() = default;

bool AdNetwork::init() {
    if (!sp::Layer::init()) return false;
    // Loading fills AD_SHOW_COUNTER, so it must precede the subtraction below. With 35 and a start
    // at second 100, the last time becomes 65, and 100 - 65 is not under 35.
    if (sp::SettingsStore* s = store()) {
        sp_bridge::loadAdSequences(*s);
    } else {
        sp::log("Ad layer: no settings store; no ad sequences loaded");
    }
    bannerPosition_ = 0;
    fullAdPosition_ = 0;
    // The first interstitial request after start is not held back.
    lastFullAdTime_ = now() - AD_SHOW_COUNTER;
    return true;
}

// Whole seconds, rounded down, so intervals are compared to the second: 0.9 to 35.0 counts as 35.
int64_t AdNetwork::now() const { return static_cast<int64_t>(std::floor(sp::Engine::current().clock().seconds())); }

bool AdNetwork::hostBool(const char* method) {
    // A missing host reads as false, which sends the interstitial and reward steps on to the next
    // network.
    sp::HostCalls* host = sp::Engine::current().host();
    return host && host->callBool(method, kBoolSignature).value;
}

void AdNetwork::hostVoid(const char* method) {
    if (sp::HostCalls* host = sp::Engine::current().host()) host->callVoid(method, kVoidSignature);
}

// --- start ---

void AdNetwork::initTamsel() {
    // Before anything starts, so that no network makes a request without it.
    if (sp_app::services().childDirectedAds) requestChildDirectedAds();
    if (sp::PushService* push = plugins().push) push->start();
    if (adMob()) adMob()->start();
    if (unityAds()) unityAds()->start();
}

void AdNetwork::requestChildDirectedAds() {
    if (adMob()) adMob()->requestChildDirected(kMaxAdContentRating);
    if (unityAds()) unityAds()->requestChildDirected(kMaxAdContentRating);
    // AppLovin and StartApp are the host's: it maps the rating onto what their SDKs know.
    if (sp::HostCalls* host = sp::Engine::current().host()) {
        for (const char* method : {kAppLovinChildDirected, kStartAppChildDirected})
            host->callVoidWithString(method, kStringSignature, kMaxAdContentRating);
    }
}

void AdNetwork::loadTamsel() {
    if (adMob()) {
        // Set before the first cache request, so a result that comes back at once already has a
        // receiver.
        adMob()->setListener(this);
        adMob()->cache(kInterstitialPlacement);
        adMob()->cache(kBannerPlacement);
        adMob()->cache(kRewardedPlacement);
    }
    if (unityAds()) unityAds()->setListener(this);
    showBannerAds();
}

// --- banners ---

void AdNetwork::showBannerAd() { showBannerAds(); }

void AdNetwork::showBannerAds() {
    bannerPosition_ = 0;
    showBannerAdWithSequence();
}

void AdNetwork::hideBannerAd() {
    // Offered as AdMob's ratio because a host ratio is dropped while an AdMob banner is available,
    // and the scene must regain its full height either way.
    setViewScaleRatio(1.0f, kSourceAdMob);
    hideAdMobBannerAd();
    hideStartAppBannerAd();
    hideAppLovinBannerAd();
}

// True means an entry was used, not that an ad appeared. With UNITY, APPLOVIN, ADMOB, an unready
// Unity step calls back in at position 1, and AppLovin's refusal leads to position 2; the
// recursion ends with the list.
bool AdNetwork::tryNextNetwork(const std::vector<std::string>& sequence, uint64_t& position,
                               const NetworkSteps& steps) {
    if (position >= sequence.size()) return false;
    // The position moves on before the step runs, because the step may re-enter this walk and
    // would otherwise get the same entry again.
    const std::string& name = sequence[position++];
    const std::pair<const char*, void (AdNetwork::*)()> byName[] = {
        {sp_bridge::kAdMob, steps.adMob},
        {sp_bridge::kAppLovin, steps.appLovin},
        {sp_bridge::kStartApp, steps.startApp},
        {sp_bridge::kUnityAds, steps.unityAds},
    };
    // A name the kind has no step for (UNITY for banners, an unknown or empty one) ends the attempt.
    for (const auto& [network, step] : byName) {
        if (name == network && step) (this->*step)();
    }
    return true;
}

void AdNetwork::showBannerAdWithSequence() {
    // The result is not used: a banner list that runs out ends without a message, unlike the
    // reward list.
    tryNextNetwork(bannerAdSequence, bannerPosition_,
                   {&AdNetwork::showAdMobBannerAd, &AdNetwork::showAppLovinBannerAd,
                    &AdNetwork::showStartAppBannerAd, nullptr});
}

void AdNetwork::offerAdMobBannerRatio() {
    // Without the plug-in the height is 0, which gives ratio 1, the whole window.
    const float h = adMob() ? adMob()->bannerHeightInPixels("") : 0.0f;
    if (std::optional<float> ratio = sp_bridge::bannerRatio(h, CurscreenSize.height))
        setViewScaleRatio(*ratio, kSourceAdMob);
}

void AdNetwork::showAdMobBanner() {
    // Needs a plug-in, which both callers have: one has just checked availability, the other
    // answers AdMob's callback. Showing comes before the ratio, which is computed from the height
    // of the banner on screen.
    adMob()->show(kBannerPlacement);
    hideStartAppBannerAd();
    hideAppLovinBannerAd();
    offerAdMobBannerRatio();
}

void AdNetwork::showAdMobBannerAd() {
    if (adMobAvailable(kBannerPlacement)) {
        showAdMobBanner();
    } else {
        showBannerAdWithSequence();
    }
    // Set before the cache request, as the listener ignores results while it is false. A banner
    // that arrives later then replaces whatever host banner the walk has put up.
    bannerPending_ = true;
    adMobCache(kBannerPlacement);
}

// No result comes back here; the host reports a failed load through failedToLoadBanner(), which
// takes the next entry.
void AdNetwork::showAppLovinBannerAd() { hostVoid("appLovinBannerLoad"); }
void AdNetwork::showStartAppBannerAd() { hostVoid("startAppBannerLoad"); }

void AdNetwork::hideAdMobBannerAd() {
    setViewScaleRatio(1.0f, kSourceAdMob);
    if (adMob()) adMob()->hide(kBannerPlacement);
}

void AdNetwork::hideAppLovinBannerAd() { hostVoid("appLovinBannerUnLoad"); }
void AdNetwork::hideStartAppBannerAd() { hostVoid("startAppBannerUnLoad"); }

void AdNetwork::adViewDidReceiveAd(const std::string& placement) {
    // Only the first arrival after a banner request is acted on; once the flag is cleared, later
    // ones are ignored.
    if (placement != kBannerPlacement || !bannerPending_) return;
    showAdMobBanner();
    bannerPending_ = false;
}

void AdNetwork::adViewDidFailToReceiveAdWithError(const std::string& placement, const std::string&) {
    if (placement != kBannerPlacement || !bannerPending_) return;
    // Cleared before the walk goes on, because the next step may be AdMob's and set it again.
    bannerPending_ = false;
    showBannerAdWithSequence();
}

// --- interstitials ---

void AdNetwork::showFullAd() {
    // Kept in a member so that the step that finally shows an ad, perhaps several networks later,
    // starts the interval from the request.
    requestTime_ = now();
    if (requestTime_ - lastFullAdTime_ < AD_SHOW_COUNTER) return;
    // Every request that passes the interval counts towards the review turn.
    ++reviewCounter_;
    sp::SettingsStore* s = store();
    // From 7, the third counted request reaches 10; after the reset to 1 it takes nine more. If
    // the popup was already answered at that point, the counter runs past 10 and the equality no
    // longer matches.
    if (reviewCounter_ == kReviewTurn && s && s->getInt(sp_app::key::kIsReviewCancle) == 0) {
        // The review turn takes the place of an ad, so it starts a new interval too.
        lastFullAdTime_ = requestTime_;
        reviewCounter_ = 1;
        if (reviewOffer_) reviewOffer_();
        return;
    }
    fullAdPosition_ = 0;
    showFullAdWithSequence();
}

void AdNetwork::showFullAdWithSequence() {
    // If no network shows anything, the last ad time stays as it was and the next request may try
    // again at once.
    tryNextNetwork(intertialAdSequence, fullAdPosition_,
                   {&AdNetwork::showAdMobFullAd, &AdNetwork::showAppLovinFullAd, &AdNetwork::showStartAppFullAd,
                    &AdNetwork::showUnityFullAd});
}

void AdNetwork::showAdMobFullAd() {
    if (!adMobAvailable(kInterstitialPlacement)) {
        showFullAdWithSequence();
        return;
    }
    lastFullAdTime_ = requestTime_;
    adMob()->show(kInterstitialPlacement);
}

void AdNetwork::showUnityFullAd() {
    if (!unityAds() || !unityAds()->isReady(kUnityInterstitialPlacement)) {
        showFullAdWithSequence();
        return;
    }
    lastFullAdTime_ = requestTime_;
    unityAds()->show(kUnityInterstitialPlacement);
}

void AdNetwork::showAppLovinFullAd() {
    // The host's answer decides: false moves to the next network, true starts the interval.
    if (!hostBool("showApplovinFullAd")) {
        showFullAdWithSequence();
        return;
    }
    lastFullAdTime_ = requestTime_;
}

void AdNetwork::showStartAppFullAd() {
    if (!hostBool("showStartAppFullAd")) {
        showFullAdWithSequence();
        return;
    }
    lastFullAdTime_ = requestTime_;
}

// --- rewarded ads ---

void AdNetwork::showRewardAd() {
    // Reset before the walk, which can reach rewardAdFailed() within this call; a later reset
    // would wipe out that result.
    rewardResult_ = kRewardPending;
    rewardPosition_ = 0;
    showRewardAdWithSequence();
}

void AdNetwork::showRewardAdWithSequence() {
    // With three entries that all decline, the fourth call finds the list used up, and only then
    // does the player see the message.
    if (!tryNextNetwork(rewardAdSequence, rewardPosition_,
                        {&AdNetwork::showAdMobRewardAd, &AdNetwork::showAppLovinRewardAd,
                         &AdNetwork::showStartAppRewardAd, &AdNetwork::showUnityRewardAd}))
        rewardAdFailed();
}

void AdNetwork::showAdMobRewardAd() {
    if (adMobAvailable(kRewardedPlacement)) {
        adMob()->show(kRewardedPlacement);
        return;
    }
    // Requests an ad for a later attempt while this one goes on to the next network.
    adMobCache(kRewardedPlacement);
    showRewardAdWithSequence();
}

void AdNetwork::showUnityRewardAd() {
    if (unityAds() && unityAds()->isReady(kUnityRewardedPlacement)) {
        unityAds()->show(kUnityRewardedPlacement);
        return;
    }
    showRewardAdWithSequence();
}

void AdNetwork::showAppLovinRewardAd() {
    // When the host accepts, the result stays pending until its callbacks: success pays out,
    // failure resumes the walk at the next entry.
    if (!hostBool("showApplovinRewardAd")) showRewardAdWithSequence();
}

void AdNetwork::showStartAppRewardAd() {
    if (!hostBool("showStartAppRewardAd")) showRewardAdWithSequence();
}

void AdNetwork::rewardAdSuccess() { rewardResult_ = kRewardEarned; }

void AdNetwork::rewardAdFailed() {
    if (sp::MessageBox* box = sp::Engine::current().messages()) box->showMessage(kNoAdsTitle, kNoAdsText);
    rewardResult_ = kRewardFailed;
}

void AdNetwork::reward(const std::string&, const std::string&, double) {
    rewardAdSuccess();
    adMobCache(kRewardedPlacement);
}

void AdNetwork::adViewDidDismissScreen(const std::string& placement) {
    if (placement != kRewardedPlacement) return;
    // An earned reward survives the dismissal, and one reported after it still replaces the
    // failure.
    if (rewardResult_ == kRewardPending) rewardResult_ = kRewardFailed;
    adMobCache(kRewardedPlacement);
}

// Both dismissal callbacks may arrive for one ad; the second finds the result settled and merely
// asks for caching again.
void AdNetwork::adViewWillDismissScreen(const std::string& placement) { adViewDidDismissScreen(placement); }

void AdNetwork::unityAdsDidFinish(const std::string& placement, sp::UnityAdsFinishState) {
    // A skipped video still pays out.
    if (placement == kUnityRewardedPlacement) rewardAdSuccess();
}

// --- banner space ---

void AdNetwork::setViewScaleRatio(float ratio, int source) {
    // NaN is unequal to everything, so the unchanged-value check further down would let it into
    // the store.
    if (std::isnan(ratio)) {
        sp::log("Ad layer: view scale ratio is not a number; ignored");
        return;
    }
    if (source == kSourceHost && adMobAvailable(kBannerPlacement)) {
        // AdMob's banner wins over the host's. One that is not on screen yet is shown in their place,
        // so the strip the host banner leaves is not left empty.
        if (static_cast<double>(ratio) < kHostBannerHideBelowRatio) {
            hideStartAppBannerAd();
            hideAppLovinBannerAd();
            // A height of 0 means no AdMob banner is up yet. The ratio offered next carries
            // AdMob's source, so the nested call skips this branch and cannot loop.
            if (adMob()->bannerHeightInPixels("") <= 0) {
                adMob()->show(kBannerPlacement);
                offerAdMobBannerRatio();
            }
        }
        // The host's own ratio is not stored here, even when it is 0.99 or more.
        return;
    }
    sp::SettingsStore* s = store();
    if (!s) return;
    // Repeated offers, such as the two of 1.0 made by hideBannerAd(), do not restart the scaling.
    if (ratio == s->getFloat(sp_app::key::kAdScaleRatio)) return;
    // Stored first, because resetViewScale() reads the ratio back from the store.
    s->setFloat(sp_app::key::kAdScaleRatio, ratio);
    resetViewScale();
}

void AdNetwork::resetViewScale() {
    sp::Engine& engine = sp::Engine::current();
    if (!engine.store()) return;
    sp_bridge::animateSceneScale(engine.director().getRunningScene(),
                                 engine.store()->getFloat(sp_app::key::kAdScaleRatio));
}

void AdNetwork::resetviewscale(float bannerHeightPixels) {
    // A host banner of 284 pixels in a window of 1136 gives 0.75, which still yields to an
    // available AdMob banner.
    if (std::optional<float> ratio = sp_bridge::bannerRatio(bannerHeightPixels, CurscreenSize.height))
        setViewScaleRatio(*ratio, kSourceHost);
}
