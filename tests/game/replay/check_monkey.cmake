# Runs a short monkey and checks it played into level 1 and held. Callers pass SUGARPLUM and WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SUGARPLUM} --monkey 400 --seed 3 --no-draw --data-dir ${WORK}/data/
                        --trace ${WORK}/monkey.jsonl
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the monkey broke the game (exit ${rc}):\n${out}")
endif()
if(NOT out MATCHES "scenes reached:[^\n]* spa_View")
  message(FATAL_ERROR "the monkey never reached the spa:\n${out}")
endif()
