# Tests of the ad plug-in layer, the ad mediation, the host bridge and the rate popup.
set(sp_bridge_tests_dir ${CMAKE_CURRENT_LIST_DIR})

sp_add_test(engine_ads_tests ${sp_bridge_tests_dir}/ad_simulation_test.cpp)

# The bridge and the ad layer over recording backends, with the game's generated images.
file(GLOB sp_bridge_tests CONFIGURE_DEPENDS ${sp_bridge_tests_dir}/*_test.cpp)
list(REMOVE_ITEM sp_bridge_tests ${sp_bridge_tests_dir}/ad_simulation_test.cpp ${sp_bridge_tests_dir}/jni_natives_test.cpp)
sp_add_test(bridge_tests ${sp_bridge_tests})
target_link_libraries(bridge_tests PRIVATE sp_session)
target_compile_definitions(bridge_tests PRIVATE SP_TEST_RESOURCES_DIR="${SP_RESOURCES_DIR}/")
add_dependencies(bridge_tests sp_resources)

# The natives and the JNI ad plug-ins against a real Java VM. The program exports its symbols so
# the VM finds the natives by their JNI names.
find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  find_package(Java 11 COMPONENTS Development REQUIRED)
  sp_add_jvm_test(bridge_jni_tests
    CLASSES ${CMAKE_CURRENT_BINARY_DIR}/bridge_java
    JAVA ${sp_bridge_tests_dir}/java/org/sugarplum/game/AppActivity.java
         ${sp_bridge_tests_dir}/java/org/sugarplum/game/AdPlugins.java
    SOURCES ${sp_bridge_tests_dir}/jni_natives_test.cpp
    LIBS sp_session ${CMAKE_DL_LIBS})
  set_target_properties(bridge_jni_tests PROPERTIES ENABLE_EXPORTS ON)
  target_compile_definitions(bridge_jni_tests PRIVATE SP_TEST_RESOURCES_DIR="${SP_RESOURCES_DIR}/")
  add_dependencies(bridge_jni_tests sp_resources)
endif()

# The executable: with no network filling, the third level-map visit offers the rate popup; five stars
# and Rate open the store page; host banner heights (odd ones too) reach the map.
add_test(NAME sugarplum_rate_popup_replay
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${sp_bridge_tests_dir}/replay/rate_popup.txt
                 -DSTORE_URL=${SUGARPLUM_STORE_URL} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/rate_popup_replay
                 -DPROJECT_DIR=${PROJECT_SOURCE_DIR}
                 -P ${sp_bridge_tests_dir}/replay/check_rate_popup.cmake)
set_tests_properties(sugarplum_rate_popup_replay PROPERTIES TIMEOUT 600
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
