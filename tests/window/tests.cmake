# The game in a real window: under Xvfb (xvfb-run, from tools/packages.txt), as a player's desktop
# would show it. The system's GL driver keeps allocations until the process ends.
add_executable(window_tests ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp ${CMAKE_CURRENT_LIST_DIR}/desktop_host_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/window_image.cpp)
find_package(X11 REQUIRED)
target_link_libraries(window_tests PRIVATE sp_window sp_warnings GTest::gtest GTest::gtest_main X11::X11)
target_compile_definitions(window_tests PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}")
add_dependencies(window_tests sp_resources)
add_test(NAME window_tests COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:window_tests>)
set_tests_properties(window_tests PROPERTIES TIMEOUT 300
                     ENVIRONMENT "SP_LOG_QUIET=1;LP_NUM_THREADS=2;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The executable itself in a window, driven with xdotool as a tester would.
add_test(NAME sugarplum_window_run
         COMMAND xvfb-run -a -s "-screen 0 1280x1300x24" bash ${CMAKE_CURRENT_LIST_DIR}/check_window_run.sh
                 $<TARGET_FILE:sugarplum> ${CMAKE_CURRENT_BINARY_DIR}/window_run)
set_tests_properties(sugarplum_window_run PROPERTIES TIMEOUT 120
                     ENVIRONMENT "SP_LOG_QUIET=1;LP_NUM_THREADS=2;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
