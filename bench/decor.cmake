# The decoration levels headless on llvmpipe with the generated art: entering each level, frames with
# a list gliding and a copy flying (draw calls), and the frame that takes the photo at Done.
add_executable(bench_decor ${CMAKE_CURRENT_LIST_DIR}/decor_bench.cpp)
target_link_libraries(bench_decor PRIVATE sp_session sp_warnings benchmark::benchmark)
target_compile_definitions(bench_decor PRIVATE SUGARPLUM_RESOURCES_DIR="${SP_RESOURCES_DIR}")
add_dependencies(bench_decor sp_resources)
