# Texts fixed at build time: the host class, the store and developer pages, the support address, the app
# title and the AppLovin SDK key; and two switches for a store's family rules. Override any of them on
# the cmake command line (-DSUGARPLUM_...=..., -DSP_PARENTAL_GATE=ON).
# They end up in one generated header, sugarplum_build_settings.h, on sp_engine's public include path.

set(SUGARPLUM_HOST_CLASS "org/sugarplum/game/AppActivity" CACHE STRING
    "Host activity class as a slash-separated JNI class path")
set(SUGARPLUM_PACKAGE_ID "org.sugarplum.game" CACHE STRING "Application package id")
set(SUGARPLUM_STORE_URL "https://play.google.com/store/apps/details?id=${SUGARPLUM_PACKAGE_ID}" CACHE STRING
    "The app's store page")
set(SUGARPLUM_DEVELOPER_URL "https://play.google.com/store/apps/developer?id=Sugarplum+Games" CACHE STRING
    "The maker's developer page in the store")
set(SUGARPLUM_SUPPORT_EMAIL "support@sugarplum-games.example" CACHE STRING "Support e-mail address")
set(SUGARPLUM_APP_TITLE "Sugarplum" CACHE STRING "App title used in mail subjects")

# A real AppLovin SDK key is 86 characters; the placeholder has the same length so length checks hold.
set(sp_key_placeholder "SUGARPLUM-APPLOVIN-SDK-KEY-PLACEHOLDER-")
string(LENGTH "${sp_key_placeholder}" sp_key_len)
math(EXPR sp_key_pad "86 - ${sp_key_len}")
string(REPEAT "0" ${sp_key_pad} sp_key_zeros)
set(SUGARPLUM_APPLOVIN_SDK_KEY "${sp_key_placeholder}${sp_key_zeros}" CACHE STRING
    "AppLovin SDK key (86 characters); never logged")
string(LENGTH "${SUGARPLUM_APPLOVIN_SDK_KEY}" sp_key_len)
if(NOT sp_key_len EQUAL 86)
  message(WARNING "SUGARPLUM_APPLOVIN_SDK_KEY has ${sp_key_len} characters, AppLovin keys have 86")
endif()

# For a store's family rules: a parental gate before every way out of the game (off by default, the
# game then behaves as it always has), and ad requests marked as directed to children (on by default).
option(SP_PARENTAL_GATE "A multiplication question before every way out of the game" OFF)
option(SP_CHILD_DIRECTED "Ask every ad network for child-directed treatment and its lowest content rating" ON)
foreach(name PARENTAL_GATE CHILD_DIRECTED)
  if(SP_${name})
    set(SP_BUILD_${name} true)
  else()
    set(SP_BUILD_${name} false)
  endif()
endforeach()

# Values become C string literals: escape backslashes and quotes.
foreach(name HOST_CLASS PACKAGE_ID STORE_URL DEVELOPER_URL SUPPORT_EMAIL APP_TITLE APPLOVIN_SDK_KEY)
  string(REPLACE "\\" "\\\\" sp_value "${SUGARPLUM_${name}}")
  string(REPLACE "\"" "\\\"" sp_value "${sp_value}")
  set(SP_BUILD_${name} "${sp_value}")
endforeach()

set(SUGARPLUM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sugarplum_build_settings.h.in
               ${SUGARPLUM_GENERATED_DIR}/sugarplum_build_settings.h @ONLY)

# The JDK whose jni.h and libjvm the host backend and its test use: Debian's default one unless
# JAVA_HOME says otherwise (a second JDK on the machine must not win by accident).
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/default-java)
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
