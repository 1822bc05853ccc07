# Replays one decoration level through the executable from a data dir whose store has levels 3 to 5
# unlocked: a first launch seeds the store, STORE_SEED adds the unlocks, then the level's script
# runs. Checks its trace for the level's scene, the photo file, the unlock (UNLOCK, if given) and
# the scene the run ends on (NEXT, a regular expression). Also takes SUGARPLUM, SCRIPT and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/replay_common.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/first_launch.txt "4 quit\n")
execute_process(COMMAND ${SUGARPLUM} --headless --ads none --script ${WORK}/first_launch.txt --data-dir ${WORK}/data/
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first launch exited with ${rc}")
endif()
execute_process(COMMAND ${STORE_SEED} ${WORK}/data/settings.sqlite Level_info_3 Level_info_4 Level_info_5
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "store_seed exited with ${rc}")
endif()

execute_process(COMMAND ${SUGARPLUM} --headless --ads none --skip-unread-frames --script ${SCRIPT} --trace ${WORK}/trace.jsonl
                        --data-dir ${WORK}/data/
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sugarplum exited with ${rc}")
endif()
file(READ ${WORK}/trace.jsonl trace)
sp_expect_trace("\"ev\":\"scene\",\"name\":\"${LEVEL_SCENE}\",\"fade\":0.5"
                "\"ev\":\"file\",\"path\":\"${PHOTO}\",\"ok\":true")
if(UNLOCK)
  sp_expect_trace("\"ev\":\"store\",\"key\":\"${UNLOCK}\",\"type\":\"bool\",\"value\":true")
endif()
sp_expect_last_scene("${NEXT}")
# The whole trace, as recorded.
sp_expect_golden(${SCRIPT})
