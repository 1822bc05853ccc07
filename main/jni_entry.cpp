// The native library's entry: JNI_OnLoad and the engine's lifecycle natives, which hand the host's
// calls to the hosted game (main/hosted_game.h).
//
// JNI_OnLoad runs on the thread that called System.loadLibrary, with the class loader of the class
// that called it: the one moment FindClass sees the app's classes. Everything a later thread needs
// is found here and kept: the host class (a global reference inside the host calls), the natives of
// the host class and of the engine's class, registered by name and signature.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bridge/host_natives.h"
#include "engine/core/log.h"
#include "engine/host/jni_host_calls.h"
#include "engine/host/jni_host_natives.h"
#include "engine/host/jni_support.h"
#include "main/hosted_game.h"
#include "sugarplum_build_settings.h"
#include "sugarplum_jni_names.h"

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// Android's KeyEvent codes.
constexpr jint kAndroidKeyBack = 4;
constexpr jint kAndroidKeyMenu = 82;

// Made once per process (the library is loaded once, and the host's natives carry no context) and
// never destroyed: when the process exits the VM may be gone, and its global reference with it.
sp::JniHostCalls* hostCalls = nullptr;

// Created by the activity, used by its render and UI threads, destroyed once the render thread has
// stopped (the host's order: surface destroyed, then destroy). A process that ends without a destroy
// leaves it to the system, not to exit handlers that would run it without its threads.
sp_main::HostedGame* liveHostedGame = nullptr;

std::unique_ptr<sp_main::HostedGame> takeGame() {
    std::unique_ptr<sp_main::HostedGame> g(liveHostedGame);
    liveHostedGame = nullptr;
    return g;
}

sp_main::HostedGame* liveGame(const char* native) {
    if (!liveHostedGame)
        sp::logOnce(std::string("jni-no-game-") + native, "Host: %s before nativeCreate; ignored", native);
    return liveHostedGame;
}

// --- the engine's natives ---

jboolean nativeCreate(JNIEnv* env, jclass, jobjectArray options) {
    std::vector<std::string> args;
    const jsize n = options ? env->GetArrayLength(options) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(options, i));
        if (sp::clearJavaException(env, "Reading the engine's options")) return JNI_FALSE;
        args.push_back(sp::fromJavaString(env, text));
        if (text) env->DeleteLocalRef(text);
    }
    std::string error;
    takeGame();  // a second create ends the first game
    std::unique_ptr<sp_main::HostedGame> game = sp_main::HostedGame::create(args, &error);
    if (!game) {
        sp::log("Host: the game was not created: %s", error.c_str());
        return JNI_FALSE;
    }
    game->setHostCalls(hostCalls);
    liveHostedGame = game.release();
    return JNI_TRUE;
}

void nativeSurfaceCreated(JNIEnv*, jclass, jint width, jint height) {
    if (auto* g = liveGame("nativeSurfaceCreated")) g->surfaceCreated(width, height);
}

void nativeSurfaceDestroyed(JNIEnv*, jclass) {
    if (auto* g = liveGame("nativeSurfaceDestroyed")) g->surfaceDestroyed();
}

void nativeRender(JNIEnv*, jclass, jdouble frameSeconds) {
    if (auto* g = liveGame("nativeRender")) g->render(frameSeconds);
}

void nativeTouch(JNIEnv*, jclass, jint phase, jint id, jdouble x, jdouble y) {
    sp_main::HostedGame* g = liveGame("nativeTouch");
    if (!g) return;
    if (phase < 0 || phase > static_cast<jint>(sp::TouchPhase::Cancelled)) {
        sp::log("Host: touch phase %d is none of began, moved, ended, cancelled; ignored", static_cast<int>(phase));
        return;
    }
    g->touch(static_cast<sp::TouchPhase>(phase), id, x, y);
}

void nativeKey(JNIEnv*, jclass, jint keyCode, jboolean pressed) {
    sp_main::HostedGame* g = liveGame("nativeKey");
    if (!g) return;
    if (keyCode == kAndroidKeyBack) g->key(sp::KeyCode::Back, pressed == JNI_TRUE);
    if (keyCode == kAndroidKeyMenu) g->key(sp::KeyCode::Menu, pressed == JNI_TRUE);
}

void nativePause(JNIEnv*, jclass) {
    if (auto* g = liveGame("nativePause")) g->pause();
}

void nativeResume(JNIEnv*, jclass) {
    if (auto* g = liveGame("nativeResume")) g->resume();
}

void nativeDestroy(JNIEnv*, jclass) { takeGame(); }

#define SP_ENGINE_NATIVE(name, signature) \
    {const_cast<char*>(#name), const_cast<char*>(signature), reinterpret_cast<void*>(&name)}
const JNINativeMethod kEngineNatives[] = {
    SP_ENGINE_NATIVE(nativeCreate, "([Ljava/lang/String;)Z"),
    SP_ENGINE_NATIVE(nativeSurfaceCreated, "(II)V"),
    SP_ENGINE_NATIVE(nativeSurfaceDestroyed, "()V"),
    SP_ENGINE_NATIVE(nativeRender, "(D)V"),
    SP_ENGINE_NATIVE(nativeTouch, "(IIDD)V"),
    SP_ENGINE_NATIVE(nativeKey, "(IZ)V"),
    SP_ENGINE_NATIVE(nativePause, "()V"),
    SP_ENGINE_NATIVE(nativeResume, "()V"),
    SP_ENGINE_NATIVE(nativeDestroy, "()V"),
};
#undef SP_ENGINE_NATIVE

bool registerEngineNatives(JNIEnv* env) {
    jclass engineClass = env->FindClass(sp::build::kEngineClassPath);
    if (!engineClass) {
        sp::clearJavaException(env, std::string("Finding the engine class ") + sp::build::kEngineClassPath);
        return false;
    }
    const jint n = static_cast<jint>(sizeof kEngineNatives / sizeof kEngineNatives[0]);
    const bool ok = env->RegisterNatives(engineClass, kEngineNatives, n) == JNI_OK;
    if (!ok) sp::clearJavaException(env, "Registering the engine's natives");
    env->DeleteLocalRef(engineClass);
    return ok;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* envSlot = nullptr;
    if (vm->GetEnv(&envSlot, kJniVersion) != JNI_OK) return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(envSlot);
    // Text natives answer from the first call on; the others are held until the game runs.
    sp_bridge::installHostNatives();
    if (!hostCalls) hostCalls = new sp::JniHostCalls(vm, env, sp::build::kHostClassPath);
    int count = 0;
    const JNINativeMethod* natives = sp::hostNativeMethods(&count);
    if (hostCalls->hasClass() && !hostCalls->registerNatives(natives, count))
        sp::log("Host: the natives of %s were not registered", sp::build::kHostClassPath);
    if (!registerEngineNatives(env)) sp::log("Host: the engine class %s has no natives; nothing will run",
                                             sp::build::kEngineClassPath);
    sp_app::appEntryPoint();
    return kJniVersion;
}
