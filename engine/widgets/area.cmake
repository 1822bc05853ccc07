# Widgets over the scene graph: image buttons and menus, scroll views, labels, the message dialog,
# particle systems and the falling snow.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SP_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
target_sources(sp_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clip_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exit_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_desc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plist_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_view.cpp
)
target_link_libraries(sp_engine_core PRIVATE PkgConfig::SP_PUGIXML)
