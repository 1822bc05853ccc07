// The settings keys of the application frame and the menus, exactly as stored.
//
//   store.setBool(sp_app::key::kIsMusicOn, true);
//   store.getBool(sp_app::levelInfoKey(2));              // "Level_info_2": level 2 unlocked
//   store.getInt(sp_app::lastDateKey({125, 2, 7}, 0));   // "Last_Date_12527_0": today recorded
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace sp_app {
namespace key {
constexpr char kIsGameLaunchFirstTime[] = "isGameLaunchFirstTime";
constexpr char kIsMusicOn[] = "isMusicOn";
constexpr char kIsSoundOn[] = "isSoundOn";
constexpr char kLevel1Open[] = "Level_1_open";
constexpr char kAdScaleRatio[] = "AdScaleRatio";
constexpr char kIsReviewCancle[] = "isReviewCancle";
constexpr char kPrvDay[] = "Prv_Day";
constexpr char kStartDay[] = "Start_Day";
constexpr char kTotalSpin[] = "Total_spin";
constexpr char kVideoChances[] = "avalableNoOfChanceToViewVideo";
constexpr char kVideoChancesForSpin[] = "avalableNoOfChanceToViewVideoForSpin";
constexpr char kIsSpinEnable[] = "isSpinEnable";
}  // namespace key

// Levels 1 to 6 are seeded; the map reads 1 to 5.
constexpr int kSeededLevelKeys = 6;

// "Level_info_%d".
std::string levelInfoKey(int level);
// "Last_Date_%d%d%d_%d": years since 1900, month 0-11 and day written together, then the suffix 0-3.
std::string lastDateKey(const sp::CalendarDate& date, int suffix);

}  // namespace sp_app
