// JNI helpers for the host backend and the natives of the bridge: thread attachment, strings, exceptions.
//
//   sp::JniEnvScope env(vm);                        // attaches this thread when it is not yet attached
//   if (!env) return;
//   jstring js = sp::toJavaString(env.get(), path);  // UTF-8 in, a local reference out (delete it)
//   std::string s = sp::fromJavaString(env.get(), js);
//   env->DeleteLocalRef(js);
//   if (sp::clearJavaException(env.get(), "sharePhoto")) ...   // logged and cleared: never left pending
//
// JNI's own NewStringUTF/GetStringUTFChars speak "modified UTF-8", which garbles characters outside the
// BMP and NUL; these go through UTF-16 instead.
#pragma once

#include <jni.h>

#include <string>

namespace sp {

class JniEnvScope {
public:
    explicit JniEnvScope(JavaVM* vm);
    ~JniEnvScope();
    JniEnvScope(const JniEnvScope&) = delete;
    JniEnvScope& operator=(const JniEnvScope&) = delete;

    explicit operator bool() const { return env_ != nullptr; }
    JNIEnv* get() const { return env_; }
    JNIEnv* operator->() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;  // this scope attached the thread, so it detaches it again
};

// nullptr gives "". Clears (and logs) an exception the conversion raised.
std::string fromJavaString(JNIEnv* env, jstring text);
// A new local reference, or nullptr (with the exception cleared and logged) when Java is out of memory.
jstring toJavaString(JNIEnv* env, const std::string& utf8);

// If an exception is pending: logs "<what> threw <exception>" and clears it. True when there was one.
bool clearJavaException(JNIEnv* env, const std::string& what);

}  // namespace sp
