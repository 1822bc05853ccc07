# Our renderer against SDL_Renderer's GLES2 backend, headless on llvmpipe. The yardstick lives in
# engine/platform (SDL stays inside engine/) but is built into this program only.
sp_add_bench(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp
             ${PROJECT_SOURCE_DIR}/engine/platform/sdl_baseline.cpp)
