# Plays the self-play demo twice, drawing each frame only where it changed and with --full-redraw,
# and fails unless both wrote the same pictures, byte for byte. The demo plays with test ads, so its
# scenes open shrunk above a banner, which the replay scripts (played without ads) never show.
# Callers pass SUGARPLUM and WORK with -D.
include(${CMAKE_CURRENT_LIST_DIR}/replay_common.cmake)
file(REMOVE_RECURSE ${WORK})
foreach(run damage full)
  set(extra "")
  if(run STREQUAL full)
    set(extra --full-redraw)
  endif()
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${SUGARPLUM} --demo --skip-unread-frames --data-dir ${WORK}/${run}/data/ ${extra}
                  WORKING_DIRECTORY ${WORK}/${run} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sugarplum --demo (${run}) exited with ${rc}")
  endif()
endforeach()
sp_expect_same_pictures(count)
if(count LESS 30)
  message(FATAL_ERROR "only ${count} pictures: the demo stopped early")
endif()
message(STATUS "${count} pictures the same")
