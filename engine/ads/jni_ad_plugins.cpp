// The ad plug-ins over JNI: calls into the Java plug-in class, and its listener natives handed to the
// main thread.
#include "engine/ads/jni_ad_plugins.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "engine/host/jni_support.h"

namespace sp {
namespace {

// JNI natives carry no context of ours: the one plug-in object alive is reached through this slot.
std::atomic<JniAdPlugins*> active{nullptr};

// The Java strings are local references that end with this call, so they are copied before the
// work is posted.
void JNICALL onAdMobEvent(JNIEnv* env, jclass, jstring event, jstring placement, jstring text, jdouble amount) {
    std::string e = fromJavaString(env, event), p = fromJavaString(env, placement), t = fromJavaString(env, text);
    postFromHost([e, p, t, amount] {
        // The slot is read when the posted work runs, not when the event arrives, so an event
        // outliving its plug-in object finds null and is dropped.
        if (JniAdPlugins* self = active.load()) self->deliverAdMob(e, p, t, amount);
    });
}

// Follows the same path as `onAdMobEvent`; `a` and `b` are integers whose meaning depends on the
// event.
void JNICALL onUnityAdsEvent(JNIEnv* env, jclass, jstring event, jstring placement, jstring text, jint a, jint b) {
    std::string e = fromJavaString(env, event), p = fromJavaString(env, placement), t = fromJavaString(env, text);
    postFromHost([e, p, t, a, b] {
        if (JniAdPlugins* self = active.load()) self->deliverUnityAds(e, p, t, a, b);
    });
}

// Code 0 and unknown codes become Error, so only an explicit 2 counts as completed.
UnityAdsFinishState finishState(int code) {
    switch (code) {
        case 1: return UnityAdsFinishState::Skipped;
        case 2: return UnityAdsFinishState::Completed;
        default: return UnityAdsFinishState::Error;
    }
}

}  // namespace

// If the class is not found, `class_` stays unset and the object remains usable: each `call`
// returns an empty answer.
JniAdPlugins::JniAdPlugins(JavaVM* vm, JNIEnv* env, const std::string& classPath) : vm_(vm), classPath_(classPath) {
    jclass local = env->FindClass(classPath.c_str());
    if (!local) {
        // FindClass leaves an exception pending, which must be cleared before further JNI work.
        clearJavaException(env, "Finding the ad plug-in class " + classPath);
        log("Ad plug-in class %s not found: no ads will be shown", classPath.c_str());
        return;
    }
    // A local reference would die when control returns to Java; the global one keeps the class
    // usable from other threads and later calls.
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    // Names and signatures must match the Java declarations exactly: three strings and a double
    // for AdMob, three strings and two ints for Unity Ads.
    const JNINativeMethod natives[] = {
        {const_cast<char*>("onAdMobEvent"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;D)V"),
         reinterpret_cast<void*>(onAdMobEvent)},
        {const_cast<char*>("onUnityAdsEvent"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V"),
         reinterpret_cast<void*>(onUnityAdsEvent)},
    };
    // The count 2 must follow the array's size. On failure the object carries on, since calls into
    // Java do not depend on these natives.
    if (env->RegisterNatives(class_, natives, 2) != JNI_OK) {
        clearJavaException(env, "Registering the natives of " + classPath);
        log("Ad plug-in class %s: listener natives not bound; ad results will not arrive", classPath.c_str());
    }
    // The newest object takes the slot, and events go to it alone.
    active.store(this);
}

JniAdPlugins::~JniAdPlugins() {
    JniAdPlugins* self = this;
    // Clears the slot only if it still holds this object, so destroying an older plug-in does not
    // cut off a newer one. The local `self` is needed because a failed exchange overwrites it.
    active.compare_exchange_strong(self, nullptr);
    if (!class_) return;
    // The destructor may run on a different thread from the constructor, and a JNIEnv belongs to
    // one thread, so one is obtained from the VM.
    JniEnvScope env(vm_);
    if (env) env->DeleteGlobalRef(class_);
}

jmethodID JniAdPlugins::methodId(JNIEnv* env, const std::string& name, const std::string& signature) {
    // The signature is part of the key, so overloads with the same name get separate entries.
    const std::string key = name + signature;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = ids_.find(key);
    if (it != ids_.end()) return it->second;
    jmethodID id = env->GetStaticMethodID(class_, name.c_str(), signature.c_str());
    if (!id) {
        clearJavaException(env, "Looking up ad plug-in method " + key);
        log("Ad plug-in method %s missing: counted as not available", key.c_str());
    }
    // Null is stored too, so a missing method is looked up and logged once rather than on every
    // call.
    ids_.emplace(key, id);
    return id;
}

// Looks up a static Java method by name and derived signature, then calls it. `found` stays false
// if the class, environment, method or argument string cannot be had, which lets callers tell "not
// available" from a real false or 0.
JniAdPlugins::Answer JniAdPlugins::call(const char* name, Returns returns, const std::string* placement) {
    Answer answer;
    if (!class_) return answer;
    JniEnvScope env(vm_);
    if (!env) return answer;
    // JNI calls must not be made with an exception pending, so one left by earlier code is cleared
    // first and reported as not ours.
    clearJavaException(env.get(), std::string("Before ad plug-in method ") + name + ", an earlier JNI call");
    const char* result = returns == Returns::Void ? "V" : returns == Returns::Bool ? "Z" : "F";
    // A Bool call with a placement gives "(Ljava/lang/String;)Z"; a Void call without one gives
    // "()V".
    const std::string signature = std::string(placement ? "(Ljava/lang/String;)" : "()") + result;
    jmethodID id = methodId(env.get(), name, signature);
    if (!id) return answer;
    jstring arg = nullptr;
    if (placement) {
        arg = toJavaString(env.get(), *placement);
        if (!arg) return answer;
    }
    // Set before the call, so a method that throws still counts as found.
    answer.found = true;
    switch (returns) {
        case Returns::Void:
            if (arg) env->CallStaticVoidMethod(class_, id, arg); else env->CallStaticVoidMethod(class_, id);
            break;
        case Returns::Bool:
            answer.flag = (arg ? env->CallStaticBooleanMethod(class_, id, arg)
                               : env->CallStaticBooleanMethod(class_, id)) == JNI_TRUE;
            break;
        case Returns::Float:
            answer.number = arg ? env->CallStaticFloatMethod(class_, id, arg) : env->CallStaticFloatMethod(class_, id);
            break;
    }
    // On a thread that does not soon return to Java, local references would pile up. Deleting one
    // is allowed even with an exception pending.
    if (arg) env->DeleteLocalRef(arg);
    // After a throw the returned value is meaningless, so it is reset to false and 0.
    if (clearJavaException(env.get(), std::string("Ad plug-in method ") + name + signature)) {
        answer.flag = false;
        answer.number = 0;
    }
    return answer;
}

// Maps the event word to one listener method. Only "reward" uses `amount`, and only "failed" and
// "reward" use `text`.
void JniAdPlugins::deliverAdMob(const std::string& event, const std::string& placement, const std::string& text,
                                double amount) {
    AdMobListener* l = adMob_.listener;
    // Events arriving while no listener is set are dropped, not kept for later.
    if (!l) return;
    if (event == "received") {
        l->adViewDidReceiveAd(placement);
    } else if (event == "failed") {
        l->adViewDidFailToReceiveAdWithError(placement, text);
    } else if (event == "present") {
        l->adViewWillPresentScreen(placement);
    } else if (event == "willDismiss") {
        l->adViewWillDismissScreen(placement);
    } else if (event == "didDismiss") {
        l->adViewDidDismissScreen(placement);
    } else if (event == "leave") {
        l->adViewWillLeaveApplication(placement);
    } else if (event == "reward") {
        l->reward(placement, text, amount);
    } else {
        logOnce("admob-event-" + event, "Ad plug-in: unknown AdMob event \"%s\" ignored", event.c_str());
    }
}

// Only "stateChanged" uses both integers. "error" passes `a` on with the text and without the
// placement, and "finish" converts `a` through `finishState`, so 1 arrives as Skipped.
void JniAdPlugins::deliverUnityAds(const std::string& event, const std::string& placement, const std::string& text,
                                   int a, int b) {
    UnityAdsListener* l = unity_.listener;
    if (!l) return;
    if (event == "click") {
        l->unityAdsDidClick(placement);
    } else if (event == "stateChanged") {
        l->unityAdsPlacementStateChanged(placement, a, b);
    } else if (event == "ready") {
        l->unityAdsReady(placement);
    } else if (event == "error") {
        l->unityAdsDidError(a, text);
    } else if (event == "start") {
        l->unityAdsDidStart(placement);
    } else if (event == "finish") {
        l->unityAdsDidFinish(placement, finishState(a));
    } else {
        // The event word is part of the log key, so each unknown event is reported once.
        logOnce("unity-event-" + event, "Ad plug-in: unknown Unity Ads event \"%s\" ignored", event.c_str());
    }
}

}  // namespace sp
