# The game's benchmarks: start-up to the first frame and one frame of each menu screen.
add_executable(bench_app ${CMAKE_CURRENT_LIST_DIR}/app_bench.cpp)
target_link_libraries(bench_app PRIVATE sp_session sp_warnings benchmark::benchmark)
target_compile_definitions(bench_app PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}")
add_dependencies(bench_app sp_resources)
