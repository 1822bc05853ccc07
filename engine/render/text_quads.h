// Text as solid rectangles (a small built-in stroke font): for labels, dialogs and the debug
// overlay, with no font file to find on any platform.
//
//   std::vector<sp::Rect> boxes;
//   sp::Size s = sp::layoutText("Draw calls: 5", 2.0f, boxes);   // 2 design units per font pixel
//   for (const sp::Rect& r : boxes) ...                          // origin bottom left of the text
//
// Lines split at '\n'; characters outside printable ASCII are drawn as '?'.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace sp {

// Fills `boxes` (cleared first) and returns the size of the text block.
Size layoutText(const std::string& text, float scale, std::vector<Rect>& boxes);
// The size alone.
Size measureText(const std::string& text, float scale);

}  // namespace sp
