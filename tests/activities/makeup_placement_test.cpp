// Every picture of the makeup's face and of its zoom popup lies where the art generator drew it.
// The face's layers are drawn in canvas coordinates on one face, and each zoom mode's frame and
// close-ups through one magnification of it; the scene must put each sprite, with every item
// number it can show, at the box its image was drawn in, or makeup floats off the face.
#include "app/file_names.h"
#include "resources/generator/art.h"
#include "tests/activities/art_placement.h"
#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

class MakeupPlacementTest : public MakeupTest {
protected:
    // The sprite showing `format` with every item number the generator drew on the canvas.
    void checkEveryItem(sp::Sprite* sprite, const char* format) {
        for (int n = 0; n <= kItemsPerTray; ++n) {
            const std::string file = sp_app::fileName(format, n);
            if (drawnOnCanvas(drawn, file)) expectWhereDrawn(drawn, sprite, file);  // a blank start look is not
        }
    }
    DrawnArt drawn = drawnArt(sp::art::drawMakeupArt);
};

TEST_F(MakeupPlacementTest, EveryFaceLayerLiesWhereTheGeneratorDrewIt) {
    enterMakeup();
    Makup_up* s = makeup();
    ASSERT_EQ(s->getPosition(), sp::Vec2(0, 0));
    ASSERT_EQ(s->getScale(), 1.0f);
    const std::set<std::string> checked = expectChildrenWhereDrawn(drawn, s);
    for (const char* file : {kEyeWhiteImage, kGirlImage, kEyeLinerImage, kHairImage})
        EXPECT_EQ(checked.count(file), 1u) << file << " has no sprite of the scene";
    for (int k = 1; k <= kCategoryCount; ++k) {
        if (!kCategories[k].count) continue;
        SCOPED_TRACE(k);
        for (int n = 0; n <= kItemsPerTray; ++n) {
            const std::string file = sp_app::fileName(kFaceLayerImage, k, n);
            if (drawnOnCanvas(drawn, file)) expectWhereDrawn(drawn, s->faceLayer[size_t(k)], file);
        }
    }
}

TEST_F(MakeupPlacementTest, EveryZoomModeShowsItsFrameAndCloseUpsWhereTheGeneratorDrewThem) {
    enterMakeup();
    ZoomPopup& z = makeup()->zoom;
    for (int mode = 1; mode <= kModeCount; ++mode) {
        SCOPED_TRACE(mode);
        const ZoomMode& m = kZoomModes[mode];
        openZoom(m.barButton);
        ASSERT_EQ(z.zoomMode, mode);
        ASSERT_EQ(z.zoomLayer->getPosition(), sp::Vec2(0, 0));
        ASSERT_EQ(z.zoomLayer->getScale(), 1.0f);
        EXPECT_EQ(expectChildrenWhereDrawn(drawn, z.zoomLayer).count(m.frameImage), 1u) << m.frameImage;
        checkEveryItem(z.zoomItemLayer, m.itemImage);
        for (const CloseUpPlace& place : m.closeUps) {
            if (place.part == CloseUp::None) break;
            checkEveryItem(z.closeUp(place.part), kCategories[ownerOf(place.part)].closeUpImage);
        }
        closeZoom();
    }
}

}  // namespace
