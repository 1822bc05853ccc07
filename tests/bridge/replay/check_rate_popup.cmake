# Checks the trace of the rate popup replay (run with no ad network filling).
include(${PROJECT_DIR}/tests/scripts/replay_common.cmake)
sp_run_replay(--ads none --date 2025-12-24 --seed 3)
sp_expect_trace(
    "\"ev\":\"url\",\"url\":\"${STORE_URL}\",\"opened\":true"
    "\"ev\":\"store\",\"key\":\"isReviewCancle\",\"type\":\"int\",\"value\":1"
    "\"ev\":\"store\",\"key\":\"AdScaleRatio\",\"type\":\"float\",\"value\":0.91197"
    "\"ev\":\"log\",\"text\":\"Banner height -50 outside 0..1136; taken as 0\""
    "\"ev\":\"log\",\"text\":\"Banner height 5000 outside 0..1136; taken as 1136\""
    "\"ev\":\"store\",\"key\":\"AdScaleRatio\",\"type\":\"float\",\"value\":0"
    "\"ev\":\"log\",\"text\":\"Banner height is not a number; view scale unchanged\""
    "\"ev\":\"ad\",\"op\":\"fail\",\"network\":\"APPLOVIN\",\"placement\":\"banner\"")
# The popup is offered once, on the third visit: one review-turn URL, and no test ad was shown.
string(REGEX MATCHALL "\"ev\":\"url\"" urls "${trace}")
list(LENGTH urls url_count)
if(NOT url_count EQUAL 1)
  message(FATAL_ERROR "expected one opened address, found ${url_count}")
endif()
string(FIND "${trace}" "\"op\":\"show\"" shown)
if(NOT shown EQUAL -1)
  message(FATAL_ERROR "no network fills, yet an ad was shown")
endif()
# The whole trace, as recorded.
sp_expect_golden(${SCRIPT})
