# Spa scene tests: the real game, headless, with the generated art (its sizes decide every reach).
file(GLOB sp_spa_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(spa_tests ${PROJECT_SOURCE_DIR}/tests/game/game_harness.cpp ${CMAKE_CURRENT_LIST_DIR}/spa_fixture.cpp
            ${sp_spa_tests})
target_link_libraries(spa_tests PRIVATE sp_runner)
target_compile_definitions(spa_tests PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}"
                                             SP_SCRIPTS_DIR="${PROJECT_SOURCE_DIR}/tests/scripts/")
add_dependencies(spa_tests sp_resources)

# The face snapshot's pixels, drawn by the GL renderer on a headless surface. Mesa's driver is
# unloaded before the leak check runs and leaves its own allocations behind as frames of no module,
# which no suppression can name: leak checking of the spa's code is done by spa_tests above.
add_executable(spa_pixel_tests ${CMAKE_CURRENT_LIST_DIR}/snapshot_pixels.cpp)
target_link_libraries(spa_pixel_tests PRIVATE sp_engine sp_warnings GTest::gtest GTest::gtest_main)
gtest_discover_tests(spa_pixel_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
target_link_libraries(spa_pixel_tests PRIVATE sp_activities)
target_compile_definitions(spa_pixel_tests PRIVATE SP_GENERATED_RESOURCES="${SP_RESOURCES_DIR}/")
add_dependencies(spa_pixel_tests sp_resources)

# The whole spa through the executable, headless on offscreen GL, checked in its trace.
add_test(NAME sugarplum_spa_replay
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/spa_facial.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/spa_replay -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_spa_replay.cmake)
# Draws through the system's GL driver, whose own allocations outlive the process's end.
set_tests_properties(sugarplum_spa_replay PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The whole spa again with frames nobody reads left undrawn (the face snapshot still draws): the
# same trace as the fully drawn run.
add_test(NAME sugarplum_spa_skip_unread_frames
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/spa_facial.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/spa_skip_unread -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_skip_unread_frames.cmake)
set_tests_properties(sugarplum_spa_skip_unread_frames PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
