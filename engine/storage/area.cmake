# Storage: files and the writable directory, the settings store (SQLite), property lists (pugixml).
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_db.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plist_file.cpp
)
target_link_libraries(sp_engine_core PRIVATE SQLite::SQLite3 pugixml::pugixml)
# The web build keeps its writable directory in the browser's IndexedDB.
if(EMSCRIPTEN)
  target_sources(sp_engine_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/web_storage.cpp)
endif()
