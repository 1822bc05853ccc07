// Item taps in the trays: what each category stores, how its face layer and close-up follow, taking
// the five variants off and on again, the eyebrow's second tap, and the 10-unit line between a tap
// and a drag.
#include "app/file_names.h"
#include "app/success_effect.h"
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

// Taps items through the real touch path and compares three places that must agree: the global
// count of the category, its layer on the face and its close-up in the zoom popup. Each test
// enters the makeup, uses reach to bring up a tray, taps through the fixture and then checks with
// expectFace and direct reads. The five variants also have a flag in selectedOutfit, which decides
// whether they show, while their count only names the image. State carries over from step to step
// within a test, so the order of the taps is part of what is checked.
class MakeupItemsTest : public MakeupTest {
protected:
    // Opens the zoom of a bar button (closing the one open) and, when given, a sub-category button.
    void reach(int bar, int sub) {
        // The bar buttons do not answer while a popup is open, so the open one has to be closed
        // before another zoom can be reached.
        if (makeup()->zoom.isOpen()) closeZoom();
        openZoom(bar);
        // Zero stands for blush and eyebrow, whose tray opens together with the zoom. The eye and
        // lips zooms show no tray until a sub-category button is tapped.
        if (sub) chooseSub(sub);
    }
    // The texture is checked even when shown is false: a hidden layer must still carry the image
    // of the stored number.
    void expectFace(int k, int n, bool shown) {
        EXPECT_EQ(makeup()->faceLayer[k]->getTextureFile(), sp_app::fileName(kFaceLayerImage, k, n));
        EXPECT_TRUE(makeup()->faceLayer[k]->hasTexture());
        EXPECT_EQ(makeup()->faceLayer[k]->isVisible(), shown);
    }
};

TEST_F(MakeupItemsTest, EyeColourLashesAndLipstickTakeTheTappedItem) {
    struct Case {
        int bar, sub, category;
        int* count;
        // A pointer to member, because the popup exists only after enterMakeup. It is resolved
        // against the running screen inside the loop.
        sp::Sprite* ZoomPopup::*closeUp;
        const char* closeUpImage;
    };
    const Case cases[] = {
        {4, 1, 1, &Eyeball_count, &ZoomPopup::zoomItemLayer, kEyeballCloseUpImage},
        {4, 7, 4, &EyeLash_Count, &ZoomPopup::eyelash, kEyelashCloseUpImage},
        {6, 9, 6, &Lip_Count, &ZoomPopup::zoomItemLayer, kLipstickCloseUpImage},
    };
    enterMakeup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        reach(c.bar, c.sub);
        // No item comes twice in a row, so each tap is a real change. For lipstick, item 10 starts
        // outside the window, so tapItem has to drag there and back again for the second 3.
        for (int j : {3, 10, 3}) {
            // Taken before the tap, so that the sound count below covers this tap alone and not
            // the earlier ones.
            const double t = game().time();
            tapItem(j);
            EXPECT_EQ(*c.count, j);
            expectFace(c.category, j, true);
            const sp::Sprite* closeUp = makeup()->zoom.*c.closeUp;
            EXPECT_EQ(closeUp->getTextureFile(), sp_app::fileName(c.closeUpImage, j));
            EXPECT_TRUE(closeUp->isVisible());
            EXPECT_TRUE(makeup()->categoryUsed[c.category]);
            EXPECT_EQ(soundCount(sp_app::kSuccessSound, t), 1);
        }
    }
}

TEST_F(MakeupItemsTest, EachVariantComesOffOnItsShownItemAndBackOnWithAnyItem) {
    struct Case {
        int bar, sub, category, flagByte;
        int* count;
        // What the count holds once the variant is taken off: 9 for four of them, 0 for the candy
        // eyeshadow.
        int offValue;
        sp::Sprite* ZoomPopup::*closeUp;
    };
    const Case cases[] = {
        {2, 0, 2, 11, &Blush_count, 9, &ZoomPopup::zoomItemLayer},
        {4, 5, 5, 9, &Eyeshdow_count, 9, &ZoomPopup::eyeshadow},
        {4, 8, 8, 10, &Eyeshdow_Candy_count, 0, &ZoomPopup::candyEyeshadow},
        {6, 10, 10, 1, &Lip_Fruit_Count, 9, &ZoomPopup::fruitLips},
        {6, 11, 11, 2, &Lip_Candy_Count, 9, &ZoomPopup::candyLips},
    };
    enterMakeup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        reach(c.bar, c.sub);
        const sp::Sprite* closeUp = makeup()->zoom.*c.closeUp;
        // On with 4, off again with 4, then on with the off number itself (item 9 brings the blush back).
        const struct {
            int item;
            bool on;
            int stored;
        } steps[] = {{4, true, 4}, {4, false, c.offValue}, {9, true, 9}, {6, true, 6}};
        // Blush, traced: 4 sets the flag and stores 4, 4 again clears the flag and stores 9, then
        // 9 sets the flag though the count already reads 9. On and off must therefore be told from
        // the flag, never from the count. The last step, 6 over a shown 9, swaps the item without
        // taking the variant off.
        for (const auto& s : steps) {
            SCOPED_TRACE(s.item);
            tapItem(s.item);
            EXPECT_EQ(selectedOutfit[c.flagByte], s.on);
            EXPECT_EQ(*c.count, s.stored);
            expectFace(c.category, s.stored, s.on);
            EXPECT_EQ(closeUp->isVisible(), s.on);
            EXPECT_TRUE(closeUp->hasTexture()) << closeUp->getTextureFile();
        }
        EXPECT_TRUE(makeup()->categoryUsed[c.category]);
    }
    // No other byte of the outfit array belongs to the makeup.
    for (int b = 0; b < kOutfitLayerCount; ++b) {
        // The five flag bytes of the cases above. Each case ended switched on, so a write to a
        // wrong index would leave a true value among the others.
        const bool makeupByte = b == 1 || b == 2 || b == 9 || b == 10 || b == 11;
        EXPECT_TRUE(makeupByte || !selectedOutfit[b]) << b;
    }
}

TEST_F(MakeupItemsTest, BlushAndEyebrowCloseUpsAreTheirZoomsOwnImage) {
    enterMakeup();
    reach(2, 0);
    tapItem(7);
    EXPECT_EQ(makeup()->zoom.zoomItemLayer->getTextureFile(), "MakeupView_Zoom_UseItem_2_7.png");
    tapItem(7);
    EXPECT_FALSE(makeup()->zoom.zoomItemLayer->isVisible());
    reach(3, 0);
    // Both zooms draw on the same zoomItemLayer. Taking the blush off has just hidden it, so
    // opening the eyebrow zoom must make it visible again.
    EXPECT_TRUE(makeup()->zoom.zoomItemLayer->isVisible());
    tapItem(5);
    EXPECT_EQ(eyebrow_Count, 5);
    EXPECT_EQ(makeup()->zoom.zoomItemLayer->getTextureFile(), "MakeupView_Zoom_UseItem_4_5.png");
    // The face layer is numbered by category, 3, while the close-up name above carries the zoom
    // mode, 4.
    expectFace(3, 5, true);
    // The eyebrow's chosen item tapped again clears it; the layer stays.
    tapItem(5);
    EXPECT_EQ(eyebrow_Count, 0);
    expectFace(3, 0, true);
    EXPECT_EQ(makeup()->zoom.zoomItemLayer->getTextureFile(), "MakeupView_Zoom_UseItem_4_0.png");
    tapItem(2);
    EXPECT_EQ(eyebrow_Count, 2);
}

TEST_F(MakeupItemsTest, AFingerThatMovedTenUnitsDraggedAndAppliesNothing) {
    struct Case {
        sp::Vec2 moved;
        bool applies;
    };
    // The straight-line distance counts, in any direction: (6, -7) is about 9.2 units and still a
    // tap, while exactly 10 is already a drag.
    const Case cases[] = {{{0, 9}, true}, {{0, 10}, false}, {{6, -7}, true}, {{-10, 0}, false}, {{0, -30}, false}};
    enterMakeup();
    reach(4, 1);
    int tapped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved.y);
        // Gives items 1, 2, 3, 4, 1 while the stored count beforehand is 0, 1, 1, 3, 3. The tapped
        // item always differs from the stored one, so a drag wrongly taken as a tap cannot go
        // unnoticed.
        const int item = tapped++ % 4 + 1;  // the circles inside the window
        const int before = Eyeball_count;
        press(itemPoint(item));
        moveTo(finger() + c.moved);
        lift();
        EXPECT_EQ(Eyeball_count, c.applies ? item : before);
        after(0.5);
    }
}

TEST_F(MakeupItemsTest, ItemsPastTheWindowAreReachedByDraggingTheTray) {
    enterMakeup();
    reach(6, 9);
    ASSERT_FALSE(itemInWindow(10)) << "the tray shows only its first items";
    const float before = makeup()->trayOf(6)->getContentOffset().x;
    dragTray(-300);
    // The offset falls as the tray moves left. Asking for more than 250 of the 300 units leaves
    // some slack.
    EXPECT_LT(makeup()->trayOf(6)->getContentOffset().x, before - 250) << "the drag scrolled the tray";
    EXPECT_EQ(Lip_Count, 0) << "a drag picks nothing";
    tapItem(10);
    EXPECT_EQ(Lip_Count, 10);
    expectFace(6, 10, true);
}

}  // namespace
