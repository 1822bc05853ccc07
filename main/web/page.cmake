# The page in ${CMAKE_BINARY_DIR}/page: sugarplum.html (from shell.html), sugarplum.js and
# sugarplum.wasm with brotli and gzip copies, the data packages in packs/ listed by packs.json (the
# page writes their files under /resources/), the loading screen's pictures and the favicon.
# Emscripten's ports are not used: they download at build time.
add_executable(sugarplum_web ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web_replay.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/web_level_gate.cpp ${CMAKE_CURRENT_SOURCE_DIR}/window_game.cpp)
target_link_libraries(sugarplum_web PRIVATE sp_runner sp_warnings)
set(sp_page ${CMAKE_BINARY_DIR}/page)
set_target_properties(sugarplum_web PROPERTIES OUTPUT_NAME sugarplum SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${sp_page})
# SDL2_mixer's audio needs these of Emscripten's JS library; the names start with "$", which make
# would eat on the command line, so they come from a file.
set(sp_library_funcs ${CMAKE_CURRENT_BINARY_DIR}/web_library_funcs.json)
file(WRITE ${sp_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]")
set(sp_shell ${CMAKE_CURRENT_LIST_DIR}/shell.html)
target_link_options(sugarplum_web PRIVATE
  -Werror
  -sUSE_SDL=0
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sp_library_funcs}
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  --shell-file ${sp_shell})
set_property(TARGET sugarplum_web APPEND PROPERTY LINK_DEPENDS ${sp_shell})
set(sp_web_tools ${PROJECT_SOURCE_DIR}/tools/web)
add_custom_command(TARGET sugarplum_web POST_BUILD
  COMMAND bash ${sp_web_tools}/precompress.sh ${sp_page}/sugarplum.html ${sp_page}/sugarplum.js ${sp_page}/sugarplum.wasm
  VERBATIM)

# The data packages follow the art generator's manifest.
add_custom_command(
  OUTPUT ${sp_page}/packs.json
  COMMAND bash ${sp_web_tools}/page_assets.sh ${SUGARPLUM_WEB_RESOURCES} ${sp_page}
  DEPENDS ${SUGARPLUM_WEB_RESOURCES}/manifest.txt ${sp_web_tools}/page_assets.sh ${sp_web_tools}/make_packs.mjs
          ${sp_web_tools}/packs.mjs ${sp_web_tools}/precompress.sh
  COMMENT "Packing the game's files for the page"
  VERBATIM)
add_custom_target(sugarplum_web_packs DEPENDS ${sp_page}/packs.json)
add_dependencies(sugarplum_web sugarplum_web_packs)
