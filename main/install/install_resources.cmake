# `cmake --install` step: the game's resources are the files its manifest names, and nothing else of
# the generator's folder (previews, contact sheet, build files). Honours DESTDIR like install().
file(STRINGS "${SP_RESOURCES_DIR}/manifest.txt" sp_rows REGEX "^[^#]")
set(sp_files "${SP_RESOURCES_DIR}/manifest.txt")
foreach(row IN LISTS sp_rows)
  string(REGEX REPLACE "\t.*" "" name "${row}")
  list(APPEND sp_files "${SP_RESOURCES_DIR}/${name}")
endforeach()
file(INSTALL ${sp_files} DESTINATION "${CMAKE_INSTALL_PREFIX}/${SP_INSTALL_RESOURCES}")
