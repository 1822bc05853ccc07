# The makeup level, headless on llvmpipe: entering it (the 150 ms goal) and the draw calls of a frame
# with the zoom popup open and its tray gliding (the goal of 12).
sp_add_bench(bench_makeup ${CMAKE_CURRENT_LIST_DIR}/makeup_bench.cpp)
target_link_libraries(bench_makeup PRIVATE sp_activities benchmark::benchmark_main)
target_compile_definitions(bench_makeup PRIVATE SP_GENERATED_RESOURCES="${SP_RESOURCES_DIR}/")
add_dependencies(bench_makeup sp_resources)
