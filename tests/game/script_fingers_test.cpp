// The finger of a replay script's touch lines: 0 unless a third number names another, 0 to 9.
#include <gtest/gtest.h>

#include "main/script.h"

namespace {

// Parses one touch line per row and checks either the finger and point it yields or the reason it
// is refused. A row with finger -1 expects an error containing its text and takes the early way
// out of the loop.
TEST(ScriptFingers, ATouchLineNamesItsFingerOrIsFingerZero) {
    struct Case {
        const char* line;
        int finger;           // -1: refused
        const char* why = "";  // part of the refusal
    };
    const Case cases[] = {
        {"1 tap 10 20", 0},
        {"1 down 10 20 1", 1},
        {"1 move 10 20 9", 9},
        {"1 up 10 20 0", 0},
        {"1 down 10 20 10", -1, "is not a finger (0 to 9)"},
        {"1 down 10 20 -1", -1, "is not a finger"},
        {"1 down 10 20 1.5", -1, "is not a finger"},
        {"1 down 10 20 one", -1, "\"one\" is not a finger"},
        {"1 tap 10 20 1 2", -1, "x y [finger]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const sp_main::Script s = sp_main::parseScript(c.line);
        if (c.finger < 0) {
            EXPECT_NE(s.error.find(c.why), std::string::npos) << s.error;
            // A refused line must leave no command behind that could still be played.
            EXPECT_TRUE(s.commands.empty());
            continue;
        }
        ASSERT_EQ(s.error, "");
        // Guards the two reads of commands[0] below.
        ASSERT_EQ(s.commands.size(), 1u);
        EXPECT_EQ(s.commands[0].finger, c.finger);
        EXPECT_EQ(s.commands[0].point, sp::Vec2(10, 20));
    }
}

}  // namespace
