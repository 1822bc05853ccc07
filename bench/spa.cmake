# Mask strokes into the spa's face snapshot, headless on llvmpipe: the 2 ms goal for a whole-face stroke.
sp_add_bench(bench_spa ${CMAKE_CURRENT_LIST_DIR}/spa_bench.cpp)
target_link_libraries(bench_spa PRIVATE sp_activities benchmark::benchmark_main)
target_compile_definitions(bench_spa PRIVATE SP_GENERATED_RESOURCES="${SP_RESOURCES_DIR}/")
add_dependencies(bench_spa sp_resources)
