// Image and sound names numbered by a printf format, as the activities' tables name their art.
//
//   sp_app::fileName("makeup_use_item_2_%d.png", 4);        // "makeup_use_item_2_4.png"
//   sp_app::fileName("Room_use_item_%d_%d.png", 3, 2);       // "Room_use_item_3_2.png"
//
// The format takes exactly as many %d as numbers are given; a name that would not fit 63
// characters is cut there (no art name comes near it).
#pragma once

#include <string>

namespace sp_app {

std::string fileName(const char* format, int n);
std::string fileName(const char* format, int a, int b);

}  // namespace sp_app
