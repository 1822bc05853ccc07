// Each decoration level played plainly from the level map to its end: every category once, then
// Done. The touches are what tests/scripts/<level>.txt replays through the executable (written
// from here with SP_WRITE_DECOR_SCRIPTS set), so a demo can follow the same taps.
#include "tests/activities/decoration_fixture.h"

namespace {

struct Play {
    const char* script;
    int level;
    const char* next;
    const char* about;
};

const Play kPlays[] = {
    {"dressup.txt", 3, "Level_Map", "The dress-up from the level map: six categories, Done, back on the map with level 4 open."},
    {"room_decoration.txt", 4, "Level_Map", "The room from the level map: six categories, Done, back on the map with level 5 open."},
    {"tree_decoration.txt", 5, "Last_View", "The tree from the level map: five categories, Done, on to the final view."},
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.script; }

class DecorationReplay : public DecorationTest, public ::testing::WithParamInterface<Play> {};

TEST_P(DecorationReplay, EveryCategoryOnceThenDone) {
    const Play& play = GetParam();
    enterLevel(play.level);
    for (int i = 0; i < scene()->content().categoryCount; ++i) {
        selectCategory(i);
        pickButton(1);
    }
    ASSERT_TRUE(scene()->done.shown());
    recordedTap(centreOf(scene()->done.sprite()));
    after(1.0 + 0.6);
    EXPECT_EQ(game().runningScreen(), play.next);
    writeScriptIfAsked(play.script, play.about, game().time() + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Levels, DecorationReplay, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<Play>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
