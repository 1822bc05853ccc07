# Scene tests of the game: the real GameApp, headless, driven like a player, on the generated art.
file(GLOB sp_game_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
sp_add_test(game_tests ${CMAKE_CURRENT_LIST_DIR}/game_harness.cpp ${CMAKE_CURRENT_LIST_DIR}/json_line.cpp
            ${PROJECT_SOURCE_DIR}/tests/resources/manifest_reader.cpp ${sp_game_tests})
# The generated images' pixels, for what a scene's buttons show on the canvas.
target_link_libraries(game_tests PRIVATE sp_runner sp_art)
target_compile_definitions(game_tests PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
# The trace tests run the executable itself, as CI and the soak do.
target_compile_definitions(game_tests PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}"
                           SUGARPLUM_EXE="$<TARGET_FILE:sugarplum>" SUGARPLUM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(game_tests sp_resources sugarplum)

# The executable itself: a replay script with its trace, and a short monkey that reaches the spa and
# gives one trace for one seed (run under the sanitizers in CI).
add_test(NAME sugarplum_replay
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/replay/home_map_panel.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/replay -P ${CMAKE_CURRENT_LIST_DIR}/replay/check_replay.cmake)
add_test(NAME sugarplum_monkey
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/monkey
                 ${SP_AD_REPORT} -P ${CMAKE_CURRENT_LIST_DIR}/replay/check_monkey.cmake)
# The monkey once more, drawing every frame through GL: fewer events, as each frame is drawn (enough
# to draw the spa).
add_test(NAME sugarplum_monkey_drawn
         COMMAND $<TARGET_FILE:sugarplum> --monkey 25 --seed 11 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/monkey-drawn-data/
                 --trace ${CMAKE_CURRENT_BINARY_DIR}/monkey-drawn.jsonl)
# These two draw through the system's GL driver, whose own allocations outlive the process's end;
# leaks of our code are checked by game_tests, which draw nothing.
set_tests_properties(sugarplum_replay sugarplum_monkey sugarplum_monkey_drawn PROPERTIES TIMEOUT 600
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The whole game through the executable: a first launch, the five levels, the final view, Home.
add_test(NAME sugarplum_whole_game_replay
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/whole_game.txt
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/whole_game_replay ${SP_AD_REPORT} -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_whole_game.cmake)
set_tests_properties(sugarplum_whole_game_replay PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The same replay with frames nobody reads left undrawn: the same trace and the same shots.
add_test(NAME sugarplum_skip_unread_frames
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/replay/home_map_panel.txt
                 -DSHOTS=replay_level.png,data/Saved_Image.png -DUNTIL=60 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/skip_unread
                 -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_same_run.cmake)
set_tests_properties(sugarplum_skip_unread_frames PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The whole game with the GL context lost and made again where its shots are taken, as a device loses
# it at each pause: the same trace, the same shots and the same photos, byte for byte.
add_test(NAME sugarplum_gl_context_loss
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/whole_game.txt
                 -DEXTRA=${PROJECT_SOURCE_DIR}/tests/scripts/whole_game_context_shots.txt
                 -DBOTH=--ads,none,--seed,7,--date,2025-12-23,--skip-unread-frames
                 -DCHANGE=--lose-gl-context-at,12.5,--lose-gl-context-at,76,--lose-gl-context-at,127.35,--lose-gl-context-at,149.55,--lose-gl-context-at,164.5
                 -DSHOTS=spa_mid_stroke.png,makeup_popup.png,room_copy_flying.png,tree_copy_flying.png,final_view.png,data/Dress_Photo_1.png,data/Room_Photo_1.png,data/Tree_Photo_1.png
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/gl_context_loss
                 -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_same_run.cmake)
set_tests_properties(sugarplum_gl_context_loss PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The whole game drawn only where each frame changed and drawn whole: the same trace and pictures,
# with a shot every three seconds. Frames nobody reads are left undrawn, so each shot is matched
# against the one before it (tools/redraw-check.sh plays every script with every frame drawn).
add_test(NAME sugarplum_full_redraw
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/whole_game.txt
                 -DSHOT_EVERY=3 -DEXTRA=--skip-unread-frames,--seed,7,--date,2025-12-23
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/full_redraw -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_full_redraw.cmake)
set_tests_properties(sugarplum_full_redraw PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The demo drawn only where each frame changed and drawn whole: the same shots and photos. It plays
# with test ads, so it covers scenes shrunk above a banner.
add_test(NAME sugarplum_demo_full_redraw
         COMMAND ${CMAKE_COMMAND} -DSUGARPLUM=$<TARGET_FILE:sugarplum> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/demo_full_redraw
                 -P ${PROJECT_SOURCE_DIR}/tests/scripts/check_demo_redraw.cmake)
set_tests_properties(sugarplum_demo_full_redraw PROPERTIES TIMEOUT 900
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# Long headless runs drawn on offscreen GL keep their memory bounded. Mesa's own allocations outlive
# the process's end, as for the executable's runs above; a small quarantine keeps the sanitizer's
# own hold on freed memory out of the resident set that is measured.
add_executable(headless_memory_tests ${CMAKE_CURRENT_LIST_DIR}/headless_memory.cpp)
target_link_libraries(headless_memory_tests PRIVATE sp_engine sp_runner sp_warnings GTest::gtest GTest::gtest_main)
target_compile_definitions(headless_memory_tests PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}")
add_dependencies(headless_memory_tests sp_resources)
gtest_discover_tests(headless_memory_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES TIMEOUT 900
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=4")
