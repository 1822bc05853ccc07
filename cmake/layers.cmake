# The layers of the source tree and what each may include. Sources include from the source root
# ("engine/core/log.h"), but no target is given the source root itself: each layer compiles against an
# include root in the build tree that holds links to only the folders it may see, so an include of a
# higher layer fails to build with "No such file or directory". The table is docs/ARCHITECTURE.md's:
#
#   folder                  sees
#   engine/                 engine                (engine/core: every engine area but render)
#   app/                    engine app
#   bridge/                 engine app bridge
#   screens/                engine app bridge screens
#   activities/             engine app bridge screens activities content
#   main/                   engine app bridge screens activities content main
#   resources/ (generator)  resources content
#   content/ (headers only) content               (held by the generator's root, which sees no engine)
#   tests/, bench/, the fuzz targets: the whole tree
#
# Each layer's CMakeLists.txt calls sp_layer_sees() once, at its top, so every target it defines
# (in fragments it includes, too) compiles against its root.

set(SP_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(SP_TREE_FOLDERS engine app bridge screens activities content main resources tests bench)

# sp_layer_root(<out-var> <name> <folders...>): makes ${SP_LAYER_ROOTS}/<name> hold a link to each of
# the folders (paths relative to the source root, such as "engine" or "engine/core"), and nothing
# else, and sets <out-var> to it. Made anew at every configure, so a folder struck from a list is gone.
function(sp_layer_root out name)
  set(root ${SP_LAYER_ROOTS}/${name})
  # The root holds links only, and removing a link never reaches into the folder it points to.
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "layer ${name}: no folder ${folder} in the source tree")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC RESULT failed)
    if(failed)
      message(FATAL_ERROR "layer ${name}: cannot link ${folder} into ${root}: ${failed}")
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# sp_layer_sees(<folders...>): the targets of the calling folder compile against a root of these
# folders, named after the calling folder.
function(sp_layer_sees)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(name STREQUAL "")
    set(name tree)
  endif()
  sp_layer_root(root ${name} ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY INCLUDE_DIRECTORIES ${root})
endfunction()
