# Runs a replay script headless and checks its trace for the events the script must cause.
include(${CMAKE_CURRENT_LIST_DIR}/../../scripts/replay_common.cmake)
# No network fills, so no test ad lies over the screens the script taps.
sp_run_replay(--ads none --date 2025-12-24 --seed 3)
sp_expect_trace(
    "\"ev\":\"scene\",\"name\":\"SplashScreen\",\"fade\":0"
    "\"ev\":\"scene\",\"name\":\"Main_Scrren\",\"fade\":0"
    "\"ev\":\"scene\",\"name\":\"Level_Map\",\"fade\":0.5"
    "\"ev\":\"scene\",\"name\":\"spa_View\",\"fade\":0.5"
    "\"ev\":\"store\",\"key\":\"Last_Date_1251124_0\""
    "\"ev\":\"store\",\"key\":\"isMusicOn\",\"type\":\"bool\",\"value\":false"
    "\"ev\":\"host\",\"method\":\"showLoadingBar\",\"sig\":\"()V\",\"found\":true"
    "\"ev\":\"host\",\"method\":\"sharePhoto\",\"sig\":\"(Ljava/lang/String;)V\",\"found\":true"
    "\"ev\":\"file\",\"path\":\"Saved_Image.png\",\"ok\":true"
    "\"ev\":\"volume\",\"channel\":\"music\",\"value\":0.1"
    "\"ev\":\"stats\",\"scene\":\"Level_Map\""
    # The screenshot of the 16.0 tap is written before the next frame, so the share hears of it then,
    # however fast the encoder thread is: the trace depends on the script alone.
    "{\"t\":16.050,\"ev\":\"host\",\"method\":\"sharePhoto\"")
foreach(shot replay_level.png data/Saved_Image.png)
  if(NOT EXISTS ${WORK}/${shot})
    message(FATAL_ERROR "${shot} was not written")
  endif()
endforeach()
# The whole trace, as recorded.
sp_expect_golden(${SCRIPT})
