# Compiles a one-line file that includes a header, with the very command the build uses for a source
# of a layer (from compile_commands.json), and checks that the include is refused where the layer may
# not see the header's folder and accepted where it may. Callers pass COMPILE_COMMANDS, SOURCE_DIR and
# WORK with -D.

# layer (a folder; "engine" is every engine area but core)   header   builds
set(cases
  "engine          engine/render/image.h        yes"
  "engine          app/globals.h                no"
  "engine          bridge/comman_bridge.h       no"
  "engine          screens/level_map.h          no"
  "engine          activities/tree_decoration.h no"
  "engine          main/options.h               no"
  "engine/core     engine/core/node.h           yes"
  "engine/core     engine/storage/files.h       yes"
  "engine/core     engine/render/image.h        no"
  "app             engine/core/node.h           yes"
  "app             app/globals.h                yes"
  "app             bridge/comman_bridge.h       no"
  "app             screens/level_map.h          no"
  "app             activities/tree_decoration.h no"
  "bridge          app/globals.h                yes"
  "bridge          screens/level_map.h          no"
  "screens         bridge/comman_bridge.h       yes"
  "screens         activities/tree_decoration.h no"
  "screens         main/options.h               no"
  "screens         content/tree_content.h       no"
  "activities      screens/setting_panel.h      yes"
  "activities      content/tree_content.h       yes"
  "activities      main/options.h               no"
  "main            activities/tree_decoration.h yes"
  "resources       engine/core/log.h            no"
  "resources       activities/tree_decoration.h no"
  "resources       content/tree_content.h       yes"
)

if(NOT EXISTS ${COMPILE_COMMANDS})
  message(FATAL_ERROR "no ${COMPILE_COMMANDS}: the build exports its compile commands (CMAKE_EXPORT_COMPILE_COMMANDS)")
endif()
file(READ ${COMPILE_COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

get_filename_component(build ${COMPILE_COMMANDS} DIRECTORY)

# sp_command_of(<out-entry> <layer>): the compile command of the first source in the layer's folder
# that is built for a target of that folder (a test or a fuzz target may compile a layer's source too,
# against the whole tree): its object file lies below the folder's place in the build tree.
function(sp_command_of out layer)
  string(REGEX REPLACE "/.*" "" top "${layer}")
  foreach(i RANGE ${last})
    string(JSON entry GET "${commands}" ${i})
    string(JSON file GET "${entry}" file)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
    if(NOT rel MATCHES "^${layer}/.*\\.cpp$" OR (layer STREQUAL "engine" AND rel MATCHES "^engine/core/"))
      continue()
    endif()
    string(JSON directory GET "${entry}" directory)
    string(JSON command GET "${entry}" command)
    if(command MATCHES " -o +([^ ]+)")
      get_filename_component(object ${CMAKE_MATCH_1} ABSOLUTE BASE_DIR ${directory})
      if(object MATCHES "^${build}/${top}/")
        set(${out} "${entry}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "no compile command for a source of ${layer}/ in ${COMPILE_COMMANDS}")
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
set(n 0)
foreach(case ${cases})
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 header)
  list(GET fields 2 builds)
  if(NOT EXISTS ${SOURCE_DIR}/${header})
    message(FATAL_ERROR "the case \"${case}\" names a header that is not in the tree")
  endif()
  sp_command_of(entry ${layer})
  string(JSON command GET "${entry}" command)
  string(JSON directory GET "${entry}" directory)
  separate_arguments(args UNIX_COMMAND "${command}")
  # The same compiler and flags, on the probe instead of the source, checked but not compiled.
  math(EXPR n "${n} + 1")
  set(probe ${WORK}/probe_${n}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  set(probe_args)
  set(skip_next FALSE)
  foreach(arg ${args})
    if(skip_next)
      set(skip_next FALSE)
    elseif(arg MATCHES "^-(o|c|MF|MT|MQ)$")
      set(skip_next TRUE)
    elseif(NOT arg MATCHES "^-(MD|MMD)$")
      list(APPEND probe_args "${arg}")
    endif()
  endforeach()
  execute_process(COMMAND ${probe_args} -fsyntax-only ${probe}
                  WORKING_DIRECTORY ${directory} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(builds STREQUAL "yes" AND NOT rc EQUAL 0)
    string(APPEND failures "${layer}/ may include ${header}, yet the probe did not build:\n${err}\n")
  elseif(builds STREQUAL "no")
    if(rc EQUAL 0)
      string(APPEND failures "${layer}/ included ${header} and built: the layer sees a folder above it\n")
    elseif(NOT err MATCHES "${header}[^\n]*(No such file|file not found)")
      string(APPEND failures "${layer}/ including ${header} failed, but not for want of the file:\n${err}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH cases total)
message(STATUS "${total} includes across the layers: each built or was refused as the layers say")
