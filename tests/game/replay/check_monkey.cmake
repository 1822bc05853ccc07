# Runs a short monkey twice with one seed and checks it played into level 1, held, and wrote the same
# trace both times (but for the timing figures of its stats lines). Callers pass SUGARPLUM and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/../../scripts/replay_common.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_monkey trace)
  # The same writable directory both times: its path is in the trace's log lines.
  file(REMOVE_RECURSE ${WORK}/data)
  execute_process(COMMAND ${SUGARPLUM} --monkey 400 --seed 3 --no-draw --data-dir ${WORK}/data/
                          --trace ${WORK}/${trace}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the monkey broke the game (exit ${rc}):\n${out}")
  endif()
  if(NOT out MATCHES "scenes reached:[^\n]* spa_View")
    message(FATAL_ERROR "the monkey never reached the spa:\n${out}")
  endif()
  file(READ ${WORK}/${trace} text)
  string(REGEX REPLACE "[^\n]*\"ev\":\"stats\"[^\n]*\n" "" text "${text}")
  set(events "${text}" PARENT_SCOPE)
endfunction()

run_monkey(monkey.jsonl)
set(first "${events}")
run_monkey(monkey-again.jsonl)
if(NOT first STREQUAL events)
  message(FATAL_ERROR "one seed gave two traces: compare ${WORK}/monkey.jsonl and ${WORK}/monkey-again.jsonl")
endif()
# The monkey's networks fill (the executable's default): its ads keep a store's family rules.
sp_check_ad_rules(${WORK}/monkey.jsonl)
