// A small strict reader for flat JSON objects: enough to prove trace lines parse.
#include "tests/game/json_line.h"

#include <cctype>
#include <cstring>

namespace {

// Walks the line once with a cursor that moves forward as text is accepted. jsonLineProblem drives
// it member by member: string reads the key, eat takes the colon, and value reads what follows,
// calling itself for lists. string and value return true with the cursor just past what they read,
// or false once fail has noted a reason. The reader holds a reference to the line, so the line
// must outlive it.
struct Reader {
    const std::string& s;
    size_t at = 0;
    std::string why;

    bool fail(const char* reason) {
        // Keeps the first reason given, and returns false so that a caller can write "eat(x) ||
        // fail(y)".
        if (why.empty()) why = std::string(reason) + " at byte " + std::to_string(at);
        return false;
    }
    bool eat(char c) {
        if (at < s.size() && s[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool utf8() {
        const auto b = static_cast<unsigned char>(s[at]);
        // The lead byte gives the length: 0xc3 gives 2, while a stray continuation byte, 0xc0 or
        // 0xc1 gives 0. Bytes from 0xf5 up get 3 here and are refused on the next line.
        size_t n = b >= 0xf0 && b <= 0xf4 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 && b <= 0xdf ? 2 : 0;
        if (b >= 0xf5 || n == 0) return fail("invalid UTF-8 lead byte");
        if (at + n > s.size()) return fail("cut-off UTF-8");
        for (size_t i = 1; i < n; ++i)
            if ((static_cast<unsigned char>(s[at + i]) & 0xc0) != 0x80) return fail("invalid UTF-8 continuation");
        const auto second = static_cast<unsigned char>(s[at + 1]);
        // The second byte exists, as n is at least 2 by now. E0 80 80 is refused as overlong, ED
        // A0 80 as a surrogate.
        if ((b == 0xe0 && second < 0xa0) || (b == 0xed && second > 0x9f) || (b == 0xf0 && second < 0x90) ||
            (b == 0xf4 && second > 0x8f))
            return fail("overlong or out-of-range UTF-8");
        at += n;
        return true;
    }
    bool string() {
        if (!eat('"')) return fail("string expected");
        while (at < s.size() && s[at] != '"') {
            const auto c = static_cast<unsigned char>(s[at]);
            if (c < 0x20) return fail("raw control character");
            if (c == '\\') {
                ++at;
                if (at >= s.size()) return fail("cut-off escape");
                if (s[at] == 'u') {
                    for (int i = 1; i <= 4; ++i)
                        if (at + i >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[at + i])))
                            return fail("bad \\u escape");
                    // Steps over the u and its four digits.
                    at += 5;
                } else if (std::strchr("\"\\/bfnrt", s[at])) {
                    ++at;
                } else {
                    return fail("unknown escape");
                }
            } else if (c >= 0x80) {
                if (!utf8()) return false;
            } else {
                ++at;
            }
        }
        return eat('"') || fail("unterminated string");
    }
    bool value() {
        if (at >= s.size()) return fail("value expected");
        if (s[at] == '"') return string();
        if (eat('[')) {
            if (eat(']')) return true;
            do {
                if (!value()) return false;
            } while (eat(','));
            return eat(']') || fail("']' expected");
        }
        for (const char* word : {"true", "false", "null"})
            if (s.compare(at, std::strlen(word), word) == 0) {
                at += std::strlen(word);
                return true;
            }
        const size_t start = at;
        eat('-');
        while (at < s.size() && (std::isdigit(static_cast<unsigned char>(s[at])) || std::strchr(".eE+-", s[at])))
            ++at;
        return at > start || fail("value expected");
    }
};

}  // namespace

std::string jsonLineProblem(const std::string& line) {
    Reader r{line, 0, std::string()};
    if (!r.eat('{')) return "not an object";
    if (!r.eat('}')) {
        do {
            // No spaces are skipped: {"a": 1} stops with "value expected at byte 5". After a comma
            // another key must follow, so {"a":1,} fails at byte 7.
            if (!r.string() || !(r.eat(':') || r.fail("':' expected")) || !r.value()) return r.why;
        } while (r.eat(','));
        if (!r.eat('}')) return r.fail("'}' expected"), r.why;
    }
    return r.at == line.size() ? std::string() : "text after the object";
}
