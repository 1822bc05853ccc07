# Host: calls into the host activity (JNI, desktop, recording), the host natives and their inbox, the
# open-URL service and the message box. The JNI backend needs only jni.h; libjvm is linked by its test alone.
find_package(JNI COMPONENTS JVM)

target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/host_calls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_inbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_natives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url_opener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf16.cpp
)
if(JNI_FOUND)
  target_sources(sp_engine_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/jni_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jni_host_calls.cpp
  )
  target_include_directories(sp_engine_core PUBLIC ${JNI_INCLUDE_DIRS})
else()
  message(STATUS "No JDK found: the JNI host backend is left out of sp_engine_core")
endif()

# JNI names fixed at build time: the natives of the host class, the Java class of the device's ad
# plug-in layer (it wraps the AdMob and Unity Ads SDKs) and the engine's class.
set(SUGARPLUM_AD_PLUGIN_CLASS "org/sugarplum/game/AdPlugins" CACHE STRING
    "Ad plug-in class as a slash-separated JNI class path")
# The engine's own Java class, whose natives the host's view and render thread call (lifecycle, surface,
# frames, input). They are registered by name in JNI_OnLoad, never exported.
set(SUGARPLUM_ENGINE_CLASS "org/sugarplum/engine/NativeGame" CACHE STRING
    "Engine class of the lifecycle natives as a slash-separated JNI class path")

# sp_jni_mangle(<out-var> <class path>): the class part of a JNI native's name
# ("org/sugarplum/game/AppActivity" -> "org_sugarplum_game_AppActivity").
function(sp_jni_mangle out path)
  if(NOT path MATCHES "^[A-Za-z_$][A-Za-z0-9_/$]*$")
    message(FATAL_ERROR "JNI class path \"${path}\" may hold only ASCII letters, digits, _, $ and /")
  endif()
  string(REPLACE "_" "_1" m "${path}")
  string(REPLACE "$" "_00024" m "${m}")
  string(REPLACE "/" "_" m "${m}")
  set(${out} "${m}" PARENT_SCOPE)
endfunction()

if(NOT SUGARPLUM_GENERATED_DIR)
  set(SUGARPLUM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
endif()
target_include_directories(sp_engine_core PUBLIC ${SUGARPLUM_GENERATED_DIR})
sp_jni_mangle(sp_host_mangled "${SUGARPLUM_HOST_CLASS}")
set(SP_JNI_HOST_PREFIX "Java_${sp_host_mangled}_")
set(SP_BUILD_AD_PLUGIN_CLASS "${SUGARPLUM_AD_PLUGIN_CLASS}")
set(SP_BUILD_ENGINE_CLASS "${SUGARPLUM_ENGINE_CLASS}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/sugarplum_jni_names.h.in
               ${SUGARPLUM_GENERATED_DIR}/sugarplum_jni_names.h @ONLY)

# The web build opens addresses through window.open.
if(EMSCRIPTEN)
  target_sources(sp_engine_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/web_url_opener.cpp)
endif()
