// The spa at entry and its tray pages.
#include "tests/activities/spa_fixture.h"

using namespace sp_spa;

namespace {

// Checks the spa as it stands on entry and what each turn of the tray changes: the icons on offer,
// the arrows, the face snapshot, the mask, the slice panels and the water drops. The expected
// values come mostly from the tables in spa_layout.h, so the tests compare live nodes with the
// layout. Pages run from 0 to 4 and are reached by tapping the arrows, which accept a tap only
// once the slide has ended.
class SpaLayoutTest : public SpaTest {};

TEST_F(SpaLayoutTest, EntryShowsPageZeroWithTheFaceSnapshotOverTheMask) {
    enterSpa();
    spa_View* s = spa();
    EXPECT_EQ(s->pageNo(), 0);
    EXPECT_EQ(s->selectedTool(), 0);
    for (int n = 1; n <= kToolCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(s->isToolDone(n));
        // An icon on offer has opacity 255 and the others 254, a difference the eye can't see but
        // a test can. On entry only tools 1 and 2, those of page 0, are on offer.
        EXPECT_EQ(s->tray().tool(n).icon->getOpacity(), n <= 2 ? 255 : 254);
        EXPECT_EQ(s->tray().tool(n).icon->getParent(), s->tray().page(kTools[n].page));
        // For these tools only bounds are checked, not an exact home position.
        if (kTools[n].homeOffscreen) {
            EXPECT_GE(s->tray().tool(n).home.x, 9000);
            EXPECT_LE(s->tray().tool(n).home.y, 9999);
        } else {
            EXPECT_EQ(s->tray().tool(n).home, kTools[n].home);
        }
    }
    EXPECT_EQ(s->tray().prevArrow()->getOpacity(), 150);
    EXPECT_TRUE(s->tray().prevArrow()->isFlippedX());
    EXPECT_EQ(s->tray().nextArrow()->getOpacity(), 255);
    EXPECT_EQ(s->face().mask()->getOpacity(), 255);
    EXPECT_EQ(s->face().mask()->getTextureFile(), "mask_1.png");
    EXPECT_FALSE(s->doneButton()->isVisible());
    EXPECT_EQ(s->cucumbers().clock()->getTag(), kTagClockHidden);
    EXPECT_EQ(s->cucumbers().clock()->getScaleX(), 0);
    EXPECT_EQ(s->brushes().blend(), (sp::BlendFunc{0, 0x0305}));
    EXPECT_FALSE(s->cucumbers().panelOf(kSliceOne)->isVisible());
    EXPECT_EQ(worldOf(s->settingsPanel()->getChildren().front()->getChildren().back()), sp::Vec2(68, 1075)) << "the gear";

    // The snapshot holds the face as drawn: character, both dirt patches, both brows, seven pimples.
    ASSERT_NE(canvas(), nullptr);
    const std::vector<std::string> expected = {"Spa_character.png", "Dirt_1.png", "Dirt_2.png", "brow_left.png",
                                               "brow_right.png"};
    // Five images and the pimples. The size is asserted first because the loop below indexes
    // draws().
    ASSERT_EQ(canvas()->draws().size(), expected.size() + kPimpleCount);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(canvas()->draws()[i].image, expected[i]);
    EXPECT_EQ(canvas()->draws().back().image, "spa_pimple.png");
    EXPECT_FALSE(canvas()->drawing());
    EXPECT_EQ(s->face().snapshotNode()->getLocalZOrder(), 35);
    EXPECT_EQ(s->face().snapshotNode()->getPosition(), sp::Vec2(320, 568));
}

// Which icons each page offers, which panel items it shows and whether it takes a new snapshot.
struct PageCase {
    int page;
    std::vector<int> icons;
    bool snapshot;
    bool slicePanels;
};

TEST_F(SpaLayoutTest, EachPageOffersItsOwnToolsOnly) {
    enterSpa();
    // Only page 2 takes a new snapshot, and only page 3 shows the slice panels.
    const PageCase cases[] = {{1, {3, 4}, false, false},
                              {2, {5, 6}, true, false},
                              {3, {7, 8}, false, true},
                              {4, {9}, false, false}};
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        // passes() keeps counting over the whole visit, so the page's own share is the difference.
        const int passes = canvas()->passes();
        goToPage(c.page);
        // Each page is 768 units wide: page 3 puts the strip at -2304.
        EXPECT_EQ(spa()->tray().pageStrip()->getPositionX(), -768.0f * c.page);
        for (int n = 1; n <= kToolCount; ++n) {
            const bool offered = std::find(c.icons.begin(), c.icons.end(), n) != c.icons.end();
            EXPECT_EQ(spa()->tray().tool(n).icon->getOpacity(), offered ? 255 : 254) << "tool " << n;
            // Every icon moves with the strip, so its world x equals the layout's only while its
            // own page is showing.
            EXPECT_EQ(worldOf(spa()->tray().tool(n).icon).x == kTools[n].icon.x, kTools[n].page == c.page);
        }
        EXPECT_EQ(canvas()->passes() - passes, c.snapshot ? 1 : 0);
        // On a page without a snapshot the canvas is empty, not left with the earlier drawing, and
        // the mask is hidden with it.
        EXPECT_EQ(canvas()->draws().empty(), !c.snapshot);
        EXPECT_EQ(spa()->face().mask()->getOpacity(), c.snapshot ? 255 : 0);
        EXPECT_EQ(spa()->cucumbers().panelOf(kSliceOne)->isVisible(), c.slicePanels);
        EXPECT_EQ(spa()->face().waterDrops()->getOpacity(), 255);
    }
    EXPECT_EQ(spa()->tray().nextArrow()->getOpacity(), 150);
    EXPECT_EQ(spa()->tray().prevArrow()->getOpacity(), 255);
    EXPECT_NEAR(spa()->tray().nextArrow()->getScale(), 0.6f, 1e-5);
    // Already on the last page: the tap must neither go past 4 nor wrap round to 0.
    tapOn(spa()->tray().nextArrow());
    after(0.6);
    EXPECT_EQ(spa()->pageNo(), 4) << "the dimmed end arrow does nothing";
    goToPage(0);
    EXPECT_EQ(spa()->tray().prevArrow()->getOpacity(), 150);
    EXPECT_EQ(spa()->tray().pageStrip()->getPositionX(), 0);
}

TEST_F(SpaLayoutTest, ArrowsWaitForTheSlideToEnd) {
    enterSpa();
    const double t = game().time();
    tapOn(spa()->tray().nextArrow());
    after(0.2);
    // Sent 0.2 s into the first slide. Had it counted, the page would be 2 and there would be two
    // tap sounds.
    tapOn(spa()->tray().nextArrow());
    after(0.6);
    EXPECT_EQ(spa()->pageNo(), 1);
    EXPECT_EQ(soundCount("tap button.mp3", t), 1) << "one page turn";
}

TEST_F(SpaLayoutTest, PageChangesWetTheDropsAndRearmTheMask) {
    enterSpa();
    paintMask(1);
    // Proves that the mask was really painted, so that the reset tag further down means a change.
    ASSERT_EQ(spa()->face().mask()->getTag(), kTagDone);
    goToPage(1);
    pick(4);
    scrub(kWaterDropsAt, kDryerProbe, 20);  // drops half dried
    lift();
    // The drops must be partly dry here, or the check for 255 after the page turn would pass
    // without any reset.
    ASSERT_LT(spa()->face().waterDrops()->getOpacity(), 255);
    goToPage(0);
    EXPECT_EQ(spa()->face().waterDrops()->getOpacity(), 255);
    EXPECT_EQ(spa()->face().waterDrops()->getTag(), kTagNone);
    EXPECT_EQ(spa()->face().mask()->getTag(), kTagReset) << "a painted mask must be painted again";
    // The count and the tags of the coverage points must be reset together: a point still marked
    // as reached could not count again for the new coat.
    EXPECT_EQ(spa()->brushes().reached(), 0);
    for (const sp::Sprite* c : spa()->brushes().coveragePoints()) EXPECT_EQ(c->getTag(), kTagFresh);
}

}  // namespace
