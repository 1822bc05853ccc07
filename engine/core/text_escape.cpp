// UTF-8 checking and escapes for the trace and for error messages.
#include "engine/core/text_escape.h"

#include <cstdio>

namespace sp {
namespace {

// Length of the well-formed UTF-8 sequence at `at` (1 to 4), or 0 when none starts there
// (stray continuation bytes, overlong forms, surrogates, code points past U+10FFFF, cut-off ends).
size_t sequenceLength(std::string_view s, size_t at) {
    // Bytes are read as unsigned, since a plain char may be negative from 0x80 up and would fail
    // the range checks below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    if (b < 0x80) return 1;
    size_t n;
    unsigned char low = 0x80, high = 0xbf;  // range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (b >= 0xc2 && b <= 0xdf) {
        n = 2;
    } else if (b >= 0xe0 && b <= 0xef) {
        n = 3;
        // E0 followed by less than A0 would encode a value below U+0800, which fits in two bytes.
        // ED followed by more than 9F would be a surrogate.
        if (b == 0xe0) low = 0xa0;
        if (b == 0xed) high = 0x9f;
    } else if (b >= 0xf0 && b <= 0xf4) {
        n = 4;
        // The same idea for four bytes: F0 needs at least 90 to reach U+10000, and F4 90 would
        // already be U+110000.
        if (b == 0xf0) low = 0x90;
        if (b == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // This must come before the continuation bytes are read, or a sequence cut off at the end
    // would be read past the view.
    if (at + n > s.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
    return n;
}

std::string hexEscape(const char* prefix, unsigned char c) {
    char text[12];
    std::snprintf(text, sizeof text, "%s%02x", prefix, c);
    return text;
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (size_t at = 0; at < text.size();) {
        const size_t n = sequenceLength(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        if (n == 0) {
            // The backslash is itself escaped, as JSON has no \x escape. A stray byte FF is
            // written as \\xff, which a parser reads back as the four characters \xff.
            out += hexEscape("\\\\x", c);
            // Only one byte is skipped, so valid text right after a broken sequence is kept.
            ++at;
            continue;
        }
        if (n > 1) {
            out.append(text.substr(at, n));
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            out += hexEscape("\\u00", c);
        } else {
            out += static_cast<char>(c);
        }
        at += n;
    }
    return out + "\"";
}

// Newlines and tabs are escaped too, so the result stays on one line: a newline becomes \x0a.
std::string printable(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t n = sequenceLength(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        if (n == 0 || c < 0x20 || c == 0x7f) {
            out += hexEscape("\\x", c);
            ++at;
        } else {
            out.append(text.substr(at, n));
            at += n;
        }
    }
    return out;
}

}  // namespace sp
