// The makeup level's images line up: every face layer lies on its feature, the eye colour shows
// only through the girl's open eyes, lip layers cover her mouth, each close-up is its face layer
// enlarged through the zoom, the popup hides what it must, items of a category differ, and the
// images stay small enough to share atlas pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "resources/generator/geometry.h"
#include "resources/generator/girl.h"
#include "resources/generator/makeup_looks.h"
#include "resources/generator/numbered.h"
#include "tests/resources/manifest_reader.h"

namespace {

using sp::art::numbered;
using namespace sp::art::geo;
using namespace sp::art::geo::makeup;
using sp::art::hasStartLook;
using sp::art::kMakeupItems;
using sp::test::PngImage;

// Leaves out 7 and 9, which have buttons in the tests below but no items that these loops load.
constexpr int kCategories[] = {1, 2, 3, 4, 5, 6, 8, 10, 11};
constexpr int kSolid = 250;
constexpr int kClear = 8;   // alpha at or below: nothing drawn

// Item 0 joins the loops only for categories that hasStartLook accepts. A clear item 0 would fail
// the tests that ask for a minimum of ink, so it is tested apart, in
// StartStatesOfTheVariantsAreClear.
int firstItem(int k) { return hasStartLook(k) ? 0 : 1; }
Placement faceLayer(int k) { return {"", kFaceLayer[k], kFaceLayerSize[k]}; }
Placement closeUp(int k) { return {kCloseUp[k].file, kCloseUp[k].pos, kCloseUp[k].size}; }
PngImage loadFaceLayer(int k, int n) { return PngImage::load(numbered(kFaceLayerFile, k, n)); }
PngImage loadCloseUp(int k, int n) { return PngImage::load(numbered(kCloseUp[k].file, n)); }

// The canvas point at the centre of pixel (x, y) of an image placed per p.
Pt canvasOf(const Placement& p, int x, int y) {
    // Takes one image pixel as one canvas unit. Image rows run downwards from the box's upper
    // edge, canvas y upwards: in a box with x0 = 100 and y1 = 200, pixel (0, 0) is the point
    // (100.5, 199.5).
    const Rect b = p.box();
    return {b.x0 + x + 0.5f, b.y1 - y - 0.5f};
}
Pt unmap(const FaceMap& m, Pt scene) {
    // Undoes FaceMap::map: with scale 2, face origin x 300 and scene origin x 320, scene x 330
    // goes back to 300 + 10 / 2 = 305. The scale must not be 0.
    return {m.faceOrigin.x + (scene.x - m.sceneOrigin.x) / m.scale, m.faceOrigin.y + (scene.y - m.sceneOrigin.y) / m.scale};
}
Rect grow(Rect r, float d) { return {r.x0 - d, r.y0 - d, r.x1 + d, r.y1 + d}; }
bool inside(const Rect& outer, const Rect& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}
Rect mapped(const FaceMap& m, const Rect& r) {
    // Two opposite corners are enough, as the map scales and shifts without turning. The result
    // keeps its lower edges first only with a positive scale.
    const Pt a = m.map({r.x0, r.y0}), b = m.map({r.x1, r.y1});
    return {a.x, a.y, b.x, b.y};
}

// Calls `visit(canvas point, alpha)` for every pixel of the image.
void forEachPixel(const PngImage& im, const Placement& at, const std::function<void(Pt, int)>& visit) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) visit(canvasOf(at, x, y), im.alphaAtPixel(x, y));
}

// Lowest alpha within `r` units of p (the point is well inside what is drawn).
int minAlphaAround(const PngImage& im, const Placement& at, Pt p, float r) {
    // The loops step by r, so nine points are read: p and its eight neighbours on a 3 x 3 grid r
    // apart. r must be above 0, or the loops would not end. A negative answer from alphaAt is
    // taken as 0, fully clear.
    int lowest = 255;
    for (float dy = -r; dy <= r; dy += r)
        for (float dx = -r; dx <= r; dx += r) lowest = std::min(lowest, std::max(0, im.alphaAt(at, {p.x + dx, p.y + dy})));
    return lowest;
}
int maxAlphaAround(const PngImage& im, const Placement& at, Pt p, float r) {
    int highest = 0;
    for (float dy = -r; dy <= r; dy += r)
        for (float dx = -r; dx <= r; dx += r) highest = std::max(highest, im.alphaAt(at, {p.x + dx, p.y + dy}));
    return highest;
}

// Shift 24 picks the alpha; 0, 8 and 16 pick the colours. From 0x80402010, shift 8 gives 0x20,
// that is 32.
int channel(uint32_t px, int shift) { return int((px >> shift) & 0xff); }

// --- the model: layers and close-ups hold what their items may cover -----------------------------

TEST(MakeupGeometry, LayersCloseUpsAndTheWindowHoldEachCategorysReach) {
    const Rect window = kZoomWindow;
    for (int k : kCategories) {
        const Rect reach = kItemReach[k];
        EXPECT_TRUE(inside(faceLayer(k).box(), reach)) << "face layer " << k;
        // The reach is given on the face, the close-up and the window in the scene, so the reach
        // goes through the category's own zoom before they are compared.
        const Rect zoomed = mapped(*kCloseUp[k].zoom, reach);
        EXPECT_TRUE(inside(closeUp(k).box(), zoomed)) << "close-up " << k;
        EXPECT_TRUE(inside(window, zoomed)) << "close-up " << k << " leaves the window";
        EXPECT_TRUE(face::contains({(reach.x0 + reach.x1) / 2, (reach.y0 + reach.y1) / 2})) << k;
    }
    EXPECT_TRUE(inside(Placement{"", kPopup, kPopupSize}.box(), window));
    EXPECT_TRUE(inside(kEyeWhiteCloseUp.box(), mapped(kZoomEyes, kItemReach[1])));
}

TEST(MakeupGeometry, PopupCardClearsTheTrayAndItsButtonsClearEachOther) {
    const Rect card = Placement{"", kPopup, kPopupSize}.box();
    const Rect tray = Placement{"", kItemTrayPos, kItemTray}.box();
    constexpr float kPulse = 1.1f;  // a chosen button or circle swells this much
    // The card's lower edge must clear the top of a swollen circle: for a circle 100 high that is
    // 55 units above its middle instead of 50.
    EXPECT_GE(card.y0, tray.y0 + kItemCircleY + kPulse * kItemCircle.h / 2) << "the card would hide the circles";
    EXPECT_GE(tray.y0 + kTrayViewHeight, tray.y0 + kItemCircleY + kItemCircle.h / 2);
    const Rect close = Placement{"", kCloseButton, kCloseButtonSize}.box();
    EXPECT_TRUE(close.intersects(card));
    // Only buttons of one row are tested against each other, so a button that changes rows in the
    // model must change rows here too.
    const std::vector<std::vector<int>> rows = {{2, 3, 4, 6}, {1, 5, 7, 8}, {9, 10, 11}};
    for (const auto& row : rows)
        for (int a : row) {
            const Size sa = isBarButton(a) ? kBarButton : kSubButton;
            const Rect ra = Placement{"", kCategoryButton[a], sa}.box(kPulse);
            const Rect still = Placement{"", kCategoryButton[a], sa}.box();
            EXPECT_GE(still.x0, 0) << a;
            EXPECT_LE(still.x1, kCanvas.w) << a;
            const Rect strip = Placement{"", kTrayStripPos, kTrayStrip}.box();
            if (!isBarButton(a)) {
                EXPECT_TRUE(strip.contains(kCategoryButton[a])) << a;
            }
            for (int b : row) {
                if (b <= a) continue;
                const Rect rb = Placement{"", kCategoryButton[b], isBarButton(b) ? kBarButton : kSubButton}.box(kPulse);
                EXPECT_FALSE(ra.intersects(rb)) << a << " and " << b;
            }
        }
}

// --- the drawn files ------------------------------------------------------------------------------

TEST(MakeupArt, FaceLayersStayWithinTheirReach) {
    for (int k : kCategories)
        for (int n = firstItem(k); n <= kMakeupItems; ++n) {
            const PngImage im = loadFaceLayer(k, n);
            ASSERT_TRUE(im.ok()) << k << "_" << n;
            EXPECT_EQ(im.width(), int(kFaceLayerSize[k].w)) << k << "_" << n;
            EXPECT_EQ(im.height(), int(kFaceLayerSize[k].h)) << k << "_" << n;
            const Rect reach = grow(kItemReach[k], 1);
            int drawn = 0, outside = 0;
            forEachPixel(im, faceLayer(k), [&](Pt p, int a) {
                if (a <= kClear) return;
                ++drawn;
                if (!reach.contains(p)) ++outside;
            });
            EXPECT_GT(drawn, 200) << k << "_" << n << " is empty";
            EXPECT_EQ(outside, 0) << k << "_" << n << " leaves its reach";
        }
}

TEST(MakeupArt, StartStatesOfTheVariantsAreClear) {
    for (int k : {2, 5, 8, 10, 11})
        for (const std::string& name : {numbered(kFaceLayerFile, k, 0), numbered(kCloseUp[k].file, 0)}) {
            const PngImage im = PngImage::load(name);
            ASSERT_TRUE(im.ok()) << name;
            // ASSERT leaves the test at the first stray pixel, so a bad file gives one message,
            // not thousands. The alpha must be 0 here, not merely at or below kClear.
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x) ASSERT_EQ(im.alphaAtPixel(x, y), 0) << name;
        }
}

// Where the face layer is even (inside a shape, or clear around it), the close-up has the same
// alpha and colour at the zoomed point: the close-up is that item, enlarged, in its place.
TEST(MakeupArt, EachCloseUpIsItsFaceLayerEnlarged) {
    // kEven is the largest alpha spread around a face point that still counts as an even area. The
    // two slacks bound the alpha difference at one point and the average colour difference over
    // the whole image.
    constexpr int kEven = 16, kAlphaSlack = 40, kColourSlack = 28;
    const auto straight = [](uint32_t px, int shift) {
        // Colours are stored multiplied by alpha, so that is divided out before they are compared:
        // channel 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 has no colour and would
        // divide by zero, hence the plain 0.
        const int a = int(px >> 24);
        return a ? channel(px, shift) * 255 / a : 0;
    };
    for (int k : kCategories)
        for (int n = firstItem(k); n <= kMakeupItems; ++n) {
            const PngImage full = loadFaceLayer(k, n), zoom = loadCloseUp(k, n);
            ASSERT_TRUE(full.ok() && zoom.ok()) << k << "_" << n;
            ASSERT_EQ(zoom.width(), int(kCloseUp[k].size.w)) << k << "_" << n;
            const FaceMap& m = *kCloseUp[k].zoom;
            const Placement fp = faceLayer(k), zp = closeUp(k);
            int checked = 0, wrongAlpha = 0, coloured = 0, outsideWindow = 0;
            long colourDiff = 0;
            // Taking every second pixel each way looks at a quarter of them; each one costs
            // eighteen alpha lookups in the face layer.
            for (int y = 0; y < zoom.height(); y += 2)
                for (int x = 0; x < zoom.width(); x += 2) {
                    const Pt q = canvasOf(zp, x, y), p = unmap(m, q);
                    const int a = zoom.alphaAtPixel(x, y);
                    if (a > kClear && !kZoomWindow.contains(q)) ++outsideWindow;
                    const int lo = minAlphaAround(full, fp, p, 1.5f), hi = maxAlphaAround(full, fp, p, 1.5f);
                    // At an edge a tiny shift between the two drawings changes the alpha a lot, so
                    // only points whose nine samples lie within 16 of each other are compared. A
                    // shape in the wrong place still shows, as its inside then meets clear ground.
                    if (hi - lo > kEven) continue;
                    ++checked;
                    const Pt fpx = fp.toPixel(p);
                    const uint32_t cf = full.pixelAt(int(fpx.x), int(fpx.y)), cz = zoom.pixelAt(x, y);
                    if (std::abs(a - int(cf >> 24)) > kAlphaSlack) ++wrongAlpha;
                    // Dividing out a low alpha magnifies rounding errors, so colour is compared
                    // only where both images are at least about half opaque.
                    if (lo < 128 || a < 128) continue;
                    ++coloured;
                    for (int shift : {0, 8, 16}) colourDiff += std::abs(straight(cf, shift) - straight(cz, shift));
                }
            const std::string what = std::to_string(k) + "_" + std::to_string(n);
            EXPECT_GT(coloured, 8) << what << ": nothing to compare";
            // Allows 2 per cent of the compared points to differ: 20 of 1000. Integer division
            // makes the allowance 0 when fewer than 50 were compared.
            EXPECT_LE(wrongAlpha, checked / 50) << what;
            EXPECT_EQ(outsideWindow, 0) << what;
            // The EXPECT_GT above reports but does not stop the test, so this guards the division.
            // The sum runs over three channels, hence 3 * coloured.
            if (coloured > 0) {
                EXPECT_LT(colourDiff / (3 * coloured), kColourSlack) << what << ": another colour";
            }
        }
}

TEST(MakeupArt, EyeColourShowsOnlyThroughTheGirlsOpenEyes) {
    const PngImage girl = PngImage::load(kGirlImage.file), white = PngImage::load(kEyeWhiteImage.file);
    ASSERT_TRUE(girl.ok() && white.ok());
    EXPECT_EQ(girl.width(), int(kGirlImage.size.w));
    // Where the girl is see-through, the eye white lies beneath: no hole shows the room.
    int holes = 0, unbacked = 0;
    forEachPixel(girl, kGirlImage, [&](Pt p, int a) {
        // Any pixel short of nearly opaque counts as a hole, so the soft rims of the eye openings
        // need eye white behind them too. Pixels outside the eye white's box, such as the clear
        // ground around her, are left out.
        if (a >= 250 || !kEyeWhiteImage.box().contains(p)) return;
        ++holes;
        if (white.alphaAt(kEyeWhiteImage, p) < 250) ++unbacked;
    });
    EXPECT_GT(holes, 2 * 4000);
    EXPECT_EQ(unbacked, 0);
    for (int n = 0; n <= kMakeupItems; ++n) {
        const PngImage iris = loadFaceLayer(1, n);
        ASSERT_TRUE(iris.ok()) << n;
        int shown = 0, covered = 0;
        forEachPixel(iris, faceLayer(1), [&](Pt p, int a) {
            // Only iris pixels whose neighbours 2 units off are solid too are judged, which drops
            // the soft rim. What remains must lie where the girl is clear: a pixel that she half
            // covers counts as covered.
            if (a < kSolid || minAlphaAround(iris, faceLayer(1), p, 2) < kSolid) return;
            if (girl.alphaAt(kGirlImage, p) <= kClear)
                ++shown;
            else
                ++covered;
        });
        EXPECT_GT(shown, 2 * 2000) << "eyeball " << n;
        EXPECT_EQ(covered, 0) << "eyeball " << n << " is drawn where the girl's lids cover it";
        // The iris lies on each eye.
        for (Pt eye : {face::kEyeLeft, face::kEyeRight}) EXPECT_GE(iris.alphaAt(faceLayer(1), eye), kSolid) << n;
    }
}

TEST(MakeupArt, LipLayersCoverHerWholeMouth) {
    // The mouth is drawn afresh with drawLips rather than read from an image, so if that drawing
    // changes, the lip layers are held to the new shape.
    const std::vector<Pt> mouth =
        sp::test::inkedPoints([](cairo_t* cr) { sp::art::drawLips(cr, {0, 0, 0, 1}, {0, 0, 0, 1}); }, kSolid);
    ASSERT_GT(mouth.size(), 2000u);
    for (int k : {6, 10, 11})
        for (int n = firstItem(k); n <= kMakeupItems; ++n) {
            const PngImage im = loadFaceLayer(k, n);
            ASSERT_TRUE(im.ok()) << k << "_" << n;
            int uncovered = 0;
            for (Pt p : mouth)
                if (im.alphaAt(faceLayer(k), p) < 200) ++uncovered;
            EXPECT_EQ(uncovered, 0) << k << "_" << n;
        }
}

// Each feature's items at their points: on the feature, and clear of the neighbouring features.
TEST(MakeupArt, ItemsLieOnTheirFeatures) {
    const Pt eyes[2] = {face::kEyeLeft, face::kEyeRight};
    // These points lie 7 units above the upper rim of each eye, and so apart from the eye itself,
    // which the same items must leave clear.
    const Pt lidAbove[2] = {{face::kEyeLeft.x, face::kEyeLeft.y + face::kEyeHalfHeight + 7},
                            {face::kEyeRight.x, face::kEyeRight.y + face::kEyeHalfHeight + 7}};
    // An item must reach alpha 150 at each `on` point and be wholly clear at each `off` point.
    // Categories 3 and 4 have no `on` points; their ink is looked for along lines further down.
    const struct {
        int category;
        std::vector<Pt> on, off;
    } cases[] = {
        {2, {face::kCheekLeft, face::kCheekRight}, {face::kLips, face::kNose}},
        {5, {lidAbove[0], lidAbove[1]}, {eyes[0], eyes[1], face::kBrowLeft, face::kBrowRight}},
        {8, {lidAbove[0], lidAbove[1]}, {eyes[0], eyes[1], face::kBrowLeft, face::kBrowRight}},
        {4, {}, {eyes[0], eyes[1]}},
        {3, {}, {{eyes[0].x, eyes[0].y + face::kEyeHalfHeight - 6}, {eyes[1].x, eyes[1].y + face::kEyeHalfHeight - 6}}},
    };
    for (const auto& c : cases)
        for (int n = firstItem(c.category); n <= kMakeupItems; ++n) {
            const PngImage im = loadFaceLayer(c.category, n);
            ASSERT_TRUE(im.ok());
            const Placement at = faceLayer(c.category);
            for (Pt p : c.on) EXPECT_GE(im.alphaAt(at, p), 150) << c.category << "_" << n << " at " << p.x << "," << p.y;
            for (Pt p : c.off) EXPECT_LE(im.alphaAt(at, p), 0) << c.category << "_" << n << " at " << p.x << "," << p.y;
        }
    // Brows cross the vertical through each brow's centre; lashes stand above each upper lid.
    const auto inkAlong = [](const PngImage& im, const Placement& at, Pt from, Pt to) {
        int ink = 0;
        // Takes about 50 samples whatever the length, so the result counts samples, not pixels:
        // over 28 units they lie 0.56 apart and one pixel may count twice. The callers only
        // compare it with small floors.
        for (float t = 0; t <= 1; t += 0.02f)
            if (im.alphaAt(at, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}) >= 200) ++ink;
        return ink;
    };
    for (int n = 0; n <= kMakeupItems; ++n) {
        const PngImage brows = loadFaceLayer(3, n), lashes = loadFaceLayer(4, n);
        ASSERT_TRUE(brows.ok() && lashes.ok());
        for (Pt b : {face::kBrowLeft, face::kBrowRight})
            EXPECT_GT(inkAlong(brows, faceLayer(3), {b.x, b.y - 8}, {b.x, b.y + 20}), 0) << "brow " << n;
        for (int e = 0; e < 2; ++e) {
            // Lashes are sought from 3 to 20 units above this height, in columns 2 units apart.
            // The hits of all columns are added up, so the floor below is for the whole eye, not
            // for each column.
            const float top = eyes[e].y + face::kEyeHalfHeight;
            int ink = 0;
            for (float x = eyes[e].x - face::kEyeHalfWidth; x <= eyes[e].x + face::kEyeHalfWidth; x += 2)
                ink += inkAlong(lashes, faceLayer(4), {x, top + 3}, {x, top + 20});
            EXPECT_GT(ink, 3) << "lashes " << n << " eye " << e;
        }
    }
}

// Where a zoom's window shows her eyes, the frame leaves them open, so the eye white and colour laid
// beneath it show through as on the face (the lips zoom shows no eyes).
TEST(MakeupArt, ZoomFramesLeaveHerEyesOpen) {
    const PngImage iris = loadFaceLayer(1, 0);
    ASSERT_TRUE(iris.ok());
    const Placement irisAt = faceLayer(1);
    const struct {
        int mode;
        const FaceMap* zoom;
    } modes[] = {{1, &kZoomLips}, {2, &kZoomBlush}, {3, &kZoomEyes}, {4, &kZoomBrows}};
    for (const auto& m : modes) {
        const std::string file = "MakeupView_Zoom_Popup_" + std::to_string(m.mode) + ".png";
        const PngImage frame = PngImage::load(file);
        ASSERT_TRUE(frame.ok()) << file;
        const Placement at = {"", kPopup, kPopupSize};
        EXPECT_EQ(frame.width(), int(kPopupSize.w)) << file;
        EXPECT_EQ(frame.height(), int(kPopupSize.h)) << file;
        int checked = 0, wrong = 0;
        forEachPixel(iris, irisAt, [&](Pt p, int a) {
            // The lids may touch the iris's rim.
            if (a < kSolid || minAlphaAround(iris, irisAt, p, 6 / m.zoom->scale) < kSolid) return;
            const Pt q = m.zoom->map(p);
            if (!grow(kZoomWindow, -kZoomWindowRadius).contains(q)) return;
            ++checked;
            if (frame.alphaAt(at, q) > kClear) ++wrong;
        });
        if (m.mode != 1) {
            EXPECT_GT(checked, 500) << file;
        }
        EXPECT_EQ(wrong, 0) << file;
    }
}

// A close-up shows what the face wears: a zoom frame draws none of the features the player chooses
// (her own brows, lips, eye colour and lashes, the start look), so none of them shows in a close-up
// after the player changed it in another zoom. Where the start look of such a feature inks the face,
// the frame's window shows another colour (the skin, the openings), except where her own liner, on
// the face too, lies under it.
TEST(MakeupArt, ZoomFramesDrawNoStartLookOfAChosenFeature) {
    constexpr int kSameColour = 60;  // summed channel difference of two colours taken for one
    const struct {
        int mode;
        const FaceMap* zoom;
        std::vector<int> shownByLayers;  // the categories whose close-up layers this mode shows
    } modes[] = {
        {1, &kZoomLips, {6, 10, 11}},
        {2, &kZoomBlush, {2}},
        {3, &kZoomEyes, {1, 4, 5, 8}},
        {4, &kZoomBrows, {3}},
    };
    const auto straight = [](uint32_t px, int shift) {
        const int a = int(px >> 24);
        return a ? channel(px, shift) * 255 / a : 0;
    };
    const PngImage liner = PngImage::load(kEyeLinerImage.file);
    ASSERT_TRUE(liner.ok());
    for (const auto& m : modes) {
        const std::string file = "MakeupView_Zoom_Popup_" + std::to_string(m.mode) + ".png";
        const PngImage frame = PngImage::load(file);
        ASSERT_TRUE(frame.ok()) << file;
        const Placement at = {"", kPopup, kPopupSize};
        for (int k : {1, 3, 4, 6}) {
            if (std::find(m.shownByLayers.begin(), m.shownByLayers.end(), k) != m.shownByLayers.end()) continue;
            const PngImage look = loadFaceLayer(k, 0);
            ASSERT_TRUE(look.ok()) << k;
            const Placement fp = faceLayer(k);
            int checked = 0, same = 0;
            forEachPixel(look, fp, [&](Pt p, int a) {
                if (a < kSolid || liner.alphaAt(kEyeLinerImage, p) > kClear) return;
                const Pt q = m.zoom->map(p);
                if (!grow(kZoomWindow, -kZoomWindowRadius).contains(q)) return;
                const Pt fpx = fp.toPixel(p), zpx = at.toPixel(q);
                const uint32_t cf = look.pixelAt(int(fpx.x), int(fpx.y)), cz = frame.pixelAt(int(zpx.x), int(zpx.y));
                ++checked;
                if (int(cz >> 24) < kSolid) return;  // an opening: the layers below show
                int diff = 0;
                for (int shift : {0, 8, 16}) diff += std::abs(straight(cf, shift) - straight(cz, shift));
                if (diff < kSameColour) ++same;
            });
            EXPECT_LE(same, checked / 20) << file << ": the start look of category " << k << " (" << same << " of "
                                          << checked << " points)";
        }
    }
}

// A child tells the items of a tray apart: every two items differ over a good share of what they draw.
TEST(MakeupArt, ItemsOfACategoryAndTheirIconsDiffer) {
    constexpr int kItemsApart = 150, kIconsApart = 60;  // a patch of about 12 x 12 and 8 x 8 pixels
    // Pixels at which the two differ plainly in some channel (premultiplied, 0..255).
    const auto differ = [](const PngImage& a, const PngImage& b) {
        // Reads b over the width and height of a, so both images must have the same size.
        int different = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const uint32_t pa = a.pixelAt(x, y), pb = b.pixelAt(x, y);
                int d = 0;
                // Takes the largest difference among the four channels: pixels alike except for
                // 200 against 160 in one channel differ by 40 and count, while 200 against 170
                // does not.
                for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(channel(pa, shift) - channel(pb, shift)));
                if (d > 32) ++different;
            }
        return different;
    };
    for (int k : kCategories) {
        std::vector<PngImage> items, icons;
        // Numbering starts at 1, so index n - 1 in both vectors holds item n, and the messages
        // below add the 1 back.
        for (int n = 1; n <= kMakeupItems; ++n) {
            items.push_back(loadFaceLayer(k, n));
            icons.push_back(PngImage::load("makup_panel_" + std::to_string(k) + "_" + std::to_string(n) + ".png"));
            ASSERT_TRUE(items.back().ok() && icons.back().ok()) << k << "_" << n;
            EXPECT_EQ(icons.back().width(), int(kItemIcon.w));
        }
        for (int a = 0; a < kMakeupItems; ++a)
            for (int b = a + 1; b < kMakeupItems; ++b) {
                EXPECT_GT(differ(items[size_t(a)], items[size_t(b)]), kItemsApart) << "category " << k << ": " << a + 1 << " ~ " << b + 1;
                EXPECT_GT(differ(icons[size_t(a)], icons[size_t(b)]), kIconsApart) << "icons " << k << ": " << a + 1 << " ~ " << b + 1;
            }
    }
}

TEST(MakeupArt, ButtonsAndTraysHaveTheSizesTheSceneLaysOutBy) {
    const auto all = sp::test::readManifest();
    const auto size = [&](const std::string& name) {
        const sp::test::ManifestEntry* e = sp::test::findEntry(all, name);
        EXPECT_NE(e, nullptr) << name;
        // A missing name has already failed the expectation above; returning a default Size lets
        // the test go on without reading through a null pointer.
        return e ? Size{float(e->width), float(e->height)} : Size{};
    };
    for (int k = 1; k <= 11; ++k) {
        const Size s = size("Botam_makup_item_" + std::to_string(k) + ".png");
        EXPECT_GE(std::min(s.w, s.h), 90) << k;
        EXPECT_EQ(s.w, (isBarButton(k) ? kBarButton : kSubButton).w) << k;
    }
    EXPECT_GE(size("BtnDone.png").w, 90);
    EXPECT_EQ(size("makeup_side_panel.png").w, kItemTray.w);  // the scene's view width is this - 30
    EXPECT_EQ(size("makeup_side_panel.png").h, kItemTray.h);
    EXPECT_EQ(size("Make_Btn_Circle.png").w, kItemCircle.w);  // the scene's item step is this + 50
    EXPECT_LE(kItemIcon.w, kItemCircle.w);
}

// The texture cache packs images up to 512 px a side into shared pages; only the room, the girl,
// her hair and the bar are larger.
TEST(MakeupArt, MakeupImagesFitAtlasPages) {
    const std::vector<std::string> large = {"makeup_bg.png", kGirlImage.file, kHairImage.file, kBar.file};
    int counted = 0;
    for (const sp::test::ManifestEntry& e : sp::test::readManifest()) {
        const bool makeupFile = e.name.rfind("makeup_", 0) == 0 || e.name.rfind("MakeupView_", 0) == 0 ||
                                e.name.rfind("makup_panel_", 0) == 0 || e.name.rfind("Botam_makup_", 0) == 0 ||
                                e.name == "BtnDone.png" || e.name == "Make_Btn_Circle.png" ||
                                e.name == "eyes_popup_white_part.png" || e.name == kEyeWhiteImage.file ||
                                e.name == kEyeLinerImage.file;
        // makeup_bg.png carries one of the prefixes above, so the images known to be large have to
        // be taken out again here.
        if (!makeupFile || std::find(large.begin(), large.end(), e.name) != large.end()) continue;
        ++counted;
        EXPECT_LE(std::max(e.width, e.height), 512) << e.name;
    }
    // If the names changed and nothing matched, the size test would have nothing to look at and
    // would pass; this floor prevents that.
    EXPECT_GT(counted, 300);
}

}  // namespace
