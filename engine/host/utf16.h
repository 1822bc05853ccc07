// UTF-8 and UTF-16 conversion for texts that cross into Java (whose strings are UTF-16).
//
//   std::u16string java = sp::utf8ToUtf16("Saved_Image.png");
//   std::string back = sp::utf16ToUtf8(java);
//
// Invalid input never fails: each bad byte or lone surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace sp {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace sp
