# Replays the whole game from a first launch and checks its trace: every level ran and unlocked the
# next, the three photos were written, the final view came, Home locked levels 2 to 6 again, and the
# run ended on the level map.
include(${CMAKE_CURRENT_LIST_DIR}/replay_common.cmake)
# The seed and date of the scene test that wrote the script; no network fills, so no test ad lies
# over the screens the script taps. Only the photos need pixels: other frames go undrawn.
sp_run_replay(--ads none --seed 7 --date 2025-12-23 --skip-unread-frames)
set(expected)
foreach(scene spa_View Makup_up Dressup_1 Room_Decoration Tree_Decoration Last_View)
  list(APPEND expected "\"ev\":\"scene\",\"name\":\"${scene}\"")
endforeach()
foreach(level 2 3 4 5)
  list(APPEND expected "\"ev\":\"store\",\"key\":\"Level_info_${level}\",\"type\":\"bool\",\"value\":true")
endforeach()
foreach(photo Dress_Photo_1 Room_Photo_1 Tree_Photo_1)
  list(APPEND expected "\"ev\":\"file\",\"path\":\"${photo}.png\",\"ok\":true")
endforeach()
sp_expect_trace(${expected})
# Home's reset comes after the last unlock: the trace's last word on each level key is the relock.
foreach(level 2 3 4 5 6)
  string(FIND "${trace}" "\"key\":\"Level_info_${level}\"" last REVERSE)
  string(SUBSTRING "${trace}" ${last} 60 lastWrite)
  if(NOT lastWrite MATCHES "\"value\":false")
    message(FATAL_ERROR "level ${level} was not locked again: ${lastWrite}")
  endif()
endforeach()
sp_expect_last_scene(Level_Map)
