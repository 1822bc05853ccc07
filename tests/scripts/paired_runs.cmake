# Shared by the checks that play one script twice with other options and compare (cmake -P scripts).
# Callers pass SUGARPLUM and WORK with -D.

# Runs the game on `script` in WORK/live with the options given, then moves the folder to
# WORK/<run>: both runs of a pair play in the same folder, since the trace names files by their full
# paths. Leaves the run's trace in trace_<run>, frame times masked (they are wall clock).
macro(sp_paired_run run script)
  file(MAKE_DIRECTORY ${WORK}/live)
  execute_process(COMMAND ${SUGARPLUM} --headless --script ${script} --trace ${WORK}/live/trace.jsonl
                          --data-dir ${WORK}/live/data/ --ads none ${ARGN}
                  WORKING_DIRECTORY ${WORK}/live RESULT_VARIABLE rc)
  file(RENAME ${WORK}/live ${WORK}/${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sugarplum (${run}) exited with ${rc}")
  endif()
  file(READ ${WORK}/${run}/trace.jsonl trace)
  string(REGEX REPLACE "\"max_frame_ms\":[0-9.]+" "\"max_frame_ms\":_" trace_${run} "${trace}")
endmacro()
