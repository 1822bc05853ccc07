// Recording ad plug-ins: every call becomes one line of text.
#include "engine/ads/recording_ad_plugins.h"

#include <algorithm>

namespace sp {

// Replaces the ad SDKs with a log: a call on any of the three sides appends a line to the owner's
// calls_, and queries are answered from the sets and heights filled in beforehand. The sides keep
// no state of their own but share the owner's, so a show on the AdMob side changes what isShown
// and the banner height report. Listeners are just stored here for the test to fire.
void RecordingAdPlugins::setAvailable(const std::string& placement, bool on) {
    if (on) {
        available_.insert(placement);
    } else {
        available_.erase(placement);
    }
}

void RecordingAdPlugins::setReady(const std::string& placement, bool on) {
    if (on) {
        ready_.insert(placement);
    } else {
        ready_.erase(placement);
    }
}

// Compares the whole recorded line, so a call without a placement is counted as "adMob.start()",
// parentheses included.
int RecordingAdPlugins::count(const std::string& call) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

void RecordingAdPlugins::AdMobSide::start() { owner.record("adMob.start", ""); }
void RecordingAdPlugins::AdMobSide::setListener(AdMobListener* listener) {
    // The line tells whether a listener was given, not which one; null reads
    // "adMob.setListener(none)".
    owner.record("adMob.setListener", listener ? "listener" : "none");
    owner.adMobListener_ = listener;
}
void RecordingAdPlugins::AdMobSide::cache(const std::string& placement) { owner.record("adMob.cache", placement); }
bool RecordingAdPlugins::AdMobSide::isAvailable(const std::string& placement) {
    owner.record("adMob.isAvailable", placement);
    return owner.available_.count(placement) > 0;
}
void RecordingAdPlugins::AdMobSide::show(const std::string& placement) {
    owner.record("adMob.show", placement);
    // Availability is not checked here. shown_ is a set, so one hide undoes any number of shows.
    owner.shown_.insert(placement);
}
void RecordingAdPlugins::AdMobSide::hide(const std::string& placement) {
    owner.record("adMob.hide", placement);
    owner.shown_.erase(placement);
}
float RecordingAdPlugins::AdMobSide::bannerHeightInPixels(const std::string& placement) {
    owner.record("adMob.bannerHeight", placement);
    float tallest = 0;
    for (const auto& [name, pixels] : owner.bannerHeights_) {
        // An empty placement asks for the tallest shown banner: with "home" at 100 and "shop" at
        // 150 both shown, "" gives 150 and "home" gives 100.
        if ((placement.empty() || placement == name) && owner.shown_.count(name) && pixels > tallest) tallest = pixels;
    }
    return tallest;
}

void RecordingAdPlugins::UnitySide::start() { owner.record("unityAds.start", ""); }
void RecordingAdPlugins::UnitySide::setListener(UnityAdsListener* listener) {
    owner.record("unityAds.setListener", listener ? "listener" : "none");
    owner.unityListener_ = listener;
}
bool RecordingAdPlugins::UnitySide::isReady(const std::string& placement) {
    owner.record("unityAds.isReady", placement);
    return owner.ready_.count(placement) > 0;
}
void RecordingAdPlugins::UnitySide::show(const std::string& placement) { owner.record("unityAds.show", placement); }

void RecordingAdPlugins::PushSide::start() { owner.record("push.start", ""); }

}  // namespace sp
