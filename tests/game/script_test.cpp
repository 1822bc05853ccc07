// The replay-script reader: lines it takes and lines it refuses with their number.
#include "main/script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::string_literals::operator""s;

// An octal escape takes at most three digits, so "\0002" is a NUL byte followed by the character
// 2. The s suffix carries the literal's length into the string; without it the text would end at
// the NUL and the rest of the script would be lost.
TEST(ScriptReader, ANumberIsTakenWholeOrTheLineIsRefused) {
    struct Case {
        std::string text;
        std::string error;  // "" when the script is taken
    } cases[] = {
        {"0.5 tap 1 2\n1 tap 1.5e2 -3\n", ""},
        {"0.5 tap 1 2\n1 tap 1\0002 5\n"s, "line 2: coordinates must be numbers in design units"},
        {"1 tap 1 5\0002\n"s, "line 1: coordinates must be numbers in design units"},
        {"1\0009 back\n"s, "line 1: \"1\\x009\" is not a time in seconds (0 to 86400)"},
        {"1 tap 1 2x\n", "line 1: coordinates must be numbers in design units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const sp_main::Script script = sp_main::parseScript(c.text);
        EXPECT_EQ(script.error, c.error);
        if (c.error.empty()) {
            ASSERT_EQ(script.commands.size(), 2u);
            // 1.5e2 has to be read with its exponent, giving 150.
            EXPECT_EQ(script.commands[1].point.x, 150.0f);
        } else {
            EXPECT_TRUE(script.commands.empty());
        }
    }
}

}  // namespace
