// The zoom popup draws what the face wears: in each zoom mode, every face layer that shows is drawn
// by the mode's own close-up with the same item, or by a copy of the face's own image magnified to
// where the frame shows that part of her; a layer the face does not show is drawn by neither. The
// close-ups follow each item tap, in the zoom where it was made and in every other.
#include <string>

#include "tests/activities/makeup_fixture.h"

using namespace sp_makeup;

namespace {

class MakeupCloseUpsTest : public MakeupTest {
protected:
    // The sprite that draws category k in the open mode's own close-up.
    sp::Sprite* ownCloseUp(int k) {
        const ZoomPopup& z = makeup()->zoom;
        if (kCategories[k].count == kZoomModes[z.zoomMode].itemCount) return z.zoomItemLayer;
        return z.closeUp(kCategories[k].closeUp);
    }

    void expectTheOpenPopupShowsTheFace() {
        ZoomPopup& z = makeup()->zoom;
        ASSERT_TRUE(z.isOpen());
        const FaceZoom& zoom = kFaceZooms[z.zoomMode];
        for (int k = 1; k <= kCategoryCount; ++k) {
            if (!kCategories[k].count || !hasOwnCloseUp(z.zoomMode, k)) continue;
            SCOPED_TRACE(testing::Message() << "own close-up of category " << k);
            const sp::Sprite* own = ownCloseUp(k);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->isVisible(), makeup()->faceLayer[size_t(k)]->isVisible());
            const std::string item = "_" + std::to_string(*kCategories[k].count) + ".png";
            const std::string& file = own->getTextureFile();
            EXPECT_EQ(file.substr(file.size() - std::min(file.size(), item.size())), item) << file;
        }
        int copies = 0;
        for (const ZoomPopup::WornCopy& w : z.wornCopies()) {
            const sp::Sprite* face = w.face.sprite;
            SCOPED_TRACE(face->getTextureFile());
            // The eye white goes with the eye colour seen over it.
            const bool own = hasOwnCloseUp(z.zoomMode, w.face.category ? w.face.category : 1);
            EXPECT_EQ(w.copy->isVisible(), face->isVisible() && !own);
            if (!w.copy->isVisible()) continue;
            ++copies;
            EXPECT_EQ(w.copy->getTextureFile(), face->getTextureFile());
            const sp::Rect f = face->getBoundingBox();
            const sp::Rect c = w.copy->getParent()->getNodeToWorldTransform().applyToRect(w.copy->getBoundingBox());
            EXPECT_NEAR(c.minX(), zoom.shownAt.x + (f.minX() - zoom.faceAt.x) * zoom.scale, 1e-2);
            EXPECT_NEAR(c.minY(), zoom.shownAt.y + (f.minY() - zoom.faceAt.y) * zoom.scale, 1e-2);
            EXPECT_NEAR(c.size.width, f.size.width * zoom.scale, 1e-2);
            EXPECT_NEAR(c.size.height, f.size.height * zoom.scale, 1e-2);
        }
        EXPECT_GT(copies, 0) << "every zoom shows some of what its own close-ups do not";
        EXPECT_EQ(z.eyeWhite->isVisible(), z.zoomMode == kEyesZoom);
    }
};

TEST_F(MakeupCloseUpsTest, EveryZoomShowsWhatTheFaceWearsAfterEachTap) {
    struct Tap {
        const char* what;
        int bar, sub, item;
    };
    const Tap taps[] = {
        {"the face as the level opens", 0, 0, 0},
        {"other brows", 3, 0, 2},
        {"fruit lips on", 6, 10, 4},
        {"blush on", 2, 0, 5},
        {"eyeshadow on", 4, 5, 3},
        {"other lashes", 4, 7, 6},
        {"another eye colour", 4, 1, 2},
        {"the fruit lips off again", 6, 10, 4},
        {"the brows back to her own", 3, 0, 2},
    };
    const int bars[] = {6, 2, 4, 3};  // the lips, blush, eye and eyebrow zooms
    enterMakeup();
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        if (t.bar) {
            openZoom(t.bar);
            if (t.sub) chooseSub(t.sub);
            tapItem(t.item);
            expectTheOpenPopupShowsTheFace();
            closeZoom();
        }
        for (int bar : bars) {
            SCOPED_TRACE(testing::Message() << "bar button " << bar);
            openZoom(bar);
            expectTheOpenPopupShowsTheFace();
            closeZoom();
        }
    }
    EXPECT_FALSE(makeup()->faceLayer[10]->isVisible());
    EXPECT_EQ(eyebrow_Count, 0);
}

}  // namespace
