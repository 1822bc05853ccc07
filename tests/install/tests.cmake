# cmake --install into a temporary prefix, then the installed game runs from there.
add_test(NAME sugarplum_install
         COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
set_tests_properties(sugarplum_install PROPERTIES TIMEOUT 300
                     ENVIRONMENT "SP_LOG_QUIET=1;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
