// Percent-encoding for mailto: addresses.
#include "bridge/mailto.h"

#include <cstring>

namespace sp_bridge {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(const std::string& text, const char* keep) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c) || (c != 0 && std::strchr(keep, ch))) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
    // "@" separates local part and domain; everything else that is not unreserved is encoded, so "?",
    // "&", "%" and spaces in any part cannot end it early.
    return "mailto:" + percentEncode(to, "@") + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

}  // namespace sp_bridge
