# The layers hold: a file of each layer that includes a header of a higher layer does not build, and
# one that includes a header it may see does (cmake/layers.cmake).
add_test(NAME layer_includes
         COMMAND ${CMAKE_COMMAND} -DCOMPILE_COMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layer_includes
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)
set_tests_properties(layer_includes PROPERTIES TIMEOUT 300)
