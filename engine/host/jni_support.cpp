// Attachment scope, UTF-16 string conversion and exception clearing for JNI.
#include "engine/host/jni_support.h"

#include "engine/core/log.h"
#include "engine/host/utf16.h"

namespace sp {

// Gives native code a usable JNI environment on the current thread, converts strings through
// UTF-16 and turns pending Java exceptions into log lines. JniEnvScope borrows an existing
// attachment or makes its own, and undoes only its own. Both string conversions hand failures to
// clearJavaException, which in turn uses fromJavaString to describe what was thrown.
constexpr jint kJniVersion = JNI_VERSION_1_6;

JniEnvScope::JniEnvScope(JavaVM* vm) : vm_(vm) {
    if (!vm_) return;
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, kJniVersion);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        return;
    }
    // Only a detached thread can be helped by attaching; other answers, such as an unsupported
    // version, leave env_ null and the scope tests false.
    if (state != JNI_EDETACHED) {
        logOnce("jni-getenv", "JNI: no environment for this thread (GetEnv answered %d)", static_cast<int>(state));
        return;
    }
#if defined(__ANDROID__)
    // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**, hence the
    // two forms.
    const jint attachedState = vm_->AttachCurrentThread(&env_, nullptr);
#else
    const jint attachedState = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr);
#endif
    if (attachedState != JNI_OK) {
        env_ = nullptr;
        log("JNI: cannot attach this thread to the Java VM (%d)", static_cast<int>(attachedState));
        return;
    }
    attached_ = true;
}

JniEnvScope::~JniEnvScope() {
    // A scope nested in another finds the thread attached and leaves attached_ false, so the outer
    // scope's environment survives it.
    if (attached_) vm_->DetachCurrentThread();
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearJavaException(env, "GetStringChars");
        return std::string();
    }
    // The length is passed along because GetStringChars does not promise a terminating zero.
    std::string out = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars),
                                                      static_cast<size_t>(length)));
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring toJavaString(JNIEnv* env, const std::string& utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    jstring out = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (!out) clearJavaException(env, "NewString");
    return out;
}

bool clearJavaException(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    // Clearing comes before the description is built, since GetObjectClass, GetMethodID and
    // CallObjectMethod must not be called with an exception pending.
    env->ExceptionClear();
    std::string description = "an exception";
    if (error) {
        jclass type = env->GetObjectClass(error);
        jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
        jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
        // Looking up or running toString can throw as well; that second exception is dropped and
        // the general description stays.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text) {
            description = fromJavaString(env, text);
        }
        if (text) env->DeleteLocalRef(text);
        if (type) env->DeleteLocalRef(type);
        env->DeleteLocalRef(error);
    }
    log("%s threw %s", what.c_str(), description.c_str());
    return true;
}

}  // namespace sp
