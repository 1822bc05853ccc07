// The native library's JNI functions for the host activity (Java_<host class>_<name>), made from the
// bridge's list of host natives.
#include "bridge/host_natives.h"
#include "engine/host/jni_host_natives.h"

SP_JNI_EXPORT_HOST_NATIVES(SUGARPLUM_HOST_NATIVES)
