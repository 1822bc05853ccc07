// The host natives and the JNI ad plug-ins against a real Java VM started here: Java threads call the
// exported natives by their JNI names, and the effects show on the main thread at the next frame.
#include <dlfcn.h>
#include <jni.h>

#include <cstring>

#include "bridge/host_natives.h"
#include "engine/host/jni_host_natives.h"
#include "engine/host/host_natives.h"
#include "engine/ads/jni_ad_plugins.h"
#include "engine/core/log.h"
#include "engine/host/jni_support.h"
#include "tests/engine_services/java_vm_main.h"
#include "sugarplum_build_settings.h"
#include "sugarplum_jni_names.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/bridge/heard_ad_listeners.h"

#ifndef SP_TEST_JAVA_CLASSES
#error "SP_TEST_JAVA_CLASSES must name the folder with the compiled test classes"
#endif

// The natives are linked into this program; the VM finds them under their JNI names once the Java side
// has loaded this "built-in" library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_sugarplum_test(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace {

// Exercises both directions of the JNI layer inside a Java VM that main starts. Java threads call
// the exported natives, whose work waits in the main queue until a frame is stepped. The other
// way, JniAdPlugins calls static Java methods, and the test reads back the Java side's own
// transcript of them. The tests share one VM and one JNIEnv, and a JNIEnv may be used only on the
// thread it belongs to.
JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;

class JniNativesTest : public BridgeTest {
protected:
    JniNativesTest() { sp_bridge::installHostNatives(); }
    ~JniNativesTest() override { sp::clearHostNatives(); }

    // Gives a new local reference on each call, which the caller deletes; null, with a Java
    // exception pending, when the class is not found.
    jclass hostClass() { return mainEnv->FindClass(sp::build::kHostClassPath); }
    // A failed ASSERT returns from this helper alone, and the calling test goes on. A null arg
    // selects the call without arguments, so a Java null cannot be passed this way. The exception
    // check comes last because JNI allows few other calls while an exception is pending.
    void callStatic(jclass c, const char* method, const char* signature, jstring arg = nullptr) {
        jmethodID id = mainEnv->GetStaticMethodID(c, method, signature);
        ASSERT_NE(id, nullptr) << method;
        if (arg) {
            mainEnv->CallStaticVoidMethod(c, id, arg);
        } else {
            mainEnv->CallStaticVoidMethod(c, id);
        }
        ASSERT_FALSE(sp::clearJavaException(mainEnv, method));
    }
};

TEST_F(JniNativesTest, TheNativesAreExportedUnderTheHostClassesJniNames) {
    int count = 0;
    const JNINativeMethod* table = sp::hostNativeMethods(&count);
    ASSERT_EQ(count, 10);
    for (int i = 0; i < count; ++i) {
        const std::string symbol = std::string("Java_org_sugarplum_game_AppActivity_") + table[i].name;
        // The lookup covers the program's own symbols, so the executable has to export them. Equal
        // addresses show that the table and the name the VM looks up lead to the same function.
        EXPECT_EQ(dlsym(RTLD_DEFAULT, symbol.c_str()), table[i].fnPtr) << symbol;
    }
}

TEST_F(JniNativesTest, AJavaThreadsCallsLandOnTheMainThreadAtTheNextFrame) {
    jclass activity = hostClass();
    ASSERT_NE(activity, nullptr);
    jstring library = sp::toJavaString(mainEnv, "sugarplum_test");
    // Loading must come before Java calls a native, since the VM resolves native names through
    // loaded libraries.
    callStatic(activity, "loadGame", "(Ljava/lang/String;)V", library);
    mainEnv->DeleteLocalRef(library);
    isShareRunning = true;
    callStatic(activity, "callFromHostThread", "()V");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f) << "the host's thread only queued the work";
    EXPECT_TRUE(isShareRunning);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f);
    frames(1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f - 90.0f / kWindowHeight);
    EXPECT_FALSE(isShareRunning);
    // Sixty frames let the shrinking finish; the scene then stands at the stored scale, 1 - 90 /
    // 1136, about 0.921.
    seconds(1.0);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f - 90.0f / kWindowHeight);

    jmethodID keys = mainEnv->GetStaticMethodID(activity, "keysFromHostThread", "()Ljava/lang/String;");
    auto answer = static_cast<jstring>(mainEnv->CallStaticObjectMethod(activity, keys));
    ASSERT_FALSE(sp::clearJavaException(mainEnv, "keysFromHostThread"));
    const std::string text = sp::fromJavaString(mainEnv, answer);
    // The Java side joins both answers with a bar. The search stops at the first one, so the key
    // itself must not contain a bar.
    const size_t bar = text.find('|');
    ASSERT_NE(bar, std::string::npos);
    EXPECT_EQ(bar, 86u) << "initScaleVal: a Java string of 86 characters";
    EXPECT_EQ(text.substr(0, bar), sp::build::kAppLovinSdkKey);
    EXPECT_EQ(text.substr(bar + 1), "") << "initStartApp: the empty text";
    mainEnv->DeleteLocalRef(answer);
    mainEnv->DeleteLocalRef(activity);
}

// --- the ad plug-ins over JNI ---

TEST_F(JniNativesTest, ThePluginClassIsCalledAndItsListenerCallsArriveOnTheMainThread) {
    sp::LogCapture capture;
    sp::JniAdPlugins jni(vm, mainEnv, sp::build::kAdPluginClassPath);
    ASSERT_TRUE(jni.hasClass());
    sp::AdPlugins p = jni.plugins();
    HeardAds heard;
    p.adMob->setListener(&heard);
    p.unityAds->setListener(&heard);
    p.push->start();
    p.adMob->start();
    // The Java method throws here. The wrapper logs the exception and clears it, so the calls that
    // follow still work and ExceptionCheck finds nothing pending.
    p.unityAds->start();
    p.adMob->cache("gameover");
    EXPECT_TRUE(p.adMob->isAvailable("home"));
    EXPECT_FALSE(p.adMob->isAvailable("rewarded"));
    EXPECT_FLOAT_EQ(p.adMob->bannerHeightInPixels(""), 120.0f);
    p.adMob->show("home");
    p.adMob->hide("home");
    EXPECT_TRUE(p.unityAds->isReady("video"));
    p.unityAds->show("video");
    p.unityAds->show("video");
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_EQ(capture.count("unityAdsStart()V threw java.lang.IllegalStateException: no game id"), 1);
    EXPECT_EQ(capture.count("Ad plug-in method unityAdsShow(Ljava/lang/String;)V missing"), 1) << "looked up once";

    jclass plugins = mainEnv->FindClass(sp::build::kAdPluginClassPath);
    auto calls = static_cast<jobject>(
        mainEnv->GetStaticObjectField(plugins, mainEnv->GetStaticFieldID(plugins, "calls", "Ljava/lang/StringBuilder;")));
    jclass builder = mainEnv->GetObjectClass(calls);
    jmethodID toString = mainEnv->GetMethodID(builder, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(mainEnv->CallObjectMethod(calls, toString));
    // A Java call may throw: JNI allows no other call until the exception is looked at.
    ASSERT_FALSE(sp::clearJavaException(mainEnv, "calls.toString"));
    // The transcript keeps call order. The start that threw and the show that is missing left no
    // entry, and the queries are not written down.
    EXPECT_EQ(sp::fromJavaString(mainEnv, text), "pushStart;adMobStart;adMobCache gameover;adMobShow home;adMobHide home;");

    callStatic(plugins, "fireFromSdkThread", "()V");
    EXPECT_TRUE(heard.calls.empty()) << "queued for the main thread";
    frames(1);
    // The queue keeps the order of firing. The escaped bytes are non-ASCII UTF-8, so the
    // conversion of Java text is covered too. The unknown event adds a log line but no listener
    // call.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"received home", "failed home: No fill \xe2\x98\x83",
                                                     "reward rewarded coins 2.5", "didDismiss rewarded",
                                                     "state video 3->0", "finish rewardedVideo skipped",
                                                     "error 7: init failed"}));
    EXPECT_EQ(capture.count("unknown AdMob event \"sparkle\""), 1);
    mainEnv->DeleteLocalRef(text);
    mainEnv->DeleteLocalRef(builder);
    mainEnv->DeleteLocalRef(calls);
    mainEnv->DeleteLocalRef(plugins);
}

TEST_F(JniNativesTest, AMissingPluginClassMeansNoAds) {
    sp::LogCapture capture;
    sp::JniAdPlugins jni(vm, mainEnv, "org/sugarplum/game/NoSuchPlugins");
    EXPECT_FALSE(jni.hasClass());
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    // The plug-in object exists even without its Java class and answers false, so a caller can use
    // it without a null check.
    EXPECT_FALSE(jni.plugins().adMob->isAvailable("home"));
    EXPECT_EQ(capture.count("Ad plug-in class org/sugarplum/game/NoSuchPlugins not found"), 1);
}

}  // namespace

// The VM must be running before a fixture touches mainEnv, so this program has its own main, which
// passes on the addresses of both globals and returns the test result as the exit code.
int main(int argc, char** argv) {
    return sp::test::runTestsInJavaVm(argc, argv, SP_TEST_JAVA_CLASSES, &vm, &mainEnv);
}
