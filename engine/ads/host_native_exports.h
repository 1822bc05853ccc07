// The host activity's natives as JNI functions: exported under the JNI name of the host class build
// setting (Java_org_sugarplum_game_AppActivity_volumeOff ...), and as a table for RegisterNatives.
//
//   int n = 0;
//   const JNINativeMethod* natives = sp::hostNativeMethods(&n);
//   hostCalls.registerNatives(natives, n);   // JNI_OnLoad: binds them even if the symbols are stripped
//
// Each one forwards to callHostNative / callHostTextNative (host_natives.h) under its Java name.
#pragma once

#include <jni.h>

namespace sp {

const JNINativeMethod* hostNativeMethods(int* count);

}  // namespace sp
