// The player's progress through the levels, kept under "Level_info_<n>" in the settings store.
//
//   sp_app::unlockLevel(2);     // the spa is done: level 2 opens on the map
//   sp_app::relockLevels();     // the final view's Home: only level 1 open again
//
// Both write through the engine's store; without one (a test or run that attached none) they log
// a line, so a lost unlock is seen rather than silently skipped.
#pragma once

namespace sp_app {

// "Level_info_<level>" true, committed before it returns.
void unlockLevel(int level);
// "Level_info_1" true and "Level_info_2" to "Level_info_6" false, in one commit.
void relockLevels();

}  // namespace sp_app
