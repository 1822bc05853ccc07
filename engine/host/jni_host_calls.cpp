// JNI host backend: a global class reference, cached method ids, every exception logged and cleared.
#include "engine/host/jni_host_calls.h"

#include "engine/core/log.h"
#include "engine/host/jni_support.h"

namespace sp {

// Resolves the host class once at construction and then calls its static methods from whichever
// thread asks. If the class is not found, hostClass_ stays null and both registerNatives and
// invoke return early. Otherwise invoke gets an environment for the current thread, clears any
// leftover exception, takes the method id from the shared cache, makes the call and reports a Java
// exception as a flag in the result.
JniHostCalls::JniHostCalls(JavaVM* vm, JNIEnv* env, const std::string& classPath)
    : vm_(vm), classPath_(classPath) {
    jclass local = env->FindClass(classPath.c_str());
    if (!local) {
        clearJavaException(env, "Finding the host class " + classPath);
        log("Host class %s not found: host calls will be skipped", classPath.c_str());
        return;
    }
    // A local reference is valid only on this thread and until the native frame returns, so a
    // global one is kept for later calls.
    hostClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
}

JniHostCalls::~JniHostCalls() {
    if (!hostClass_) return;
    JniEnvScope env(vm_);
    if (env) env->DeleteGlobalRef(hostClass_);
}

bool JniHostCalls::registerNatives(const JNINativeMethod* methods, int count) {
    if (!hostClass_) return false;
    JniEnvScope env(vm_);
    if (!env) return false;
    if (env->RegisterNatives(hostClass_, methods, count) == JNI_OK) return true;
    clearJavaException(env.get(), "Registering the natives of " + classPath_);
    return false;
}

jmethodID JniHostCalls::methodId(JNIEnv* env, const HostCall& call) {
    // The signature is part of the key so that overloads stay apart: "showExitPop" with "()V" is
    // stored as "showExitPop()V".
    const std::string key = call.method + call.signature;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = ids_.find(key);
    if (it != ids_.end()) return it->second;
    jmethodID id = env->GetStaticMethodID(hostClass_, call.method.c_str(), call.signature.c_str());
    if (!id) clearJavaException(env, "Looking up host method " + key);
    // A failed lookup is cached as nullptr too, so a missing method is looked up and logged once,
    // not on each call.
    ids_.emplace(key, id);
    return id;
}

HostCallResult JniHostCalls::invoke(const HostCall& call) {
    HostCallResult r;
    if (!hostClass_) return r;
    JniEnvScope env(vm_);
    if (!env) return r;
    // JNI forbids most calls while an exception is pending; one left by other code is not ours to keep.
    clearJavaException(env.get(), "Before host method " + call.method + ", an earlier JNI call");
    jmethodID id = methodId(env.get(), call);
    if (!id) return r;
    r.found = true;
    switch (call.kind) {
        case HostCallKind::Void: env->CallStaticVoidMethod(hostClass_, id); break;
        case HostCallKind::Bool: r.value = env->CallStaticBooleanMethod(hostClass_, id) == JNI_TRUE; break;
        case HostCallKind::VoidWithString: {
            jstring argument = toJavaString(env.get(), call.argument);
            if (!argument) {
                // The conversion has already cleared and logged its exception, so the flag is the
                // caller's sign that the method was found but not run.
                r.threw = true;
                return r;
            }
            env->CallStaticVoidMethod(hostClass_, id, argument);
            env->DeleteLocalRef(argument);
            break;
        }
    }
    if (clearJavaException(env.get(), "Host method " + call.method + call.signature)) {
        r.threw = true;
        // After an exception the value returned by the JNI call means nothing, so it is reset.
        r.value = false;
    }
    return r;
}

}  // namespace sp
