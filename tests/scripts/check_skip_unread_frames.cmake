# Runs a replay script twice, fully drawn and with --skip-unread-frames, and fails unless both traces
# are the same (frame times aside: they are wall clock) and the shots named by SHOTS (comma-separated,
# relative to the run's folder) came out the same, byte for byte.
# Callers pass SUGARPLUM, SCRIPT, WORK and optionally SHOTS and UNTIL with -D. A script's shot is
# encoded on a worker thread and a run waits one more frame for a shot still unwritten at its end:
# UNTIL leaves the encoder ample time after the last shot, so both runs end on the same frame.
include(${CMAKE_CURRENT_LIST_DIR}/paired_runs.cmake)
file(REMOVE_RECURSE ${WORK})
set(until)
if(UNTIL)
  set(until --until ${UNTIL})
endif()
foreach(run drawn skipped)
  set(extra ${until})
  if(run STREQUAL skipped)
    list(APPEND extra --skip-unread-frames)
  endif()
  sp_paired_run(${run} ${SCRIPT} --date 2025-12-24 --seed 3 ${extra})
endforeach()
if(NOT trace_drawn STREQUAL trace_skipped)
  message(FATAL_ERROR "the traces differ: diff ${WORK}/drawn/trace.jsonl ${WORK}/skipped/trace.jsonl")
endif()
string(FIND "${trace_drawn}" "\"ev\":\"stats\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the trace holds no stats: nothing was compared")
endif()
string(REPLACE "," ";" shots "${SHOTS}")
foreach(shot ${shots})
  file(SHA256 ${WORK}/drawn/${shot} drawn)
  file(SHA256 ${WORK}/skipped/${shot} skipped)
  if(NOT drawn STREQUAL skipped)
    message(FATAL_ERROR "${shot} differs between the drawn and the skipping run")
  endif()
endforeach()
