# Replays the makeup level headless: the spa's script first, which leaves level 2 unlocked in the
# writable directory, then the makeup's script from a new launch there. Its trace must show the
# makeup running, level 3 unlocked, the 1 s fade back and the run ending on the level map.
# Callers pass SUGARPLUM, SCRIPT (the spa's), MAKEUP_SCRIPT and WORK with -D.
include(${CMAKE_CURRENT_LIST_DIR}/replay_common.cmake)
# No network fills, so no test ad lies over the screens the scripts tap.
sp_run_replay(--ads none --skip-unread-frames)
sp_expect_trace("\"ev\":\"store\",\"key\":\"Level_info_2\",\"type\":\"bool\",\"value\":true")
sp_run_script(${MAKEUP_SCRIPT} --ads none --skip-unread-frames)
sp_expect_trace(
    "\"ev\":\"scene\",\"name\":\"Makup_up\",\"fade\":0.5"
    "\"ev\":\"store\",\"key\":\"Level_info_3\",\"type\":\"bool\",\"value\":true"
    "\"ev\":\"scene\",\"name\":\"Level_Map\",\"fade\":1")
sp_expect_last_scene(Level_Map)
# The whole trace of the makeup's run, as recorded.
sp_expect_golden(${MAKEUP_SCRIPT})
