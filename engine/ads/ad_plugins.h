// The ad plug-in layer: the AdMob and Unity Ads wrappers and the push service, as the game sees them.
//
//   sp::AdPlugins ads = backend.plugins();            // RecordingAdPlugins, SimulatedAdPlugins, JniAdPlugins
//   ads.push->start();  ads.adMob->start();  ads.unityAds->start();
//   ads.adMob->setListener(this);                     // an sp::AdMobListener
//   ads.adMob->cache("home");
//   if (ads.adMob->isAvailable("home")) ads.adMob->show("home");
//   float h = ads.adMob->bannerHeightInPixels("");    // "" : the banner on screen
//   if (ads.unityAds->isReady("video")) ads.unityAds->show("video");
//   ads.adMob->requestChildDirected("G");             // before start: every request is for children
//
// Listener calls arrive on the main thread. Placement names are the game's; the plug-in only keeps
// them apart. A backend that is missing (null pointer) is the caller's to skip.
#pragma once

#include <functional>
#include <string>

namespace sp {

class AdMobListener {
public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& placement) = 0;
    virtual void adViewDidFailToReceiveAdWithError(const std::string& placement, const std::string& error) = 0;
    virtual void adViewWillPresentScreen(const std::string& placement) = 0;
    virtual void adViewDidDismissScreen(const std::string& placement) = 0;
    virtual void adViewWillDismissScreen(const std::string& placement) = 0;
    virtual void adViewWillLeaveApplication(const std::string& placement) = 0;
    virtual void reward(const std::string& placement, const std::string& currency, double amount) = 0;
};

// How a Unity Ads video ended.
enum class UnityAdsFinishState { Error, Skipped, Completed };

class UnityAdsListener {
public:
    virtual ~UnityAdsListener() = default;
    virtual void unityAdsDidClick(const std::string& placement) = 0;
    virtual void unityAdsPlacementStateChanged(const std::string& placement, int oldState, int newState) = 0;
    virtual void unityAdsReady(const std::string& placement) = 0;
    virtual void unityAdsDidError(int error, const std::string& message) = 0;
    virtual void unityAdsDidStart(const std::string& placement) = 0;
    virtual void unityAdsDidFinish(const std::string& placement, UnityAdsFinishState state) = 0;
};

class AdMobPlugin {
public:
    virtual ~AdMobPlugin() = default;
    // Every request from now on is tagged for child-directed treatment, with ads rated at most
    // `maxAdContentRating` ("G", "PG", "T", "MA"). Called before start so that no request goes without.
    virtual void requestChildDirected(const std::string& maxAdContentRating) = 0;
    virtual void start() = 0;
    virtual void setListener(AdMobListener* listener) = 0;
    virtual void cache(const std::string& placement) = 0;
    virtual bool isAvailable(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void hide(const std::string& placement) = 0;
    // Height in pixels of the banner of `placement` ("" : the one on screen); 0 when there is none.
    virtual float bannerHeightInPixels(const std::string& placement) = 0;
};

class UnityAdsPlugin {
public:
    virtual ~UnityAdsPlugin() = default;
    // The app is directed to children: no behavioural ads. Unity Ads knows no content rating of its
    // own; the rating is handed over for a plug-in that maps it.
    virtual void requestChildDirected(const std::string& maxAdContentRating) = 0;
    // Starting also starts loading every placement; the SDK reloads one after it was shown.
    virtual void start() = 0;
    virtual void setListener(UnityAdsListener* listener) = 0;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual void start() = 0;
};

struct AdPlugins {
    AdMobPlugin* adMob = nullptr;
    UnityAdsPlugin* unityAds = nullptr;
    PushService* push = nullptr;
};

// What the ad backends report to the trace: "cache", "show", "hide", "fail", "reward", "closed".
enum class AdOp { Cache, Show, Hide, Fail, Reward, Closed };
const char* adOpName(AdOp op);

struct AdEvent {
    AdOp op = AdOp::Cache;
    std::string network;    // "ADMOB", "UNITY", ... as the backend names it
    std::string placement;
    // For a cache (a request): how the network was asked to treat it.
    bool childDirected = false;
    std::string maxAdContentRating;  // "" when none was asked for
    // For the show of a full-screen ad: seconds until its close button works (0 for the others).
    double closableAfterSeconds = 0;
};

using AdObserver = std::function<void(const AdEvent&)>;

}  // namespace sp
