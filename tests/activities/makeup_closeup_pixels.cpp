// The zoom popup's close-ups drawn for real on the offscreen GL surface: each shows the face as she
// is made up, magnified. Every feature the face wears in a close-up's window (the mode's own layers
// and the others: the brows in the eye zoom, the lips in the blush zoom ...) shows there in the face's
// colours, where the art's magnification puts it; and nothing is drawn outside the window's rounded
// corners.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/gl_surface.h"
#include "engine/render/gl_renderer.h"
#include "resources/generator/geometry.h"
#include "tests/activities/makeup_fixture.h"
#include "tests/resources/manifest_reader.h"

using namespace sp_makeup;
namespace geo = sp::art::geo;

namespace {

constexpr int kSolid = 250;         // a face layer's pixel that lets nothing below show
constexpr int kSameColour = 60;     // summed channel difference of two colours taken for one
constexpr double kMostPoints = 0.85;  // the share of a feature's points that must match
constexpr int kFewestPoints = 20;     // a feature that shows on fewer points is not judged
constexpr float kEdge = 6;          // kept off the window's edge, where the rim is drawn

struct Mode {
    int mode, barButton;
    const geo::FaceMap* art;  // how the frames and the close-up images were drawn
};
const Mode kModes[] = {{kLipsZoom, 6, &geo::makeup::kZoomLips},
                       {kBlushZoom, 2, &geo::makeup::kZoomBlush},
                       {kEyesZoom, 4, &geo::makeup::kZoomEyes},
                       {kEyebrowZoom, 3, &geo::makeup::kZoomBrows}};

// The rounded window as the frames draw it, in the popup's (and the unshrunk canvas's) space.
bool inWindow(sp::Vec2 p, float inset) {
    const geo::Rect w = geo::makeup::kZoomWindow;
    const float r = geo::makeup::kZoomWindowRadius;
    if (p.x < w.x0 + inset || p.x > w.x1 - inset || p.y < w.y0 + inset || p.y > w.y1 - inset) return false;
    const float cx = std::clamp(p.x, w.x0 + r, w.x1 - r), cy = std::clamp(p.y, w.y0 + r, w.y1 - r);
    return std::hypot(p.x - cx, p.y - cy) <= r - inset;
}

class MakeupCloseUpPixels : public MakeupTest {
protected:
    void SetUp() override {
        MakeupTest::SetUp();
        drawForReal = true;
    }
    // Only the frames read are sent to the GL: the taps and glides in between cost no drawing.
    void drawOnlyWhatIsRead() { game().platform()->renderer().setSkipUnreadFrames(true); }
    sp::Image frameNow() {
        sp::GlRenderer& gl = game().platform()->renderer();
        gl.setSkipUnreadFrames(false);
        game().frame();
        sp::Image pixels = game().readPixels();
        gl.setSkipUnreadFrames(true);
        return pixels;
    }
    static const uint8_t* at(const sp::Image& img, sp::Vec2 canvas) {
        const int x = int(canvas.x), y = img.height - 1 - int(canvas.y);
        return x < 0 || y < 0 || x >= img.width || y >= img.height ? nullptr : img.at(x, y);
    }
    static int difference(const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    // The canvas points where a shown face layer is solid, a pixel in from its edges.
    std::vector<sp::Vec2> solidPoints(int category) {
        const sp::Sprite* layer = makeup()->faceLayer[size_t(category)];
        const sp::test::PngImage png = sp::test::PngImage::load(layer->getTextureFile());
        EXPECT_TRUE(png.ok()) << layer->getTextureFile();
        std::vector<sp::Vec2> points;
        if (!png.ok()) return points;
        const sp::Rect box = layer->getBoundingBox();
        for (int y = 2; y < png.height() - 2; y += 2)
            for (int x = 2; x < png.width() - 2; x += 2) {
                bool solid = true;
                for (int d = -2; d <= 2 && solid; d += 2)
                    solid = png.alphaAtPixel(x + d, y) >= kSolid && png.alphaAtPixel(x, y + d) >= kSolid;
                if (solid) points.push_back({box.minX() + x + 0.5f, box.maxY() - y - 0.5f});
            }
        return points;
    }

    // Makes up every category with items unlike the start look, and takes the candy eyeshadow off
    // again, so the face shows one variant less than it has had.
    void makeUpTheFace() {
        useAllButCandyLips();
        chooseSub(11);
        tapItem(3);
        closeZoom();
        openZoom(3);
        tapItem(6);
        closeZoom();
        openZoom(4);
        chooseSub(8);
        tapItem(6);  // the candy eyeshadow chosen before: off
        closeZoom();
        ASSERT_FALSE(makeup()->faceLayer[8]->isVisible());
    }
};

TEST_F(MakeupCloseUpPixels, EachCloseUpShowsWhatTheFaceWearsInItsWindow) {
    enterMakeup();
    drawOnlyWhatIsRead();
    makeUpTheFace();
    after(1.0);
    const sp::Image face = frameNow();
    ASSERT_FALSE(face.empty());
    const sp::Rect closeButton = makeup()->zoom.closeButton->getBoundingBox();
    for (const Mode& m : kModes) {
        SCOPED_TRACE(testing::Message() << "zoom mode " << m.mode);
        openZoom(m.barButton);
        after(1.2);  // the tray has glided in
        const sp::Image zoom = frameNow();
        int judged = 0;
        for (int k = 1; k <= kCategoryCount; ++k) {
            const sp::Sprite* layer = makeup()->faceLayer[size_t(k)];
            if (!layer || !layer->isVisible()) continue;
            int checked = 0, same = 0;
            for (sp::Vec2 p : solidPoints(k)) {
                const geo::Pt q = m.art->map({p.x, p.y});
                const sp::Vec2 shown{q.x, q.y};
                if (!inWindow(shown, kEdge) || closeButton.containsPoint(shown)) continue;
                const uint8_t *f = at(face, p), *z = at(zoom, shown);
                if (!f || !z) continue;
                ++checked;
                if (difference(f, z) < kSameColour) ++same;
            }
            if (checked < kFewestPoints) continue;
            ++judged;
            EXPECT_GE(same, kMostPoints * checked) << "category " << k << " (" << layer->getTextureFile() << "): "
                                                   << same << " of " << checked << " points as on the face";
        }
        EXPECT_GT(judged, 0);

        // The face's layers copied into the close-up stay inside the window's rounded corners.
        for (const ZoomPopup::WornCopy& w : makeup()->zoom.wornCopies()) w.copy->setVisible(false);
        const sp::Image bare = frameNow();
        int outside = 0;
        const geo::Rect window = geo::makeup::kZoomWindow;
        for (float y = window.y0 - 20; y <= window.y1 + 20; ++y)
            for (float x = window.x0 - 20; x <= window.x1 + 20; ++x) {
                const sp::Vec2 p{x + 0.5f, y + 0.5f};
                if (inWindow(p, 0) || closeButton.containsPoint(p)) continue;
                if (difference(at(zoom, p), at(bare, p)) > 0) ++outside;
            }
        EXPECT_EQ(outside, 0) << "pixels drawn outside the window";
        closeZoom();
    }
}

}  // namespace
