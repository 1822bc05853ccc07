# Runs a replay script twice, drawing each frame only where it changed and with --full-redraw, with
# a shot added every SHOT_EVERY seconds (a whole number) of the script, and fails unless the traces
# are the same (frame times aside: they are wall clock) and every picture the runs wrote (the added
# shots, the script's own, the game's photos) came out the same, byte for byte.
# Callers pass SUGARPLUM, SCRIPT, WORK and SHOT_EVERY with -D, and optionally EXTRA: options for
# both runs, comma-separated ("--skip-unread-frames,--seed,7").
include(${CMAKE_CURRENT_LIST_DIR}/replay_common.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The script with the shots put in, each before the first line at or after its time.
file(STRINGS ${SCRIPT} lines)
set(shots_script "")
set(next ${SHOT_EVERY})
set(added 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*([0-9]+(\\.[0-9]+)?)[ \t]+([a-z]+)")
    set(t ${CMAKE_MATCH_1})
    if(NOT CMAKE_MATCH_3 STREQUAL "quit")
      while(NOT t LESS next)
        string(APPEND shots_script "${next} shot redraw_${next}.png\n")
        math(EXPR next "${next} + ${SHOT_EVERY}")
        math(EXPR added "${added} + 1")
      endwhile()
    endif()
  endif()
  string(APPEND shots_script "${line}\n")
endforeach()
if(added EQUAL 0)
  message(FATAL_ERROR "no shot was added to ${SCRIPT}: nothing would be compared")
endif()
file(WRITE ${WORK}/script.txt "${shots_script}")

foreach(run damage full)
  string(REPLACE "," ";" extra "${EXTRA}")
  if(run STREQUAL full)
    list(APPEND extra --full-redraw)
  endif()
  sp_run_of_pair(${run} ${WORK}/script.txt --ads none ${extra})
endforeach()
if(NOT trace_damage STREQUAL trace_full)
  message(FATAL_ERROR "the traces differ: diff ${WORK}/damage/trace.jsonl ${WORK}/full/trace.jsonl")
endif()
sp_expect_same_pictures(count)
if(count LESS added)
  message(FATAL_ERROR "only ${count} pictures for ${added} added shots")
endif()
message(STATUS "${count} pictures the same, ${added} of them added shots")
