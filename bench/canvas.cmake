# The frame's share of saving a photo-sized offscreen canvas (the 16 ms goal), headless on llvmpipe.
sp_add_bench(bench_canvas ${CMAKE_CURRENT_LIST_DIR}/canvas_bench.cpp)
