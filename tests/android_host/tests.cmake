# libsugarplum.so as a host activity loads it: a core that needs no SDL, its exported symbols, and a
# Java host that plays a script through the activity's lifecycle under CheckJNI, whose trace must be
# the headless run's.
add_test(NAME engine_core_without_sdl
         COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM}
                 "-DLIBRARIES=$<TARGET_FILE:sp_engine_core>;$<TARGET_FILE:sp_app>;$<TARGET_FILE:sp_bridge>;$<TARGET_FILE:sp_screens>;$<TARGET_FILE:sp_activities>"
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_core_without_sdl.cmake)

if(NOT TARGET sugarplum_jni)
  return()
endif()
find_package(Java 11 COMPONENTS Runtime Development REQUIRED)

add_test(NAME libsugarplum_exports
         COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:sugarplum_jni> -DNM=${CMAKE_NM}
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake)

# The launcher sits on the class path; the app's classes (the activity, the engine's view) are loaded
# by a class loader of their own, as an APK's are.
set(sp_host_dir ${CMAKE_CURRENT_BINARY_DIR}/android_host)
file(GLOB_RECURSE sp_host_app_java CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
set(sp_host_launcher_java ${CMAKE_CURRENT_LIST_DIR}/launcher/org/sugarplum/launcher/Launcher.java)
add_custom_command(
  OUTPUT ${sp_host_dir}/classes.stamp
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${sp_host_dir}/app ${sp_host_dir}/launcher
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${sp_host_dir}/app ${sp_host_app_java}
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${sp_host_dir}/launcher ${sp_host_launcher_java}
  COMMAND ${CMAKE_COMMAND} -E touch ${sp_host_dir}/classes.stamp
  DEPENDS ${sp_host_app_java} ${sp_host_launcher_java}
  COMMENT "Compiling the Java host"
  VERBATIM)
add_custom_target(android_host_classes ALL DEPENDS ${sp_host_dir}/classes.stamp)

# A sanitized library needs its runtime first in the process, which the java launcher is not built with.
set(sp_host_preload "")
if(SUGARPLUM_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE sp_host_preload OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

add_test(NAME java_host_spa_visit
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DJAVA=${Java_JAVA_EXECUTABLE}
                 -DLIBRARY_DIR=$<TARGET_FILE_DIR:sugarplum_jni> -DCLASSES=${sp_host_dir}
                 -DPRELOAD=${sp_host_preload} -DRESOURCES=${SP_RESOURCES_DIR}
                 -DSCRIPTS=${PROJECT_SOURCE_DIR}/tests/scripts/spa_facial.txt\;${CMAKE_CURRENT_LIST_DIR}/lifecycle.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/java_host_spa_visit
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_java_host.cmake)
set_tests_properties(java_host_spa_visit PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;LP_NUM_THREADS=2;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
