# The page: sugarplum.html (from shell.html), sugarplum.js, sugarplum.wasm and sugarplum.data (the
# resources, mounted at /resources/). Emscripten's ports are not used: they download at build time.
add_executable(sugarplum_web ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web_replay.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/window_game.cpp)
target_link_libraries(sugarplum_web PRIVATE sp_runner sp_warnings)
set_target_properties(sugarplum_web PROPERTIES OUTPUT_NAME sugarplum SUFFIX .html
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
# SDL2_mixer's audio needs these of Emscripten's JS library; the names start with "$", which make
# would eat on the command line, so they come from a file.
set(sp_library_funcs ${CMAKE_CURRENT_BINARY_DIR}/web_library_funcs.json)
file(WRITE ${sp_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]")
set(sp_shell ${CMAKE_CURRENT_LIST_DIR}/shell.html)
target_link_options(sugarplum_web PRIVATE
  -sUSE_SDL=0
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sp_library_funcs}
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  --shell-file ${sp_shell}
  --preload-file ${SUGARPLUM_WEB_RESOURCES}@/resources)
set_property(TARGET sugarplum_web APPEND PROPERTY LINK_DEPENDS ${sp_shell})
