// The makeup scene as a child first sees it: the face with item 0 everywhere, the closed popup, the
// trays built and hidden, and every image the level can show present among the generated art.
#include <filesystem>

#include "app/file_names.h"
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

class MakeupLayoutTest : public MakeupTest {};

// Gives the place of `child` among its parent's children, where a later place lies over an earlier
// one. A node that is not among them gets the number of children, so it counts as above every real
// child.
int indexIn(const sp::Node* parent, const sp::Node* child) {
    const auto& c = parent->getChildren();
    return static_cast<int>(std::find(c.begin(), c.end(), child) - c.begin());
}

// Item 0 is put on every layer even where the category starts out of sight, so the file and the
// visibility are checked apart.
TEST_F(MakeupLayoutTest, FirstEntryShowsItemZeroAndHidesTheFiveVariants) {
    enterMakeup();
    Makup_up* m = makeup();
    for (int k = 1; k <= kCategoryCount; ++k) {
        SCOPED_TRACE(k);
        const MakeupCategory& c = kCategories[k];
        // Categories without a counter (7 and 9) have no face layer of their own. They must leave
        // the loop here, since the checks below dereference the layer.
        if (!c.count) {
            EXPECT_EQ(m->faceLayer[k], nullptr);
            continue;
        }
        ASSERT_NE(m->faceLayer[k], nullptr);
        EXPECT_EQ(m->faceLayer[k]->getTextureFile(), sp_app::fileName(kFaceLayerImage, k, 0));
        EXPECT_TRUE(m->faceLayer[k]->hasTexture());
        // A nonzero `flagByte` marks a category whose layer stays hidden until one of its items is
        // worn.
        EXPECT_EQ(m->faceLayer[k]->isVisible(), c.flagByte == 0);
        EXPECT_EQ(m->categoryButton[k]->isVisible(), !c.inPopup);
    }
    // The eye colour shows through the irises the girl's picture leaves open, over the eye white.
    EXPECT_LT(indexIn(m, m->eyeWhite), indexIn(m, m->faceLayer[1]));
    EXPECT_LT(indexIn(m, m->faceLayer[1]), indexIn(m, m->girl));
    EXPECT_LT(indexIn(m, m->girl), indexIn(m, m->faceLayer[3]));
    EXPECT_FALSE(m->zoom.isOpen());
    EXPECT_EQ(m->zoom.zoomLayer->getScale(), 0);
    EXPECT_FALSE(m->doneButton.shown());
    // Categories are numbered from 1, so 0 stands for no tray chosen.
    EXPECT_EQ(m->currentCategory, 0);
    for (int k = 1; k <= kCategoryCount; ++k) EXPECT_FALSE(m->categoryUsed[k]) << k;
}

// Unlike the face layers, trays exist for all categories, 7 and 9 included, so nothing is skipped
// here.
TEST_F(MakeupLayoutTest, TraysHoldTenCirclesSpacedByTheCircleAndSitHiddenAtTheirFarEnd) {
    enterMakeup();
    Makup_up* m = makeup();
    EXPECT_EQ(m->zoom.itemTray->getPosition(), kItemTrayAt) << "slid in from the right";
    const float holderWidth = m->zoom.itemTray->getContentSize().width;
    // The tray window is the holder less its margins, so a holder no wider than these would leave
    // no window.
    ASSERT_GT(holderWidth, kTrayMargins);
    for (int k = 1; k <= kCategoryCount; ++k) {
        SCOPED_TRACE(k);
        const sp_app::ItemTray& tray = m->itemScroll[k];
        ASSERT_EQ(tray.items().size(), static_cast<size_t>(kItemsPerTray));
        // Every width below derives from this one, measured on the first circle.
        const float w = tray.items().front()->getContentSize().width;
        ASSERT_GT(w, 0) << "Make_Btn_Circle.png sets the spacing";
        EXPECT_FLOAT_EQ(tray.view()->getContentSize().width, kItemsPerTray * (w + kCircleGap));
        EXPECT_EQ(tray.view()->getViewSize(), sp::Size(holderWidth - kTrayMargins, kTrayHeight));
        EXPECT_EQ(tray.view()->getScale(), 0);
        // The right end of the content meets the right edge of the window. For example, circles of
        // 90 with a gap of 10 make a content of 1000; in a window of 600 the offset is 600 - 1000
        // = -400.
        EXPECT_FLOAT_EQ(tray.view()->getContentOffset().x, tray.view()->getViewSize().width - kItemsPerTray * (w + kCircleGap));
        for (int j = 1; j <= kItemsPerTray; ++j) {
            const auto* circle = static_cast<const sp::Sprite*>(tray.items()[static_cast<size_t>(j - 1)]);
            // Stops the test before `front()`, which is undefined on an empty list.
            ASSERT_EQ(circle->getChildrenCount(), 1u);
            const auto* icon = static_cast<const sp::Sprite*>(circle->getChildren().front());
            // Items count from 1 but the list from 0, so circle j sits at index j - 1 and carries
            // icon j.
            EXPECT_EQ(icon->getTextureFile(), sp_app::fileName(kIconImage, kCategories[k].icons, j));
        }
    }
}

// Every name the level can put on a layer, for every item number it can store, is a generated file.
TEST_F(MakeupLayoutTest, EveryImageTheLevelCanShowExists) {
    struct Family {
        const char* format;
        int first;  // 0: one number
        bool withZero;
    };
    // Face layers 7 and 9 are left out because those categories have none.
    const Family families[] = {
        {kFaceLayerImage, 1, true},         {kFaceLayerImage, 2, true},       {kFaceLayerImage, 3, true},
        {kFaceLayerImage, 4, true},         {kFaceLayerImage, 5, true},       {kFaceLayerImage, 6, true},
        {kFaceLayerImage, 8, true},         {kFaceLayerImage, 10, true},      {kFaceLayerImage, 11, true},
        {kZoomModes[kBlushZoom].itemImage, 0, true}, {kZoomModes[kEyebrowZoom].itemImage, 0, true},
        {kEyeballCloseUpImage, 0, true},    {kLipstickCloseUpImage, 0, true}, {kEyeshadowCloseUpImage, 0, true},
        {kCandyEyeshadowCloseUpImage, 0, true}, {kEyelashCloseUpImage, 0, true},
        {kFruitLipsCloseUpImage, 0, true},  {kCandyLipsCloseUpImage, 0, true},
        {kButtonImage, 0, false},
    };
    for (const Family& f : families) {
        // The formats are compared by address, which works because the table holds the same
        // constant. Buttons run from 1 to the number of categories, all other families from 0 to
        // 10: face layer 8 gives eleven names, from (8, 0) to (8, 10).
        for (int n = f.withZero ? 0 : 1; n <= (f.format == kButtonImage ? kCategoryCount : kItemsPerTray); ++n) {
            const std::string name = f.first ? sp_app::fileName(f.format, f.first, n) : sp_app::fileName(f.format, n);
            EXPECT_TRUE(std::filesystem::exists(resourcesDir + name)) << name;
        }
    }
    // Icons have no number 0, as a tray offers only items 1 to 10.
    for (int k = 1; k <= kCategoryCount; ++k)
        for (int j = 1; j <= kItemsPerTray; ++j) {
            const std::string name = sp_app::fileName(kIconImage, kCategories[k].icons, j);
            EXPECT_TRUE(std::filesystem::exists(resourcesDir + name)) << name;
        }
    for (const char* name : {kBackgroundImage, kEyeWhiteImage, kGirlImage, kEyeLinerImage, kHairImage, kBarImage,
                             kCircleImage, kTrayStripImage, kItemTrayImage, kPopupImage, kEyeWhiteCloseUpImage,
                             kCloseButtonImage})
        EXPECT_TRUE(std::filesystem::exists(resourcesDir + name)) << name;
    for (int mode = 1; mode <= kModeCount; ++mode)
        EXPECT_TRUE(std::filesystem::exists(resourcesDir + kZoomModes[mode].frameImage)) << mode;
}

}  // namespace
