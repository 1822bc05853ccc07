# Tests of the generated resources: every file decodes, the layers line up with the geometry model,
# the sounds meet their loudness, and two generator runs give the same bytes.
if(TARGET sp_resources)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SP_TEST_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer sdl2)
  pkg_check_modules(SP_TEST_PUGIXML REQUIRED IMPORTED_TARGET pugixml)

  # sp_add_resource_test(<name> <source> <helper source>): a test of the generated files.
  function(sp_add_resource_test name source helper)
    sp_add_test(${name} ${CMAKE_CURRENT_LIST_DIR}/${source} ${helper})
    target_link_libraries(${name} PRIVATE sp_art)
    target_compile_definitions(${name} PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
    add_dependencies(${name} sp_resources)
  endfunction()
  set(manifest ${CMAKE_CURRENT_LIST_DIR}/manifest_reader.cpp)
  sp_add_resource_test(resources_files_test resource_files_test.cpp ${manifest})
  target_link_libraries(resources_files_test PRIVATE PkgConfig::SP_TEST_PUGIXML)
  sp_add_resource_test(resources_sounds_test sounds_test.cpp ${manifest})
  target_link_libraries(resources_sounds_test PRIVATE PkgConfig::SP_TEST_MIXER)
  sp_add_resource_test(resources_geometry_test geometry_test.cpp ${manifest})
  sp_add_resource_test(resources_decoration_art_test decoration_art_test.cpp ${manifest})
  sp_add_resource_test(resources_makeup_test makeup_art_test.cpp ${manifest})
  sp_add_test(resources_loudness_test ${CMAKE_CURRENT_LIST_DIR}/loudness_test.cpp)
  target_link_libraries(resources_loudness_test PRIVATE sp_art)

  # The scenes' draw calls, drawn by the GL renderer. Mesa's driver leaves dynamic thread-local
  # storage behind that the leak checker's tracer cannot walk (it stops on it), so these run without
  # it, like the other pixel tests of whole scenes.
  foreach(pages decoration makeup)
    add_executable(resources_${pages}_pages_test ${CMAKE_CURRENT_LIST_DIR}/${pages}_pages_test.cpp
                   ${PROJECT_SOURCE_DIR}/tests/engine_render/gl_fixture.cpp)
    target_link_libraries(resources_${pages}_pages_test PRIVATE sp_art sp_engine sp_warnings GTest::gtest GTest::gtest_main)
    target_compile_definitions(resources_${pages}_pages_test PRIVATE SP_RESOURCES_DIR="${SP_RESOURCES_DIR}")
    add_dependencies(resources_${pages}_pages_test sp_resources)
    gtest_discover_tests(resources_${pages}_pages_test DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;LP_NUM_THREADS=2")
  endforeach()

  add_test(NAME resources_deterministic
           COMMAND ${CMAKE_COMMAND} -DARTGEN=$<TARGET_FILE:artgen> -DWORK=${CMAKE_BINARY_DIR}/resources-determinism
                   -P ${CMAKE_CURRENT_LIST_DIR}/deterministic.cmake)
  set_tests_properties(resources_deterministic PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
endif()
