# Tests of the generated resources: every file decodes, the layers line up with the geometry model,
# and two generator runs give the same bytes.
if(TARGET sp_resources)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SP_TEST_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer sdl2)
  pkg_check_modules(SP_TEST_PUGIXML REQUIRED IMPORTED_TARGET pugixml)

  sp_add_test(resources_files_test ${CMAKE_CURRENT_LIST_DIR}/resource_files_test.cpp
              ${CMAKE_CURRENT_LIST_DIR}/manifest_reader.cpp)
  target_link_libraries(resources_files_test PRIVATE sp_art PkgConfig::SP_TEST_MIXER PkgConfig::SP_TEST_PUGIXML)
  target_compile_definitions(resources_files_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
  add_dependencies(resources_files_test sp_resources)

  sp_add_test(resources_geometry_test ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp
              ${CMAKE_CURRENT_LIST_DIR}/manifest_reader.cpp)
  target_link_libraries(resources_geometry_test PRIVATE sp_art)
  target_compile_definitions(resources_geometry_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
  add_dependencies(resources_geometry_test sp_resources)

  sp_add_test(resources_decoration_art_test ${CMAKE_CURRENT_LIST_DIR}/decoration_art_test.cpp
              ${CMAKE_CURRENT_LIST_DIR}/manifest_reader.cpp)
  target_link_libraries(resources_decoration_art_test PRIVATE sp_art)
  target_compile_definitions(resources_decoration_art_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
  add_dependencies(resources_decoration_art_test sp_resources)

  sp_add_test(resources_decoration_pages_test ${CMAKE_CURRENT_LIST_DIR}/decoration_pages_test.cpp
              ${PROJECT_SOURCE_DIR}/tests/engine_render/gl_fixture.cpp)
  target_link_libraries(resources_decoration_pages_test PRIVATE sp_art)
  target_compile_definitions(resources_decoration_pages_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
  add_dependencies(resources_decoration_pages_test sp_resources)

  sp_add_test(resources_makeup_test ${CMAKE_CURRENT_LIST_DIR}/makeup_art_test.cpp
              ${CMAKE_CURRENT_LIST_DIR}/manifest_reader.cpp)
  target_link_libraries(resources_makeup_test PRIVATE sp_art)
  target_compile_definitions(resources_makeup_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
  add_dependencies(resources_makeup_test sp_resources)

  sp_add_test(resources_makeup_pages_test ${CMAKE_CURRENT_LIST_DIR}/makeup_pages_test.cpp
              ${PROJECT_SOURCE_DIR}/tests/engine_render/gl_fixture.cpp)
  target_link_libraries(resources_makeup_pages_test PRIVATE sp_art)
  target_compile_definitions(resources_makeup_pages_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
  add_dependencies(resources_makeup_pages_test sp_resources)

  add_test(NAME resources_deterministic
           COMMAND ${CMAKE_COMMAND} -DARTGEN=$<TARGET_FILE:artgen> -DWORK=${CMAKE_BINARY_DIR}/resources-determinism
                   -P ${CMAKE_CURRENT_LIST_DIR}/deterministic.cmake)
  set_tests_properties(resources_deterministic PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
endif()
