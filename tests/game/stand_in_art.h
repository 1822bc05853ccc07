// Stand-in images for the scene tests: PNG headers with the sizes the screens are laid out for.
//
//   writeStandInArt("/tmp/res/");     // every image the menus name, and LevelInfo.plist
#pragma once

#include <string>

void writeStandInArt(const std::string& dir);
