// The device's ad plug-ins: static methods of the Java plug-in class that wraps the AdMob, Unity Ads
// and push SDKs, and the two natives through which that class reports the SDKs' listener calls.
//
//   // On the main thread (or in JNI_OnLoad), where the app's class loader sees the plug-in class:
//   sp::JniAdPlugins jni(vm, env, sp::build::kAdPluginClassPath);
//   adLayer.setPlugins(jni.plugins());
//
// Java side, class org/sugarplum/game/AdPlugins (the build setting):
//   static void adMobRequestChildDirected(String maxAdContentRating); static void unityAdsRequestChildDirected(String r);
//   static void adMobStart(); static void adMobCache(String p); static boolean adMobIsAvailable(String p);
//   static void adMobShow(String p); static void adMobHide(String p); static float adMobBannerHeight(String p);
//   static void unityAdsStart(); static boolean unityAdsIsReady(String p); static void unityAdsShow(String p);
//   static void pushStart();
//   static native void onAdMobEvent(String event, String placement, String text, double amount);
//   static native void onUnityAdsEvent(String event, String placement, String text, int a, int b);
// AdMob events: received, failed (text: error), present, willDismiss, didDismiss, leave, reward (text:
// currency). Unity Ads events: click, stateChanged (a, b: old and new state), ready, error (a: code,
// text: message), start, finish (a: 0 error, 1 skipped, 2 completed). The SDKs call them on threads of
// their own; the listener hears them on the main thread at the next frame. A missing Java method counts
// as "not available" and is logged once.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/ads/ad_plugins.h"

namespace sp {

class JniAdPlugins {
public:
    JniAdPlugins(JavaVM* vm, JNIEnv* env, const std::string& classPath);
    ~JniAdPlugins();
    JniAdPlugins(const JniAdPlugins&) = delete;
    JniAdPlugins& operator=(const JniAdPlugins&) = delete;

    bool hasClass() const { return class_ != nullptr; }
    AdPlugins plugins() { return {&adMob_, &unity_, &push_}; }

    // Reached from the natives (on the main thread, through the host inbox).
    void deliverAdMob(const std::string& event, const std::string& placement, const std::string& text,
                      double amount);
    void deliverUnityAds(const std::string& event, const std::string& placement, const std::string& text,
                         int a, int b);

private:
    enum class Returns { Void, Bool, Float };
    struct Answer {
        bool found = false;
        bool flag = false;
        float number = 0;
    };
    // Calls the static method `name` with no argument ("()X") or one placement ("(Ljava/lang/String;)X").
    Answer call(const char* name, Returns returns, const std::string* placement);
    jmethodID methodId(JNIEnv* env, const std::string& name, const std::string& signature);

    struct AdMobSide final : AdMobPlugin {
        explicit AdMobSide(JniAdPlugins& o) : owner(o) {}
        void requestChildDirected(const std::string& r) override { owner.call("adMobRequestChildDirected", Returns::Void, &r); }
        void start() override { owner.call("adMobStart", Returns::Void, nullptr); }
        void setListener(AdMobListener* l) override { listener = l; }
        void cache(const std::string& p) override { owner.call("adMobCache", Returns::Void, &p); }
        bool isAvailable(const std::string& p) override { return owner.call("adMobIsAvailable", Returns::Bool, &p).flag; }
        void show(const std::string& p) override { owner.call("adMobShow", Returns::Void, &p); }
        void hide(const std::string& p) override { owner.call("adMobHide", Returns::Void, &p); }
        float bannerHeightInPixels(const std::string& p) override {
            return owner.call("adMobBannerHeight", Returns::Float, &p).number;
        }
        JniAdPlugins& owner;
        AdMobListener* listener = nullptr;
    };
    struct UnitySide final : UnityAdsPlugin {
        explicit UnitySide(JniAdPlugins& o) : owner(o) {}
        void requestChildDirected(const std::string& r) override {
            owner.call("unityAdsRequestChildDirected", Returns::Void, &r);
        }
        void start() override { owner.call("unityAdsStart", Returns::Void, nullptr); }
        void setListener(UnityAdsListener* l) override { listener = l; }
        bool isReady(const std::string& p) override { return owner.call("unityAdsIsReady", Returns::Bool, &p).flag; }
        void show(const std::string& p) override { owner.call("unityAdsShow", Returns::Void, &p); }
        JniAdPlugins& owner;
        UnityAdsListener* listener = nullptr;
    };
    struct PushSide final : PushService {
        explicit PushSide(JniAdPlugins& o) : owner(o) {}
        void start() override { owner.call("pushStart", Returns::Void, nullptr); }
        JniAdPlugins& owner;
    };

    JavaVM* vm_;
    std::string classPath_;
    jclass class_ = nullptr;  // global reference
    std::mutex mutex_;        // guards the id cache
    std::map<std::string, jmethodID> ids_;  // nullptr: looked up and missing
    AdMobSide adMob_{*this};
    UnitySide unity_{*this};
    PushSide push_{*this};
};

}  // namespace sp
