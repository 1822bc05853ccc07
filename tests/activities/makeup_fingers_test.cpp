// Two fingers on the makeup's trays: one drags a tray while the other changes the tray or closes the
// popup; the dragged tray lets go of the first finger when it lifts, so its far items stay in reach.
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

class MakeupFingersTest : public MakeupTest {};

TEST_F(MakeupFingersTest, ATrayDraggedWhileTheOtherFingerChangesTheTrayOrClosesThePopupStaysFree) {
    struct Case {
        const char* what;
        int bar, sub;        // the zoom and the sub-category button (0: the tray opens with the zoom)
        int category;        // the dragged tray
        bool closes;         // the second finger closes the popup; otherwise it taps `otherSub`
        int otherSub;
    };
    const Case cases[] = {
        {"eyelashes, then candy eyeshadow", 4, 7, 4, false, 8},
        {"lipstick, then fruit lips", 6, 9, 6, false, 10},
        {"blush, then the close button", 2, 0, 2, true, 0},
    };
    enterMakeup();
    Makup_up* m = makeup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openZoom(c.bar);
        if (c.sub) chooseSub(c.sub);
        ASSERT_EQ(m->current(), c.category);
        sp::ScrollView* tray = m->trayOf(c.category);
        const sp::Rect window = tray->viewRectInWorld();
        sp::Vec2 a{window.midX(), window.midY()};
        game().down(a, 0);
        game().frame();
        for (int i = 0; i < 3; ++i) {
            a.x -= 6;
            game().move(a, 0);
            game().frame();
        }
        ASSERT_TRUE(tray->isDragging());
        game().tap(centreOf(c.closes ? m->zoom.closeButton : m->categoryButton[c.otherSub]), 1);
        game().up(a, 0);
        game().frame();
        EXPECT_FALSE(tray->isDragging());
        after(0.3);

        if (c.closes) openZoom(c.bar);
        if (c.sub) chooseSub(c.sub);
        ASSERT_EQ(m->current(), c.category);
        ASSERT_TRUE(play().tapItem(kItemsPerTray));
        EXPECT_EQ(*kCategories[c.category].count, kItemsPerTray);
        closeZoom();
    }
}

}  // namespace
