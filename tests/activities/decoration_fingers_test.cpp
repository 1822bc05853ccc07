// Two fingers on a decoration level's item list: a second finger's tap switches input off while the
// first drags the list and lifts. The list must let go of the first finger, so the items it hides
// (dress-up 5 to 10, tree 6 to 9) can still be dragged into view and picked.
#include <sstream>

#include "main/headless_run.h"
#include "main/script.h"
#include "tests/activities/decoration_fixture.h"

namespace {

struct Level {
    const char* name;
    int level;
    int category;   // the index of a category with the longest list
    int otherCategory;
};

const Level kLevels[] = {
    {"Dressup", 3, 0, 1},
    {"Room", 4, 0, 1},
    {"Tree", 5, 2, 0},
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

class DecorationFingers : public DecorationTest, public ::testing::WithParamInterface<Level> {};

TEST_P(DecorationFingers, ADragCutShortByTheOtherFingersTapLeavesTheListFree) {
    const Level& level = GetParam();
    enterLevel(level.level);
    selectCategory(level.category);
    sp::ScrollView* list = scene()->trays[size_t(level.category)].view();
    const sp::Rect window = list->viewRectInWorld();
    const bool vertical = scene()->content().listAxis == sp_decor::ListAxis::Vertical;
    const sp::Vec2 step = vertical ? sp::Vec2{0, 6} : sp::Vec2{6, 0};

    // Finger 0 starts dragging the list; finger 1 taps another category, which switches input off
    // for 1 s; finger 0 lifts meanwhile. Played as replay-script lines, a frame apart.
    const sp::Vec2 a{window.midX(), window.midY()};
    const sp::Vec2 b = centreOf(scene()->categoryButtons[size_t(level.otherCategory)]);
    std::ostringstream lines;
    double t = game().time();
    auto line = [&](const std::string& command, sp::Vec2 p, const char* finger = "") {
        t += sp_main::GameSession::kFrameSeconds;
        lines << t << ' ' << command << ' ' << p.x << ' ' << p.y << finger << '\n';
    };
    line("down", a);
    for (int i = 1; i <= 3; ++i) line("move", a + step * float(i));
    line("tap", b, " 1");
    t += sp_main::GameSession::kFrameSeconds;  // a tap takes two frames
    line("up", a + step * 3.0f);
    const sp_main::Script script = sp_main::parseScript(lines.str());
    ASSERT_EQ(script.error, "");
    sp_main::ScriptRunner runner(game());
    for (const sp_main::ScriptCommand& c : script.commands) {
        game().advanceTo(c.t);
        if (c.kind == sp_main::ScriptCommand::Kind::Tap) {
            ASSERT_TRUE(list->isDragging());
            ASSERT_EQ(c.finger, 1);
        }
        runner.execute(c);
        if (c.kind == sp_main::ScriptCommand::Kind::Tap) {
            ASSERT_EQ(scene()->selectedCategory, level.otherCategory);
            ASSERT_FALSE(inputOn());
        }
    }
    game().frame();
    EXPECT_FALSE(list->isDragging());

    // Back on the first list, its last button is reached by dragging and picked.
    after(1.1);
    ASSERT_TRUE(inputOn());
    selectCategory(level.category);
    const int last = scene()->highestIndex[size_t(level.category)];
    pickButton(last);
    EXPECT_EQ(scene()->selectedKey, scene()->itemKey(last));
    EXPECT_TRUE(scene()->usedFlags[size_t(level.category)]);
}

INSTANTIATE_TEST_SUITE_P(Lists, DecorationFingers, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
