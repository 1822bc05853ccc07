// The JNI functions of a table of host natives: exported under the JNI names of the host class build
// setting (Java_org_sugarplum_game_AppActivity_volumeOff ...), and as a table for RegisterNatives.
//
//   // The game's list, a macro of rows X(java name, kind) with kind Void, Float or Text:
//   #define MY_NATIVES(X) X(volumeOff, Void) X(resetviewscale, Float) X(initScaleVal, Text)
//   SP_JNI_EXPORT_HOST_NATIVES(MY_NATIVES)   // in one file of the native library's entry point
//
//   int n = 0;
//   const JNINativeMethod* natives = sp::hostNativeMethods(&n);
//   hostCalls.registerNatives(natives, n);   // JNI_OnLoad: binds them even if the symbols are stripped
//
// Each function forwards to callHostNative / callHostTextNative (host_natives.h) under its Java name,
// so what a native does is the row the game installed under that name.
#pragma once

#include <jni.h>

#include "engine/host/host_natives.h"
#include "engine/host/jni_support.h"
#include "sugarplum_jni_names.h"

namespace sp {

// Defined by SP_JNI_EXPORT_HOST_NATIVES: the exported functions, in the order of the list.
const JNINativeMethod* hostNativeMethods(int* count);

}  // namespace sp

// jobject: the host may declare them static (a jclass arrives) or on the activity (its instance).
#define SP_JNI_HOST_FUNCTION_Void(name) \
    extern "C" JNIEXPORT void JNICALL SP_JNI_HOST_NATIVE(name)(JNIEnv*, jobject) { sp::callHostNative(#name); }
#define SP_JNI_HOST_FUNCTION_Float(name)                                                         \
    extern "C" JNIEXPORT void JNICALL SP_JNI_HOST_NATIVE(name)(JNIEnv*, jobject, jfloat value) { \
        sp::callHostNative(#name, static_cast<float>(value));                                    \
    }
#define SP_JNI_HOST_FUNCTION_Text(name)                                                    \
    extern "C" JNIEXPORT jstring JNICALL SP_JNI_HOST_NATIVE(name)(JNIEnv * env, jobject) { \
        return sp::toJavaString(env, sp::callHostTextNative(#name));                       \
    }
#define SP_JNI_HOST_FUNCTION(name, kind) SP_JNI_HOST_FUNCTION_##kind(name)
#define SP_JNI_HOST_METHOD_ROW(name, kind)                                             \
    {const_cast<char*>(#name), const_cast<char*>(sp::hostNativeSignature(sp::HostNativeKind::kind)), \
     reinterpret_cast<void*>(&SP_JNI_HOST_NATIVE(name))},

#define SP_JNI_EXPORT_HOST_NATIVES(LIST)                                       \
    LIST(SP_JNI_HOST_FUNCTION)                                                 \
    const JNINativeMethod* sp::hostNativeMethods(int* count) {                 \
        static const JNINativeMethod methods[] = {LIST(SP_JNI_HOST_METHOD_ROW)}; \
        *count = static_cast<int>(sizeof methods / sizeof methods[0]);         \
        return methods;                                                        \
    }
