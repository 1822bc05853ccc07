# The core: scene graph, actions, scheduler, events, the director and the engine context. It hands
# drawing to render through the interfaces it declares (Renderer, TextureProvider, CanvasBackend) and
# never includes render: its objects are compiled apart, against a root of every engine area but
# render, then go into sp_engine_core.
add_library(sp_core_objects OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_chain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/director.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ref.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_escape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tweens.cpp
)
target_link_libraries(sp_core_objects PRIVATE sp_warnings Threads::Threads)
set(sp_core_sees ${sp_engine_areas})
list(REMOVE_ITEM sp_core_sees render)
list(TRANSFORM sp_core_sees PREPEND engine/)
sp_layer_root(sp_core_objects_root engine-core ${sp_core_sees})
target_include_directories(sp_core_objects PRIVATE ${sp_core_objects_root})
target_sources(sp_engine_core PRIVATE $<TARGET_OBJECTS:sp_core_objects>)
