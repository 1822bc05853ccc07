// Text from outside (log lines, host arguments, a user's script) made safe to write: every byte that
// is not part of well-formed UTF-8, and every control character, is written out as an escape.
//
//   sp::jsonString("a\"b\xff")   // "\"a\\\"b\\xff\"": a JSON string; the bad byte as the text \xff
//   sp::printable("ab\x01\xfe")  // "ab\\x01\\xfe": for a message on stderr
#pragma once

#include <string>
#include <string_view>

namespace sp {

std::string jsonString(std::string_view text);
std::string printable(std::string_view text);

}  // namespace sp
