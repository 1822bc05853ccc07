# The fuzz targets of the readers of outside input. With SUGARPLUM_FUZZ (clang; tools/fuzz.sh) each
# links libFuzzer; otherwise each gets a driver that runs the files it is given once, so every build
# compiles them against today's engine. Included by the top CMakeLists.txt.
set(sp_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})

# sp_add_fuzz_target(<name> [extra sources...]): <name>_fuzz from fuzz/<name>_fuzz.cpp and the engine.
function(sp_add_fuzz_target name)
  add_executable(${name}_fuzz ${sp_fuzz_dir}/${name}_fuzz.cpp ${ARGN})
  target_link_libraries(${name}_fuzz PRIVATE sp_engine sp_warnings)
  set_target_properties(${name}_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(SUGARPLUM_FUZZ)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name}_fuzz PRIVATE ${sp_fuzz_dir}/fuzz_driver.cpp)
  endif()
endfunction()

sp_add_fuzz_target(plist)
sp_add_fuzz_target(particles)
sp_add_fuzz_target(png)
sp_add_fuzz_target(store)
# The script reader lives with the executable; the target names the natives a script may call.
sp_add_fuzz_target(script ${PROJECT_SOURCE_DIR}/main/script.cpp)
