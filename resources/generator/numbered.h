// File names from the scenes' numbered patterns.
//
//   numbered("makeup_use_item_%d_%d.png", 6, 3);          // "makeup_use_item_6_3.png"
//   numbered("MakeupView_Zoom_UseItem_1_%d.png", 0);       // "MakeupView_Zoom_UseItem_1_0.png"
#pragma once

#include <cstdio>
#include <string>

namespace sp::art {

inline std::string numbered(const char* pattern, int a) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, a);
    return buf;
}
inline std::string numbered(const char* pattern, int a, int b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

}  // namespace sp::art
