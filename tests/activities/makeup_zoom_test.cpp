// The zoom popup from the bar: its four modes, the sub-category buttons and their trays, the close
// button, and the bar that does nothing while the popup is open.
#include "app/success_effect.h"
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

// Drives the makeup screen's zoom popup with taps and checks what is visible after each one. The
// two helpers scan the categories from 1 to kCategoryCount and return, in ascending order, those
// whose tray or popup button is shown, so a test can compare the whole set and also notice a tray
// that should have gone. Each test calls enterMakeup() before it reads makeup(). A time taken
// before an action limits a later sound count to that action.
class MakeupZoomTest : public MakeupTest {
protected:
    // The categories whose tray is shown (scale not 0).
    std::vector<int> shownTrays() {
        std::vector<int> shown;
        for (int k = 1; k <= kCategoryCount; ++k)
            if (makeup()->trayOf(k)->getScale() != 0) shown.push_back(k);
        return shown;
    }
    // inPopup is tested first, so a visible category button that is not part of the popup is not
    // listed.
    std::vector<int> shownSubButtons() {
        std::vector<int> shown;
        for (int k = 1; k <= kCategoryCount; ++k)
            if (kCategories[k].inPopup && makeup()->categoryButton[k]->isVisible()) shown.push_back(k);
        return shown;
    }
};

TEST_F(MakeupZoomTest, EachBarButtonOpensItsModeAndTheOtherBarButtonsStayInactive) {
    struct Case {
        int bar, mode;
        const char* frame;
        std::string itemImage;
        bool frameOnTop;
        std::vector<int> subButtons;
        float stripY;
        std::vector<int> trays;
    };
    // Bar number and mode differ: button 6 opens mode 1 and button 3 opens mode 4. The modes with
    // sub-category buttons put the strip at y 337 and show no tray yet; the two without put it at
    // -350 and show their tray at once.
    const Case cases[] = {
        {6, 1, "MakeupView_Zoom_Popup_1.png", "MakeupView_Zoom_UseItem_1_0.png", false, {9, 10, 11}, 337, {}},
        {2, 2, "MakeupView_Zoom_Popup_2.png", "MakeupView_Zoom_UseItem_2_0.png", false, {}, -350, {2}},
        {4, 3, "MakeupView_Zoom_Popup_3.png", "MakeupView_Zoom_UseItem_3_1_0.png", true, {1, 5, 7, 8}, 337, {}},
        {3, 4, "MakeupView_Zoom_Popup_4.png", "MakeupView_Zoom_UseItem_4_0.png", false, {}, -350, {3}},
    };
    enterMakeup();
    Makup_up* m = makeup();
    ZoomPopup& z = m->zoom;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const double t = game().time();
        openZoom(c.bar);
        ASSERT_TRUE(z.isOpen());
        EXPECT_EQ(z.zoomMode, c.mode);
        EXPECT_EQ(z.zoomFrame->getTextureFile(), c.frame);
        EXPECT_EQ(z.zoomItemLayer->getTextureFile(), c.itemImage);
        // The frame and the item image swap depth: in mode 3 the frame is at 1 and the image at 0,
        // in the other modes the reverse.
        EXPECT_EQ(z.zoomFrame->getLocalZOrder(), c.frameOnTop ? 1 : 0);
        EXPECT_EQ(z.zoomItemLayer->getLocalZOrder(), c.frameOnTop ? 0 : 1);
        EXPECT_EQ(shownSubButtons(), c.subButtons);
        EXPECT_EQ(z.trayStrip->getPositionY(), c.stripY);
        EXPECT_EQ(z.itemTray->getPosition(), kItemTrayAt);
        EXPECT_EQ(shownTrays(), c.trays);
        // Blush and eyebrow: their tray glided back to its first item, their button pulses.
        if (!c.trays.empty()) {
            EXPECT_EQ(m->current(), c.trays.front());
            EXPECT_EQ(m->trayOf(c.trays.front())->getContentOffset(), sp::Vec2(0, 0));
            EXPECT_GT(m->categoryButton[c.bar]->getNumberOfRunningActions(), 0);
        }
        // t was taken before openZoom(), so this covers the opening tap as well: opening is
        // silent, while closing below makes one tap sound.
        EXPECT_EQ(soundCount("tap button.mp3", t), 0);

        for (int other : {2, 3, 4, 6}) {
            if (other == c.bar) continue;
            tapOn(m->categoryButton[other]);
            EXPECT_EQ(z.zoomMode, c.mode) << "bar button " << other << " answered while the popup was open";
            EXPECT_EQ(shownTrays(), c.trays);
        }

        // A fresh mark, so that only the close button's own tap is counted.
        const double closing = game().time();
        tapOn(z.closeButton);
        EXPECT_FALSE(z.isOpen());
        EXPECT_EQ(soundCount("tap button.mp3", closing), 1);
        after(0.15);
        EXPECT_EQ(shownTrays(), std::vector<int>{});
        // Both checks are needed: a pulse stopped halfway would leave no running action but a
        // scale other than 1.
        for (int k = 1; k <= kCategoryCount; ++k) {
            EXPECT_EQ(m->categoryButton[k]->getNumberOfRunningActions(), 0) << k;
            EXPECT_EQ(m->categoryButton[k]->getScale(), 1) << k;
        }
        // The sub-category buttons keep their state inside the closed popup.
        EXPECT_EQ(shownSubButtons(), c.subButtons);
    }
}

TEST_F(MakeupZoomTest, CloseButtonDoesNothingWhileThePopupIsClosed) {
    enterMakeup();
    const double t = game().time();
    tapOn(makeup()->zoom.closeButton);
    after(0.2);
    EXPECT_FALSE(makeup()->zoom.isOpen());
    EXPECT_EQ(soundCount("tap button.mp3", t), 0);
}

TEST_F(MakeupZoomTest, SubCategoryButtonsChooseTheirTraysAndSevenAndNineOpenFourAndSix) {
    struct Case {
        int bar, button, tray;
    };
    // Button and tray numbers agree except for 7, which opens tray 4, and 9, which opens tray 6.
    // Rows with the same bar button stay together, so the popup is reopened only once.
    const Case cases[] = {{4, 1, 1}, {4, 5, 5}, {4, 7, 4}, {4, 8, 8}, {6, 9, 6}, {6, 10, 10}, {6, 11, 11}};
    enterMakeup();
    Makup_up* m = makeup();
    // Holds the bar button number, not zoomMode; 0 means that nothing has been opened yet, so the
    // first row skips closeZoom().
    int openMode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (openMode != c.bar) {
            if (openMode) closeZoom();
            openZoom(c.bar);
            openMode = c.bar;
            EXPECT_EQ(shownTrays(), std::vector<int>{}) << "the eye and lips zooms open no tray";
        }
        chooseSub(c.button);
        EXPECT_EQ(m->current(), c.tray);
        EXPECT_EQ(shownTrays(), std::vector<int>{c.tray});
        EXPECT_EQ(m->trayOf(c.tray)->getContentOffset(), sp::Vec2(0, 0));
        // The pulse follows the tapped button, not the tray: for the row {4, 7, 4} button 7 must
        // pulse and button 4 must not.
        for (int k = 1; k <= kCategoryCount; ++k)
            EXPECT_EQ(m->categoryButton[k]->getNumberOfRunningActions() > 0, k == c.button) << k;
    }
}

TEST_F(MakeupZoomTest, TrayStartsAtItsFarEndAndGlidesToItsFirstItemInOneSecond) {
    enterMakeup();
    Makup_up* m = makeup();
    tapOn(m->categoryButton[2]);
    sp::ScrollView* tray = m->trayOf(2);
    // Offset 0 shows the first item, and scrolling towards the last makes x negative. A view 600
    // wide over content 2000 wide would give -1400.
    const float farEnd = tray->getViewSize().width - tray->getContentSize().width;
    // Only nearer to the far end than to the start, not exactly at it, as the glide may already
    // have moved during the tap.
    EXPECT_LT(tray->getContentOffset().x, farEnd / 2);
    after(0.5);
    EXPECT_LT(tray->getContentOffset().x, 0);
    EXPECT_GT(tray->getContentOffset().x, farEnd);
    // Brings the total wait to 1.05 s, just past the end of the glide.
    after(0.55);
    EXPECT_EQ(tray->getContentOffset(), sp::Vec2(0, 0));
}

TEST_F(MakeupZoomTest, TapInTheEmptyTrayAreaOfTheEyeZoomChangesNothing) {
    enterMakeup();
    Makup_up* m = makeup();
    openZoom(4);
    const double t = game().time();
    // Where the first circle of a shown tray would be.
    const sp::Vec2 spot = m->zoom.itemTray->convertToWorldSpace({kTrayInset + 48, kCircleY});
    recordedTap(spot);
    EXPECT_EQ(soundCount(sp_app::kSuccessSound, t), 0);
    EXPECT_EQ(Eyeball_count, 0);
    for (int k = 1; k <= kCategoryCount; ++k) EXPECT_FALSE(m->categoryUsed[k]) << k;
}

// The sub-category buttons' tops reach into the open tray's window; a tap there, between circles, is
// the tray's and changes nothing.
TEST_F(MakeupZoomTest, ATapInsideTheOpenTraysWindowThatHitsNoCircleDoesNothing) {
    enterMakeup();
    Makup_up* m = makeup();
    openZoom(6);
    chooseSub(11);
    const sp::Vec2 spot{183, 375};  // over lipstick button 9, between two candy-lips circles
    // These three asserts prove the spot is a real conflict: inside the tray's window, inside
    // button 9's box and on no circle. Without them the test could pass because the tap simply
    // missed everything.
    ASSERT_TRUE(m->trayOf(11)->viewRectInWorld().containsPoint(spot));
    ASSERT_TRUE(m->categoryButton[9]->getBoundingBox().containsPoint(spot));
    ASSERT_EQ(m->itemScroll[11].pick(m, spot, spot), -1) << "no circle there";
    const double t = game().time();
    recordedTap(spot);
    after(0.3);
    // Button 9 opens tray 6, so an answer from it would show as current() 6, with tray 6 open and
    // tray 11 closed.
    EXPECT_EQ(m->current(), 11);
    EXPECT_EQ(m->trayOf(11)->getScale(), 1);
    EXPECT_EQ(m->trayOf(6)->getScale(), 0);
    EXPECT_EQ(m->categoryButton[9]->getNumberOfRunningActions(), 0) << "button 9 does not pulse";
    EXPECT_EQ(soundCount(sp_app::kSuccessSound, t), 0);
    EXPECT_FALSE(m->categoryUsed[11]);
}

}  // namespace
