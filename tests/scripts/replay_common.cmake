# Shared by the replay checks (cmake -P scripts): run the game headless on a script, then look for
# events in its trace. Callers pass SUGARPLUM, SCRIPT and WORK with -D.

# Runs the script in a fresh WORK folder; extra arguments go to the game. Leaves the trace in `trace`.
macro(sp_run_replay)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${SUGARPLUM} --headless --script ${SCRIPT} --trace ${WORK}/trace.jsonl
                          --data-dir ${WORK}/data/ ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sugarplum exited with ${rc}")
  endif()
  file(READ ${WORK}/trace.jsonl trace)
endmacro()

# Fails unless every argument stands somewhere in the trace.
function(sp_expect_trace)
  foreach(expected ${ARGN})
    string(FIND "${trace}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "trace lacks ${expected}")
    endif()
  endforeach()
endfunction()

# Fails unless the last scene that started is `name`.
function(sp_expect_last_scene name)
  string(FIND "${trace}" "\"ev\":\"scene\"," last REVERSE)
  string(SUBSTRING "${trace}" ${last} 60 lastScene)
  if(NOT lastScene MATCHES "\"name\":\"${name}\"")
    message(FATAL_ERROR "the run did not end on ${name}: ${lastScene}")
  endif()
endfunction()
