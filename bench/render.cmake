# Our renderer against SDL_Renderer's GLES2 backend and the least GLES2 batch, headless on llvmpipe.
# The yardsticks live in engine/ (SDL and GL stay inside engine/) but are built into this program only.
sp_add_bench(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp
             ${PROJECT_SOURCE_DIR}/engine/platform/sdl_baseline.cpp
             ${PROJECT_SOURCE_DIR}/engine/render/gl_floor_batch.cpp)
