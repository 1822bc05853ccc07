# Ads: the ad plug-in interface with its recording, simulated and JNI backends.
target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ad_plugins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_sim_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_simulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_ad_plugins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simulated_ad_plugins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simulated_ads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simulated_host_ads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_ad_overlay.cpp
)

find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  target_sources(sp_engine_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/jni_ad_plugins.cpp
  )
endif()
