// Recording ad plug-ins for tests: remember every call, answer what the test says, fire nothing alone.
//
//   sp::RecordingAdPlugins rec;
//   ads.setPlugins(rec.plugins());
//   rec.setAvailable("home", true);   rec.setReady("video", true);   rec.setBannerHeight("home", 100);
//   ... the game asks ...
//   EXPECT_EQ(rec.calls(), (std::vector<std::string>{"adMob.cache(home)", "adMob.show(home)"}));
//   rec.adMobListener()->adViewDidReceiveAd("home");   // the test plays the SDK's part
//
// Calls read "<plugin>.<operation>(<placement>)" with plugin adMob, unityAds or push. Queries
// (isAvailable, isReady, bannerHeightInPixels) are recorded too, so a test sees what was asked. A
// banner reports its height only between an AdMob show and hide of its placement.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/ad_plugins.h"

namespace sp {

class RecordingAdPlugins {
public:
    RecordingAdPlugins() = default;
    RecordingAdPlugins(const RecordingAdPlugins&) = delete;
    RecordingAdPlugins& operator=(const RecordingAdPlugins&) = delete;

    AdPlugins plugins() { return {&adMob_, &unity_, &push_}; }

    void setAvailable(const std::string& placement, bool on);  // AdMob
    void setReady(const std::string& placement, bool on);      // Unity Ads
    void setBannerHeight(const std::string& placement, float pixels) { bannerHeights_[placement] = pixels; }
    bool isShown(const std::string& placement) const { return shown_.count(placement) > 0; }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    int count(const std::string& call) const;

    AdMobListener* adMobListener() const { return adMobListener_; }
    UnityAdsListener* unityAdsListener() const { return unityListener_; }

private:
    struct AdMobSide final : AdMobPlugin {
        explicit AdMobSide(RecordingAdPlugins& o) : owner(o) {}
        void requestChildDirected(const std::string& rating) override { owner.record("adMob.requestChildDirected", rating); }
        void start() override;
        void setListener(AdMobListener* listener) override;
        void cache(const std::string& placement) override;
        bool isAvailable(const std::string& placement) override;
        void show(const std::string& placement) override;
        void hide(const std::string& placement) override;
        float bannerHeightInPixels(const std::string& placement) override;
        RecordingAdPlugins& owner;
    };
    struct UnitySide final : UnityAdsPlugin {
        explicit UnitySide(RecordingAdPlugins& o) : owner(o) {}
        void requestChildDirected(const std::string& rating) override {
            owner.record("unityAds.requestChildDirected", rating);
        }
        void start() override;
        void setListener(UnityAdsListener* listener) override;
        bool isReady(const std::string& placement) override;
        void show(const std::string& placement) override;
        RecordingAdPlugins& owner;
    };
    struct PushSide final : PushService {
        explicit PushSide(RecordingAdPlugins& o) : owner(o) {}
        void start() override;
        RecordingAdPlugins& owner;
    };

    void record(const char* what, const std::string& placement) {
        calls_.push_back(std::string(what) + "(" + placement + ")");
    }

    AdMobSide adMob_{*this};
    UnitySide unity_{*this};
    PushSide push_{*this};
    std::vector<std::string> calls_;
    std::set<std::string> available_;
    std::set<std::string> ready_;
    std::map<std::string, float> bannerHeights_;
    std::set<std::string> shown_;
    AdMobListener* adMobListener_ = nullptr;
    UnityAdsListener* unityListener_ = nullptr;
};

}  // namespace sp
