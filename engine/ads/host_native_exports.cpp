// JNI entry points of the host natives. Their names come from the host class build setting.
#include "engine/ads/host_native_exports.h"

#include "engine/ads/host_natives.h"
#include "engine/host/jni_support.h"
#include "sugarplum_jni_names.h"

// jobject: the host may declare them static (a jclass arrives) or on the activity (its instance).
#define SP_VOID_NATIVE(name) \
    extern "C" JNIEXPORT void JNICALL SP_JNI_HOST_NATIVE(name)(JNIEnv*, jobject) { sp::callHostNative(#name); }
// `#name` turns the Java method name into the lookup key, so the spelling here must match the one
// given to `setHostNative`, including case.
#define SP_FLOAT_NATIVE(name)                                                          \
    extern "C" JNIEXPORT void JNICALL SP_JNI_HOST_NATIVE(name)(JNIEnv*, jobject, jfloat value) { \
        sp::callHostNative(#name, static_cast<float>(value));                         \
    }
// The answer is needed as the return value, so the handler runs inside this call, on the Java
// thread that made it.
#define SP_TEXT_NATIVE(name)                                                               \
    extern "C" JNIEXPORT jstring JNICALL SP_JNI_HOST_NATIVE(name)(JNIEnv * env, jobject) { \
        return sp::toJavaString(env, sp::callHostTextNative(#name));                       \
    }

// Each line defines one exported function. A new native needs a line here and a matching entry in
// the table below, with the macro chosen by its argument and return type.
SP_VOID_NATIVE(volumeOff)
SP_VOID_NATIVE(volumeOn)
SP_VOID_NATIVE(saveShareCallback)
SP_VOID_NATIVE(rewardAdSuccessCallback)
SP_VOID_NATIVE(rewardAdFailedCallback)
SP_VOID_NATIVE(failedToLoadBanner)
SP_FLOAT_NATIVE(resetviewscale)
SP_VOID_NATIVE(resetviewscale1)
SP_TEXT_NATIVE(initScaleVal)
SP_TEXT_NATIVE(initStartApp)

namespace sp {

// The table is static, so the returned pointer stays valid and the caller must not free it.
const JNINativeMethod* hostNativeMethods(int* count) {
#define SP_NATIVE_ENTRY(name, sig) \
    {const_cast<char*>(#name), const_cast<char*>(sig), reinterpret_cast<void*>(&SP_JNI_HOST_NATIVE(name))}
    // Signatures must agree with both the Java declarations and the macros above: "(F)V" takes one
    // float and returns nothing. RegisterNatives fails when the class has no method of that name
    // and signature.
    static const JNINativeMethod methods[] = {
        SP_NATIVE_ENTRY(volumeOff, "()V"),
        SP_NATIVE_ENTRY(volumeOn, "()V"),
        SP_NATIVE_ENTRY(saveShareCallback, "()V"),
        SP_NATIVE_ENTRY(rewardAdSuccessCallback, "()V"),
        SP_NATIVE_ENTRY(rewardAdFailedCallback, "()V"),
        SP_NATIVE_ENTRY(failedToLoadBanner, "()V"),
        SP_NATIVE_ENTRY(resetviewscale, "(F)V"),
        SP_NATIVE_ENTRY(resetviewscale1, "()V"),
        SP_NATIVE_ENTRY(initScaleVal, "()Ljava/lang/String;"),
        SP_NATIVE_ENTRY(initStartApp, "()Ljava/lang/String;"),
    };
#undef SP_NATIVE_ENTRY
    *count = static_cast<int>(sizeof methods / sizeof methods[0]);
    return methods;
}

}  // namespace sp
