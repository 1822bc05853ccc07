# The engine's core and the game's layers call no SDL2 or SDL2_mixer function: a device build links
# them with its own surface and audio. Callers pass NM and LIBRARIES (the static libraries) with -D.
foreach(library ${LIBRARIES})
  execute_process(COMMAND ${NM} --undefined-only ${library} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${library}")
  endif()
  string(REGEX MATCHALL "[ \t](SDL_|Mix_)[A-Za-z0-9_]+" calls "${out}")
  if(calls)
    list(REMOVE_DUPLICATES calls)
    message(FATAL_ERROR "${library} calls SDL:${calls}")
  endif()
endforeach()
