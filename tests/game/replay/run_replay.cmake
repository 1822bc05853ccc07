# Included by the replay checks: runs ${SCRIPT} headless in a fresh ${WORK} with no ad network filling
# (so no test ad lies over the screens a script taps), reads the trace into `trace`, and offers
# expect_in_trace(<text>...), which fails the test on the first text the trace lacks.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SUGARPLUM} --headless --ads none --script ${SCRIPT} --trace ${WORK}/trace.jsonl
                        --data-dir ${WORK}/data/ --date 2025-12-24 --seed 3
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sugarplum exited with ${rc}")
endif()
file(READ ${WORK}/trace.jsonl trace)

function(expect_in_trace)
  foreach(expected ${ARGN})
    string(FIND "${trace}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "trace lacks ${expected}")
    endif()
  endforeach()
endfunction()
