// Offering a file of the page's file system to the player as a download: what the web build does
// where the device would open its share sheet.
//
//   sp::offerDownload(files.writablePath() + "Saved_Image.png");   // the browser saves "Saved_Image.png"
//
// Returns false (and logs) when the file cannot be read.
#pragma once

#include <string>

namespace sp {

bool offerDownload(const std::string& path);

}  // namespace sp
