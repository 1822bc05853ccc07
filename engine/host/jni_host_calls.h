// JNI host backend: static methods of the host activity class, called through the Java VM.
//
//   // On the main thread (or in JNI_OnLoad), where the app's class loader can see the host class:
//   sp::JniHostCalls host(vm, env, sp::build::kHostClassPath);
//   host.registerNatives(bridgeNatives, count);     // the natives the host calls back
//   host.callVoid("showExitPop", "()V");            // from any thread; others are attached as needed
//
// The class is found once and kept as a global reference, since FindClass from a thread the host did
// not start only sees the system class loader. Method ids are looked up once per name and signature.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/host/host_calls.h"

namespace sp {

class JniHostCalls final : public HostCalls {
public:
    JniHostCalls(JavaVM* vm, JNIEnv* env, const std::string& classPath);
    ~JniHostCalls() override;
    JniHostCalls(const JniHostCalls&) = delete;
    JniHostCalls& operator=(const JniHostCalls&) = delete;

    bool hasClass() const { return hostClass_ != nullptr; }
    // Registers natives on the host class; false (logged, exception cleared) when one does not fit.
    bool registerNatives(const JNINativeMethod* methods, int count);

private:
    HostCallResult invoke(const HostCall& call) override;
    jmethodID methodId(JNIEnv* env, const HostCall& call);

    JavaVM* vm_;
    std::string classPath_;
    jclass hostClass_ = nullptr;  // global reference
    std::mutex mutex_;            // guards the id cache: calls may come from several threads
    std::map<std::string, jmethodID> ids_;  // nullptr: looked up and missing
};

}  // namespace sp
