// The JNI host backend against a real Java VM started here through the invocation API.
#include "engine/host/jni_host_calls.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "engine/host/jni_support.h"

#ifndef SP_TEST_JAVA_CLASSES
#error "SP_TEST_JAVA_CLASSES must name the folder with the compiled test classes"
#endif

namespace sp {
namespace {

// Drives the JNI host backend from the test's main thread and checks the result from both sides:
// the returned call result in C++, and static fields of a Java test class. The fixture builds a
// new backend for every test and holds its own reference to the same class, so a test can set a
// field, make a call and read the effect back. Failure tests also count log lines and check that
// no Java exception stays pending. The last part runs the other way: Java calls registered
// natives, which post work to a queue that the test drains itself.
constexpr char kFakeHost[] = "org/sugarplum/enginetest/FakeHost";
constexpr char kVoidWithString[] = "(Ljava/lang/String;)V";

// Both pointers stay null until main has created the VM, so nothing may use them during static
// initialisation. The fixture reads them when it is constructed, which happens inside
// RUN_ALL_TESTS and so after that.
JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;

struct JniTest : ::testing::Test {
    JniHostCalls host{vm, mainEnv, kFakeHost};
    jclass fake = mainEnv->FindClass(kFakeHost);

    // The main thread never returns into Java during the run, so the VM would not release this
    // local reference by itself between tests.
    ~JniTest() override { mainEnv->DeleteLocalRef(fake); }

    // The signature "I" must match the Java field's type. A wrong name or type makes the lookup
    // return null and leaves a NoSuchFieldError pending, so pass only int fields the class
    // declares.
    jint staticInt(const char* name) { return mainEnv->GetStaticIntField(fake, mainEnv->GetStaticFieldID(fake, name, "I")); }
    void setStaticBool(const char* name, bool v) {
        mainEnv->SetStaticBooleanField(fake, mainEnv->GetStaticFieldID(fake, name, "Z"), v ? JNI_TRUE : JNI_FALSE);
    }
    // Hands back a local reference that the caller deletes. It points to the string the field held
    // at that moment, so fetch it after the call under test.
    jstring staticString(const char* name) {
        return static_cast<jstring>(
            mainEnv->GetStaticObjectField(fake, mainEnv->GetStaticFieldID(fake, name, "Ljava/lang/String;")));
    }
};

TEST_F(JniTest, CallsReachTheHostsStaticMethods) {
    ASSERT_TRUE(host.hasClass());
    // Static fields live as long as the class and so carry over from test to test; the check
    // compares with this starting value instead of expecting 1.
    const jint before = staticInt("exitPops");
    EXPECT_TRUE(host.callVoid("showExitPop", "()V").found);
    EXPECT_EQ(staticInt("exitPops"), before + 1);

    setStaticBool("online", true);
    EXPECT_TRUE(host.callBool("isConnected", "()Z").value);
    setStaticBool("online", false);
    // A host that answers false and a method that does not exist both give value false. Only found
    // tells them apart, so both are checked here.
    const HostCallResult offline = host.callBool("isConnected", "()Z");
    EXPECT_TRUE(offline.found);
    EXPECT_FALSE(offline.value);

    // The four escaped bytes are one character outside the basic plane. JNI's own UTF functions
    // use modified UTF-8, which spells such a character as two three-byte surrogates, so a plain
    // pass-through would not bring this path back unchanged.
    const std::string path = "/data/user/0/org.sugarplum.game/files/Saved_Image \xf0\x9f\x8e\x84.png";
    EXPECT_TRUE(host.callVoidWithString("sharePhoto", kVoidWithString, path).found);
    jstring shared = staticString("lastShared");
    EXPECT_EQ(fromJavaString(mainEnv, shared), path);
    // The rest of the path is ASCII, one UTF-16 unit per byte. The tree takes 4 bytes in UTF-8 and
    // 2 units in Java, so 58 bytes become 56 units.
    EXPECT_EQ(mainEnv->GetStringLength(shared), static_cast<jsize>(path.size() - 4 + 2))
        << "the tree is one surrogate pair in Java, not modified UTF-8";
    mainEnv->DeleteLocalRef(shared);
    EXPECT_FALSE(mainEnv->ExceptionCheck());
}

TEST_F(JniTest, AMissingMethodIsSkippedAndItsLookupErrorClearedAndLoggedOnce) {
    LogCapture capture;
    // The second turn repeats the same failing lookup: the result must be the same, while the log
    // count below stays at 1.
    for (int i = 0; i < 2; ++i) {
        const HostCallResult r = host.callBool("showStartAppFullAd", "()Z");
        EXPECT_FALSE(r.found);
        EXPECT_FALSE(r.value);
        // With an exception pending, JNI permits only a handful of functions, so a leftover error
        // would spoil whatever JNI call comes next.
        EXPECT_FALSE(mainEnv->ExceptionCheck()) << "never left pending";
    }
    EXPECT_EQ(capture.count("showStartAppFullAd()Z threw java.lang.NoSuchMethodError"), 1);
    EXPECT_TRUE(host.callBool("isConnected", "()Z").found) << "the next call works";
}

TEST_F(JniTest, AThrowingMethodCountsAsFalseAndItsExceptionIsClearedAndLogged) {
    setStaticBool("online", true);
    LogCapture capture;
    // A throwing method is a third outcome: found is true because the lookup succeeded, threw is
    // true, and the value falls back to false.
    const HostCallResult ad = host.callBool("showApplovinFullAd", "()Z");
    EXPECT_TRUE(ad.found);
    EXPECT_TRUE(ad.threw);
    EXPECT_FALSE(ad.value);
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_TRUE(host.callVoid("showLoadingBar", "()V").threw);
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_EQ(capture.count("showApplovinFullAd()Z threw java.lang.IllegalStateException: no interstitial ready"), 1);
    EXPECT_EQ(capture.count("showLoadingBar()V threw java.lang.RuntimeException: loading bar broke"), 1);
    EXPECT_TRUE(host.callBool("isConnected", "()Z").value) << "the VM is usable afterwards";
}

TEST_F(JniTest, AnExceptionLeftPendingByOtherCodeIsClearedBeforeTheCall) {
    setStaticBool("online", true);
    jclass error = mainEnv->FindClass("java/lang/IllegalArgumentException");
    // ThrowNew called from native code only marks the exception as pending; nothing unwinds, and
    // it waits there for the next JNI user. Deleting a local reference is one of the calls still
    // allowed in that state.
    mainEnv->ThrowNew(error, "left over");
    mainEnv->DeleteLocalRef(error);
    LogCapture capture;
    EXPECT_TRUE(host.callBool("isConnected", "()Z").value);
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    // The log blames an earlier call, so the leftover error is not taken for a failure of
    // isConnected, which succeeds.
    EXPECT_EQ(capture.count("earlier JNI call threw java.lang.IllegalArgumentException: left over"), 1);
}

TEST_F(JniTest, AMissingHostClassSkipsEveryCall) {
    LogCapture capture;
    // The class is looked up during construction, so the capture has to exist before this object
    // does.
    JniHostCalls missing(vm, mainEnv, "org/sugarplum/NoSuchHost");
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_FALSE(missing.hasClass());
    EXPECT_EQ(capture.count("Host class org/sugarplum/NoSuchHost not found"), 1);
    EXPECT_EQ(capture.count("NoClassDefFoundError"), 1);
    EXPECT_FALSE(missing.callVoid("showExitPop", "()V").found);
    EXPECT_FALSE(missing.callBool("isConnected", "()Z").value);
}

TEST_F(JniTest, AThreadTheVmDoesNotKnowIsAttachedForTheCallAndDetachedAfter) {
    setStaticBool("online", true);
    HostCallResult r;
    // Starts as JNI_OK, the value GetEnv gives on an attached thread, so the final check passes
    // only if the worker really stored JNI_EDETACHED.
    jint stateAfter = JNI_OK;
    std::thread worker([&] {
        r = host.callBool("isConnected", "()Z");
        void* env = nullptr;
        // Asked on the worker itself, because attachment belongs to the thread; the main thread
        // would get an answer about itself.
        stateAfter = vm->GetEnv(&env, JNI_VERSION_1_6);
    });
    // The worker writes r and stateAfter without a lock; joining it is what makes them ready to
    // read here.
    worker.join();
    EXPECT_TRUE(r.found && r.value);
    EXPECT_EQ(stateAfter, JNI_EDETACHED);
}

// --- natives the host calls on its own thread ---

struct NativeCall {
    std::string what;
    std::thread::id calledOn;
    std::thread::id ranOn;
};
// Only the queued lambdas append to this, and they run on the thread that drains the queue, so it
// needs no lock even though the natives are called on another thread.
std::vector<NativeCall> nativeCalls;

void JNICALL nativeVolumeOff(JNIEnv*, jclass) {
    const std::thread::id calledOn = std::this_thread::get_id();
    postFromHost([calledOn] { nativeCalls.push_back({"volumeOff", calledOn, std::this_thread::get_id()}); });
}

void JNICALL nativeHostSaid(JNIEnv* env, jclass, jstring text) {
    const std::thread::id calledOn = std::this_thread::get_id();
    // The string is converted before posting because env and text are valid only on this thread
    // and during this call. The lambda carries a std::string copy instead.
    const std::string said = fromJavaString(env, text);
    postFromHost([calledOn, said] { nativeCalls.push_back({said, calledOn, std::this_thread::get_id()}); });
}

TEST_F(JniTest, NativesCalledOnAHostThreadRunOnTheMainThreadWhenTheQueueDrains) {
    const JNINativeMethod natives[] = {
        {const_cast<char*>("volumeOff"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeVolumeOff)},
        {const_cast<char*>("hostSaid"), const_cast<char*>(kVoidWithString), reinterpret_cast<void*>(nativeHostSaid)},
    };
    ASSERT_TRUE(host.registerNatives(natives, 2));
    MainQueue queue;
    // The inbox now points at a local queue, so it must be reset to null before the queue goes out
    // of scope.
    setHostInbox(&queue);
    nativeCalls.clear();

    const HostCallResult r = host.callVoidWithString("callNativesFromThread", kVoidWithString, "saved \xe2\x9c\x93");
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.threw);
    EXPECT_TRUE(nativeCalls.empty()) << "the natives only queued their work";
    // Both natives have posted by the time the Java call returns, so one drain runs both lambdas,
    // here on the main thread.
    EXPECT_EQ(queue.drain(), 2);
    setHostInbox(nullptr);

    // Asserted, not just expected, because the next lines index both elements.
    ASSERT_EQ(nativeCalls.size(), 2u);
    EXPECT_EQ(nativeCalls[0].what, "volumeOff");
    EXPECT_EQ(nativeCalls[1].what, "saved \xe2\x9c\x93");
    for (const NativeCall& c : nativeCalls) {
        EXPECT_NE(c.calledOn, std::this_thread::get_id()) << "the host called from its own thread";
        EXPECT_EQ(c.ranOn, std::this_thread::get_id());
    }
}

TEST_F(JniTest, RegisteringANativeTheClassDoesNotDeclareFailsCleanly) {
    const JNINativeMethod wrong[] = {
        {const_cast<char*>("noSuchNative"), const_cast<char*>("()V"), reinterpret_cast<void*>(nativeVolumeOff)},
    };
    LogCapture capture;
    // The function pointer is valid, but the class declares no native of that name, so
    // RegisterNatives throws NoSuchMethodError. The backend must turn that into false with nothing
    // left pending.
    EXPECT_FALSE(host.registerNatives(wrong, 1));
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_EQ(capture.count("NoSuchMethodError"), 1);
}

}  // namespace
}  // namespace sp

// One VM per process (the invocation API cannot make a second), so this test has its own main.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The option below stores a raw pointer into this string, so the string must stay alive and
    // unchanged until the VM has been created.
    std::string classPath = std::string("-Djava.class.path=") + SP_TEST_JAVA_CLASSES;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the VM does not know then makes the start fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&sp::vm, reinterpret_cast<void**>(&sp::mainEnv), &args) != JNI_OK) {
        std::fprintf(stderr, "Cannot start the Java VM\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
