# Replays the whole spa headless and checks its trace: the spa ran, level 2 was unlocked, the run
# ended on the level map.
include(${CMAKE_CURRENT_LIST_DIR}/replay_common.cmake)
# No network fills, so no test ad lies over the screens the script taps.
sp_run_replay(--ads none)
sp_expect_trace(
    "\"ev\":\"scene\",\"name\":\"spa_View\",\"fade\":0.5"
    "\"ev\":\"store\",\"key\":\"Level_info_2\",\"type\":\"bool\",\"value\":true")
sp_expect_last_scene(Level_Map)
# The whole trace, as recorded.
sp_expect_golden(${SCRIPT})
