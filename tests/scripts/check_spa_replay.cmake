# Replays the whole spa headless and checks its trace: the spa ran, level 2 was unlocked, the run
# ended on the level map.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SUGARPLUM} --headless --script ${SCRIPT} --trace ${WORK}/trace.jsonl --data-dir ${WORK}/data/
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sugarplum exited with ${rc}")
endif()
file(READ ${WORK}/trace.jsonl trace)
foreach(expected
    "\"ev\":\"scene\",\"name\":\"spa_View\",\"fade\":0.5"
    "\"ev\":\"store\",\"key\":\"Level_info_2\",\"type\":\"bool\",\"value\":true")
  string(FIND "${trace}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "trace lacks ${expected}")
  endif()
endforeach()
string(FIND "${trace}" "\"ev\":\"scene\"," last REVERSE)
string(SUBSTRING "${trace}" ${last} 60 lastScene)
if(NOT lastScene MATCHES "\"name\":\"Level_Map\"")
  message(FATAL_ERROR "the run did not end on the level map: ${lastScene}")
endif()
