# Scene tests of the activities: the real game, headless, with the generated art (its sizes decide
# every reach), one program per activity driven by its fixture, able to write its replay script.
function(sp_add_activity_tests name fixture glob)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${glob})
  sp_add_test(${name} ${PROJECT_SOURCE_DIR}/tests/game/game_harness.cpp
              ${CMAKE_CURRENT_LIST_DIR}/${fixture} ${tests})
  target_link_libraries(${name} PRIVATE sp_runner)
  target_compile_definitions(${name} PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}"
                                             SP_SCRIPTS_DIR="${PROJECT_SOURCE_DIR}/tests/scripts/")
  add_dependencies(${name} sp_resources)
endfunction()
sp_add_activity_tests(spa_tests spa_fixture.cpp "spa_*_test.cpp")
# The spa's store faults look at the settings file from outside with SQLite itself.
find_package(SQLite3 REQUIRED)
target_link_libraries(spa_tests PRIVATE SQLite::SQLite3)
sp_add_activity_tests(makeup_tests makeup_fixture.cpp "makeup_*_test.cpp")
sp_add_activity_tests(decoration_tests decoration_fixture.cpp "decoration_*_test.cpp")
# The placement tests draw the level's art themselves, to read where each image was drawn.
target_link_libraries(spa_tests PRIVATE sp_art)
target_link_libraries(makeup_tests PRIVATE sp_art)
target_link_libraries(decoration_tests PRIVATE sp_art)

# The decoration photos drawn for real (the GL driver's leftovers as for the face snapshot below).
add_executable(decoration_pixel_tests ${PROJECT_SOURCE_DIR}/tests/game/game_harness.cpp
               ${CMAKE_CURRENT_LIST_DIR}/decoration_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/decoration_photo_pixels.cpp)
target_link_libraries(decoration_pixel_tests PRIVATE sp_runner sp_engine sp_warnings GTest::gtest GTest::gtest_main)
target_compile_definitions(decoration_pixel_tests PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}")
gtest_discover_tests(decoration_pixel_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;LP_NUM_THREADS=2")
add_dependencies(decoration_pixel_tests sp_resources)

# The makeup's close-ups drawn for real, against the face layers' own pixels.
add_executable(makeup_pixel_tests ${PROJECT_SOURCE_DIR}/tests/game/game_harness.cpp
               ${CMAKE_CURRENT_LIST_DIR}/makeup_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/makeup_closeup_pixels.cpp
               ${PROJECT_SOURCE_DIR}/tests/resources/manifest_reader.cpp)
target_link_libraries(makeup_pixel_tests PRIVATE sp_runner sp_art sp_engine sp_warnings GTest::gtest GTest::gtest_main)
target_compile_definitions(makeup_pixel_tests PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}"
                                                      SP_RESOURCES_DIR="${SP_RESOURCES_DIR}"
                                                      SP_SCRIPTS_DIR="${PROJECT_SOURCE_DIR}/tests/scripts/")
gtest_discover_tests(makeup_pixel_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;LP_NUM_THREADS=2")
add_dependencies(makeup_pixel_tests sp_resources)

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

# The makeup level through the executable, after the spa's script has unlocked it.
add_test(NAME sugarplum_makeup_replay
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/spa_facial.txt
                 -DMAKEUP_SCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/makeup_level.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/makeup_replay -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_makeup_replay.cmake)
set_tests_properties(sugarplum_makeup_replay PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# Each decoration level through the executable, from a data dir with the levels unlocked.
add_executable(store_seed ${PROJECT_SOURCE_DIR}/tests/scripts/store_seed.cpp)
target_link_libraries(store_seed PRIVATE sp_engine sp_warnings)
# sp_add_decoration_replay(<script> <scene> <photo> <unlock or ""> <next scene regex>)
function(sp_add_decoration_replay script scene photo unlock next)
  add_test(NAME sugarplum_${script}_replay
           COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSTORE_SEED=$<TARGET_FILE:store_seed>
                   -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/${script}.txt -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${script}_replay
                   -DLEVEL_SCENE=${scene} -DPHOTO=${photo} -DUNLOCK=${unlock} -DNEXT=${next}
                   -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_decoration_replay.cmake)
  set_tests_properties(sugarplum_${script}_replay PROPERTIES TIMEOUT 600
                       ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endfunction()
sp_add_decoration_replay(dressup Dressup_1 Dress_Photo_1.png Level_info_4 Level_Map)
sp_add_decoration_replay(room_decoration Room_Decoration Room_Photo_1.png Level_info_5 Level_Map)
sp_add_decoration_replay(tree_decoration Tree_Decoration Tree_Photo_1.png "" Last_View)

# The whole spa again with frames nobody reads left undrawn (the face snapshot still draws): the
# same trace as the fully drawn run.
add_test(NAME sugarplum_spa_skip_unread_frames
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/spa_facial.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/spa_skip_unread -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_same_run.cmake)
set_tests_properties(sugarplum_spa_skip_unread_frames PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
