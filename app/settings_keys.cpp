// Keys whose names carry numbers.
#include "app/settings_keys.h"

namespace sp_app {

// Builds keys from a fixed prefix and plain decimal numbers.
std::string levelInfoKey(int level) { return "Level_info_" + std::to_string(level); }

// Nothing is zero-padded: year 125, month 0, day 5 and suffix 2 give "Last_Date_12505_2".
std::string lastDateKey(const sp::CalendarDate& date, int suffix) {
    return "Last_Date_" + std::to_string(date.yearsSince1900) + std::to_string(date.month) +
           std::to_string(date.day) + "_" + std::to_string(suffix);
}

}  // namespace sp_app
