// Quick fingers on the popup: reopening before the closed tray has shrunk away, a sub-category
// button that was pulsing when the popup closed, and a pulse stopped halfway.
#include "app/success_effect.h"
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

class MakeupMendsTest : public MakeupTest {};

TEST_F(MakeupMendsTest, ReopeningAtOnceShowsNoTrayOfTheLastOpening) {
    enterMakeup();
    Makup_up* m = makeup();
    openZoom(2);
    const sp::Vec2 firstBlush = itemPoint(1);
    tapOn(m->zoom.closeButton);  // the blush tray starts shrinking over 0.1 s
    tapOn(m->categoryButton[4]);
    ASSERT_TRUE(m->zoom.isOpen());
    for (int k = 1; k <= kCategoryCount; ++k) EXPECT_EQ(m->trayOf(k)->getScale(), 0) << k;
    const double t = game().time();
    recordedTap(firstBlush);
    EXPECT_EQ(soundCount(sp_app::kSuccessSound, t), 0);
    EXPECT_FALSE(selectedOutfit[11]);
    // And a tray opened at once after a closing stays open.
    closeZoom();
    tapOn(m->zoom.closeButton);
    tapOn(m->categoryButton[3]);
    tapOn(m->zoom.closeButton);
    tapOn(m->categoryButton[2]);
    after(0.3);
    EXPECT_EQ(m->trayOf(2)->getScale(), 1);
}

TEST_F(MakeupMendsTest, AButtonPulsingWhenThePopupClosedAnswersInTheNextOpening) {
    struct Case {
        int bar, button, tray;
    };
    const Case cases[] = {{4, 7, 4}, {6, 9, 6}};
    enterMakeup();
    Makup_up* m = makeup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openZoom(c.bar);
        chooseSub(c.button);
        closeZoom();
        EXPECT_EQ(m->categoryButton[c.button]->getNumberOfRunningActions(), 0);
        openZoom(c.bar);
        chooseSub(c.button);
        EXPECT_EQ(m->current(), c.tray);
        EXPECT_EQ(m->trayOf(c.tray)->getScale(), 1);
        closeZoom();
    }
}

TEST_F(MakeupMendsTest, APulseStoppedHalfwayLeavesItsButtonAtRest) {
    enterMakeup();
    Makup_up* m = makeup();
    openZoom(4);
    tapOn(m->categoryButton[5]);
    after(0.15);  // halfway up
    EXPECT_GT(m->categoryButton[5]->getScale(), 1.01f);
    tapOn(m->categoryButton[8]);
    EXPECT_EQ(m->categoryButton[5]->getScale(), 1);
    after(0.15);
    tapOn(m->zoom.closeButton);
    EXPECT_EQ(m->categoryButton[8]->getScale(), 1);
}

}  // namespace
