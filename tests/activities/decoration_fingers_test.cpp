// Two fingers on a decoration level's item list: a second finger's tap switches input off while the
// first drags the list and lifts. The list must let go of the first finger, so the items it hides
// (dress-up 5 to 10, tree 6 to 9) can still be dragged into view and picked.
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
    // for 1 s; finger 0 lifts meanwhile.
    sp::Vec2 a{window.midX(), window.midY()};
    game().down(a, 0);
    game().frame();
    for (int i = 0; i < 3; ++i) {
        a = a + step;
        game().move(a, 0);
        game().frame();
    }
    ASSERT_TRUE(list->isDragging());
    game().tap(centreOf(scene()->categoryButtons[size_t(level.otherCategory)]), 1);
    ASSERT_EQ(scene()->selectedCategory, level.otherCategory);
    ASSERT_FALSE(inputOn());
    game().up(a, 0);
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
