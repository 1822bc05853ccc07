# The GL surface (the frame, the renderer over a context, the context's loss) in the core; its SDL2
# backend (a window or the headless surface, the GLES2 context, input) beside it.
find_package(SDL2 REQUIRED)
target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/heap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gl_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/letterbox.cpp
)
target_sources(sp_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/platform.cpp)
target_link_libraries(sp_engine PUBLIC SDL2::SDL2)
# Asked to keep the window's back buffer across swaps (the web page has no such ask).
if(NOT EMSCRIPTEN)
  find_library(SP_EGL_LIBRARY EGL REQUIRED)
  target_link_libraries(sp_engine PRIVATE ${SP_EGL_LIBRARY})
endif()
# The web page: downloads in place of the share sheet, and the page input the browser check replays.
if(EMSCRIPTEN)
  target_sources(sp_engine_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/web_download.cpp
    ${CMAKE_CURRENT_LIST_DIR}/web_page_input.cpp
  )
endif()
