# Drawing over OpenGL ES 2: renderer, textures and atlases, render textures and offscreen canvases,
# PNG files.
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SP_GLES2 REQUIRED IMPORTED_TARGET glesv2)
target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/atlas_packer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_overlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_damage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_context_restore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_io.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_write_job.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_damage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_quads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_cache.cpp
)
target_link_libraries(sp_engine_core PUBLIC PNG::PNG PkgConfig::SP_GLES2)
# The page has no threads: there, each picture is written when it is queued.
if(EMSCRIPTEN)
  target_sources(sp_engine_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/web_png_write_queue.cpp)
else()
  target_sources(sp_engine_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/png_write_queue.cpp)
endif()
