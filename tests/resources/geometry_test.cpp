// The layers line up: the spa's sample points and pimples land on the drawn face, the bushy brows
// hide the neat ones, each tool's working point is on the tool, and the later scenes' positions
// agree with the one geometry model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "resources/generator/geometry.h"
#include "resources/generator/girl.h"
#include "tests/resources/manifest_reader.h"

namespace {

using namespace sp::art::geo;
using sp::test::PngImage;

constexpr int kOpaque = 250;

// Every pixel within `r` units of p is at least this opaque.
int minAlphaAround(const PngImage& im, const Placement& at, Pt p, float r) {
    // Starts at the highest alpha so that a sample can only lower it. Offsets go in steps of one
    // unit and those outside the circle are skipped: r = 6 keeps 113 of the 169 points in the 13 x
    // 13 square.
    int lowest = 255;
    for (float dy = -r; dy <= r; dy += 1)
        for (float dx = -r; dx <= r; dx += 1)
            if (dx * dx + dy * dy <= r * r) lowest = std::min(lowest, im.alphaAt(at, {p.x + dx, p.y + dy}));
    return lowest;
}

TEST(SpaGeometry, CoveragePointsAndPimplesLieOnTheDrawnFace) {
    const PngImage face = PngImage::load(spa::kCharacter.file);
    ASSERT_TRUE(face.ok());
    // Each point must pass both tests. The first reads the drawn image, where opaque hair or neck
    // could satisfy it too, so the second measures against the outline in the model: half the
    // face's width at that height, less the point's distance from the centre line, must leave at
    // least 8 units.
    const auto check = [&](Pt p, const char* what, int i) {
        EXPECT_GE(minAlphaAround(face, spa::kCharacter, p, 6), kOpaque) << what << " " << i;
        // Inside the face outline itself (not on the hair or the neck), with room to spare.
        EXPECT_GE(face::halfWidthAt(p.y) - std::fabs(p.x - face::kCentre.x), 8) << what << " " << i;
    };
    for (int i = 0; i < 25; ++i) check(spa::kCoveragePoints[i], "coverage point", i + 1);
    for (int i = 0; i < 7; ++i) check(spa::kPimples[i], "pimple", i + 1);
}

TEST(SpaGeometry, HairNeverHidesWhereTheBrushMustReach) {
    const PngImage hair = PngImage::load(spa::kHair.file);
    ASSERT_TRUE(hair.ok());
    // Zero is required exactly, so even a faint hair edge over a point fails. Only the point
    // itself is read, not a disc around it, so hair may come right up to a point.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(hair.alphaAt(spa::kHair, spa::kCoveragePoints[i]), 0) << "point " << i + 1;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(hair.alphaAt(spa::kHair, spa::kPimples[i]), 0) << "pimple " << i + 1;
}

TEST(SpaGeometry, MasksCoverTheSamplePoints) {
    for (const char* file : {"mask_1.png", "mask_2.png"}) {
        const PngImage mask = PngImage::load(file);
        ASSERT_TRUE(mask.ok()) << file;
        for (int i = 0; i < 25; ++i)
            EXPECT_GE(mask.alphaAt(spa::kMask, spa::kCoveragePoints[i]), kOpaque) << file << " point " << i + 1;
        // The eyes and the mouth stay free.
        for (Pt p : {face::kEyeLeft, face::kEyeRight, face::kLips}) EXPECT_EQ(mask.alphaAt(spa::kMask, p), 0) << file;
    }
}

TEST(SpaGeometry, BushyBrowsCoverTheNeatBrowsDrawnOnTheFace) {
    // Draw the neat brows alone where the character image puts them, then test each inked pixel.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kCanvas.w), int(kCanvas.h));
    cairo_t* cr = cairo_create(s);
    // Cairo counts y downwards from the top edge, the model upwards from the bottom. The matrix
    // turns (x, y) into (x, kCanvas.h - y), so drawNeatBrows can work in model units and the brows
    // come out upright at their place on the canvas.
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, 0, -1, 0, kCanvas.h);
    cairo_set_matrix(cr, &m);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    sp::art::drawNeatBrows(cr, {0, 0, 0, 1});
    cairo_destroy(cr);
    // Cairo may still hold pending drawing, so the surface must be flushed before its bytes are
    // read directly. The context can go first, as the surface is kept alive by its own reference.
    cairo_surface_flush(s);
    const PngImage left = PngImage::load(spa::kBrowLeftImage.file), right = PngImage::load(spa::kBrowRightImage.file);
    ASSERT_TRUE(left.ok() && right.ok());
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    int inked = 0, uncovered = 0;
    for (int y = 0; y < int(kCanvas.h); ++y)
        for (int x = 0; x < int(kCanvas.w); ++x) {
            if (data[y * stride + 4 * x + 3] < 128) continue;  // alpha byte (little-endian ARGB)
            ++inked;
            // Goes back from pixel to model point, undoing the flip, with a half to hit the
            // pixel's centre: column 10 in row 0 gives x = 10.5 and y = kCanvas.h - 0.5, just
            // under the top edge.
            const Pt p = {x + 0.5f, kCanvas.h - y - 0.5f};
            const bool isLeft = p.x < face::kCentre.x;
            const int a = isLeft ? left.alphaAt(spa::kBrowLeftImage, p) : right.alphaAt(spa::kBrowRightImage, p);
            if (a < 200) ++uncovered;
        }
    // The data pointer belongs to the surface, so this must come after the last read.
    cairo_surface_destroy(s);
    // Without this floor an empty drawing would leave uncovered at 0 and the test would pass
    // having compared nothing.
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(uncovered, 0);
}

TEST(SpaGeometry, EachSliceCoversItsEyeWhenSnapped) {
    const PngImage slice = PngImage::load("use_tool_8.png");
    ASSERT_TRUE(slice.ok());
    const struct {
        Pt target, eye;
    } eyes[] = {{spa::kEyeTargetLeft, face::kEyeLeft}, {spa::kEyeTargetRight, face::kEyeRight}};
    for (const auto& e : eyes) {
        const Placement at = {"use_tool_8.png", e.target, spa::kSliceSize};
        // Nine samples form a 3 x 3 grid over the eye. Since 0.64 + 0.36 = 1, the four corner
        // samples lie on the ellipse whose half axes are the eye's half width and half height, so
        // the slice must reach that rim.
        for (float dx : {-0.8f, 0.0f, 0.8f})
            for (float dy : {-0.6f, 0.0f, 0.6f}) {
                const Pt p = {e.eye.x + dx * face::kEyeHalfWidth, e.eye.y + dy * face::kEyeHalfHeight};
                EXPECT_GE(slice.alphaAt(at, p), kOpaque) << p.x << "," << p.y;
            }
    }
}

// Each tool's working point (where the scene moves the probe or the brush dots) is on the tool.
TEST(SpaGeometry, WorkingPointsSitOnTheToolImages) {
    const struct {
        int tool;
        const char* file;
        Pt point;  // relative to the finger
    } cases[] = {{1, "use_tool_1.png", spa::kTools[1].work},      {5, "use_tool_5.png", spa::kTools[5].work},
                 {3, "use_tool_3.png", spa::kTools[3].work},      {7, "use_tool_7.png", spa::kTools[7].work},
                 {7, "use_tool_7_1.png", spa::kTools[7].work},    {2, "use_tool_2.png", spa::kShowerSpray},
                 {6, "use_tool_6.png", spa::kShowerSpray},        {4, "use_tool_4.png", spa::kDryerSteam - Pt{0, 20}}};
    for (const auto& c : cases) {
        const PngImage im = PngImage::load(c.file);
        ASSERT_TRUE(im.ok()) << c.file;
        const spa::Tool& t = spa::kTools[c.tool];
        // The points are relative to the finger, so a finger at the origin makes the sprite's
        // offset its position and lets c.point be used unchanged.
        const Placement at = {c.file, t.sprite, t.spriteSize};  // finger at the origin
        EXPECT_GE(im.alphaAt(at, c.point), 200) << c.file;
        EXPECT_EQ(im.width(), int(t.spriteSize.w)) << c.file;
        EXPECT_EQ(im.height(), int(t.spriteSize.h)) << c.file;
    }
}

TEST(SpaGeometry, TrayIconsStayClearOfEachOtherAndTheArrows) {
    const Rect next = Placement{"", spa::kArrowNext, spa::kArrowSize}.box(spa::kArrowScale);
    const Rect prev = Placement{"", spa::kArrowPrev, spa::kArrowSize}.box(spa::kArrowScale);
    for (int a = 1; a <= 9; ++a) {
        const Rect ra = Placement{"", spa::kTools[a].icon, spa::kTools[a].iconSize}.box();
        EXPECT_FALSE(ra.intersects(next)) << a;
        EXPECT_FALSE(ra.intersects(prev)) << a;
        EXPECT_GE(ra.x0, 0) << a;
        EXPECT_LE(ra.x1, kCanvas.w) << a;
        EXPECT_LE(ra.y1, spa::kPanel.size.h) << a << " reaches above the tray";
        // Starting at a + 1 takes each pair once and never an icon against itself. Icons on
        // different pages may share a place, so only pairs of the same page are compared.
        for (int b = a + 1; b <= 9; ++b) {
            if (spa::kTools[b].page != spa::kTools[a].page) continue;
            const Rect rb = Placement{"", spa::kTools[b].icon, spa::kTools[b].iconSize}.box();
            EXPECT_FALSE(ra.intersects(rb)) << a << " and " << b;
        }
    }
}

TEST(SpaGeometry, TheBrushDotIsARoundDaubWithASoftRim) {
    const PngImage dot = PngImage::load("DOT.png");
    ASSERT_TRUE(dot.ok());
    ASSERT_EQ(dot.width(), static_cast<int>(spa::kDotSize.w));
    // With an even width the middle falls between two pixels and c is the right one of them: width
    // 64 gives c = 32. The same c serves both axes, so the image is taken to be square.
    const int c = dot.width() / 2;
    EXPECT_EQ(dot.alphaAtPixel(c, c), 255);
    // Corners of the square stay clear: the dot is round.
    for (int x : {0, dot.width() - 1})
        for (int y : {0, dot.height() - 1}) EXPECT_EQ(dot.alphaAtPixel(x, y), 0) << x << "," << y;
    // From the middle outwards along each axis the alpha never rises and is nearly gone at the rim.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int previous = 255;
        // Stopping one step short of c keeps the walk inside the image: with width 64, k ends at
        // 31 and reads pixel 63 on one side and 1 on the other, while a step of 32 would read
        // pixel 64, past the edge.
        for (int k = 0; k < c; ++k) {
            const int a = dot.alphaAtPixel(c + dx * k, c + dy * k);
            EXPECT_LE(a, previous) << "step " << k << " towards (" << dx << "," << dy << ")";
            previous = a;
        }
        // With width 64 these two look 30 and 16 steps from the middle: near the rim the alpha
        // must be under a quarter of full, halfway out still above 200. The never-rising rule
        // alone would accept a flat disc, or a dot that fades at once.
        EXPECT_LT(dot.alphaAtPixel(c + dx * (c - 2), c + dy * (c - 2)), 64) << "a hard rim";
        EXPECT_GT(dot.alphaAtPixel(c + dx * (c / 2), c + dy * (c / 2)), 200) << "a faint middle";
    }
}

TEST(MenuGeometry, HomeButtonsDoNotOverlap) {
    const Rect sound = Placement{"", ui::kHomeSoundPos, ui::kRoundButton}.box();
    const Rect more = Placement{"", ui::kHomeMorePos, ui::kRoundButton}.box();
    const Rect play = Placement{"", ui::kHomePlayPos, ui::kPlay}.box();
    const Rect title = Placement{"", ui::kHomeTitlePos, ui::kHomeTitle}.box();
    EXPECT_FALSE(sound.intersects(more));
    EXPECT_FALSE(play.intersects(more));
    EXPECT_FALSE(play.intersects(title));
    EXPECT_GE(play.x0, 0);
    EXPECT_GE(sound.y0, 0);
}

// Positions other scenes give their face layers agree with the face of the model.
TEST(LaterScenes, MakeupLayersSitOnTheirFeatures) {
    using makeup::kFaceLayer;
    const float eyesX0 = face::kEyeLeft.x - face::kEyeHalfWidth, eyesX1 = face::kEyeRight.x + face::kEyeHalfWidth;
    // Each feature is a box {x0, y0, x1, y1}. For the paired features one side gives the lower
    // edge and the other the upper: the box of category 1 runs from the right eye's lower rim to
    // the left eye's upper rim. Categories 4, 5 and 8 reach from the eye up to the brow.
    const struct {
        int category;
        Rect feature;
    } cases[] = {
        {1, {eyesX0, face::kEyeRight.y - face::kEyeHalfHeight, eyesX1, face::kEyeLeft.y + face::kEyeHalfHeight}},
        {2, {face::kCheekLeft.x, face::kCheekRight.y - face::kCheekRadius, face::kCheekRight.x, face::kCheekLeft.y + face::kCheekRadius}},
        {3, {face::kBrowLeft.x, face::kBrowLeft.y - 10, face::kBrowRight.x, face::kBrowRight.y + 10}},
        {4, {eyesX0, face::kEyeLeft.y, eyesX1, face::kBrowRight.y}},
        {5, {eyesX0, face::kEyeLeft.y, eyesX1, face::kBrowRight.y}},
        {8, {eyesX0, face::kEyeLeft.y, eyesX1, face::kBrowRight.y}},
        {6, {face::kLips.x - face::kLipsHalfWidth, face::kLips.y - face::kLipsHalfHeight, face::kLips.x + face::kLipsHalfWidth, face::kLips.y + face::kLipsHalfHeight}},
        {10, {face::kLips.x - face::kLipsHalfWidth, face::kLips.y - face::kLipsHalfHeight, face::kLips.x + face::kLipsHalfWidth, face::kLips.y + face::kLipsHalfHeight}},
        {11, {face::kLips.x - face::kLipsHalfWidth, face::kLips.y - face::kLipsHalfHeight, face::kLips.x + face::kLipsHalfWidth, face::kLips.y + face::kLipsHalfHeight}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.feature.contains(kFaceLayer[c.category])) << "category " << c.category;
        EXPECT_TRUE(face::contains(kFaceLayer[c.category])) << "category " << c.category;
    }
    EXPECT_TRUE(face::contains(makeup::kEyeWhite));
    EXPECT_NEAR(makeup::kEyeWhite.y, (face::kEyeLeft.y + face::kEyeRight.y) / 2, 6);
}

TEST(LaterScenes, DressUpFaceLayersMatchTheScaledFace) {
    const struct {
        Pt face, scene;
    } cases[] = {{{(face::kEyeLeft.x + face::kEyeRight.x) / 2, (face::kEyeLeft.y + face::kEyeRight.y) / 2}, {295, 950}},
                 {face::kLips, {294, 913}},
                 {{(face::kBrowLeft.x + face::kBrowRight.x) / 2, (face::kBrowLeft.y + face::kBrowRight.y) / 2}, {295, 964}},
                 {{(face::kCheekLeft.x + face::kCheekRight.x) / 2, (face::kCheekLeft.y + face::kCheekRight.y) / 2}, {293, 923}},
                 {{face::kCentre.x, face::kEarLeft.y - 70}, dressup::kWorn[4]}};  // earrings below the ears
    for (const auto& c : cases) {
        const Pt p = dressup::kFace.map(c.face);
        EXPECT_NEAR(p.x, c.scene.x, 6) << c.scene.x << "," << c.scene.y;
        EXPECT_NEAR(p.y, c.scene.y, 6) << c.scene.x << "," << c.scene.y;
    }
    // y grows upwards, so "less than" reads as "below": the neck lies under the mapped chin, and
    // the dress between hem and neck. The shoe test accepts heights from feetY - 2 to feetY + 28.
    const Figure& g = dressup::kFigure;
    EXPECT_LT(g.neckY, dressup::kFace.map({face::kCentre.x, face::kCentre.y - face::kChinHeight}).y);
    EXPECT_GT(dressup::kWorn[3].y, g.waistY);       // necklace on the chest
    EXPECT_LT(dressup::kWorn[3].y, g.neckY);
    EXPECT_NEAR(dressup::kWorn[5].y, g.feetY + 13, 15);  // shoes on the feet
    EXPECT_GT(dressup::kWorn[1].y, g.hemY);         // dress between hem and neck
    EXPECT_LT(dressup::kWorn[1].y, g.neckY);
}

TEST(LaterScenes, ZoomedCloseUpsLandInsideThePopup) {
    const Rect popup = Placement{"", makeup::kPopup, makeup::kPopupSize}.box();
    for (const FaceMap* z : {&makeup::kZoomLips, &makeup::kZoomBlush, &makeup::kZoomEyes, &makeup::kZoomBrows})
        EXPECT_TRUE(popup.contains(z->sceneOrigin));
    // The feature each zoom is about stays inside the popup.
    EXPECT_TRUE(popup.contains(makeup::kZoomLips.map({face::kLips.x - face::kLipsHalfWidth, face::kLips.y})));
    // The zoom only scales and shifts, and the popup is a rectangle, so with both ends of a
    // feature inside, the whole stretch between them is inside as well.
    EXPECT_TRUE(popup.contains(makeup::kZoomLips.map({face::kLips.x + face::kLipsHalfWidth, face::kLips.y})));
    EXPECT_TRUE(popup.contains(makeup::kZoomEyes.map({face::kEyeLeft.x - face::kEyeHalfWidth, face::kEyeLeft.y})));
    EXPECT_TRUE(popup.contains(makeup::kZoomEyes.map({face::kEyeRight.x + face::kEyeHalfWidth, face::kEyeRight.y})));
    EXPECT_TRUE(popup.contains(makeup::kZoomBlush.map(face::kCheekLeft)));
    EXPECT_TRUE(popup.contains(makeup::kZoomBlush.map(face::kCheekRight)));
    EXPECT_TRUE(popup.contains(makeup::kZoomBrows.map(face::kBrowLeft)));
    EXPECT_TRUE(popup.contains(makeup::kZoomBrows.map(face::kBrowRight)));
}

TEST(LaterScenes, TreeOrnamentsHangOnTheTree) {
    for (int c : {1, 3, 5}) {
        const Pt p = tree::kWorn[c];
        EXPECT_LT(std::fabs(p.x - tree::kTree.x), tree::halfWidthAt(p.y)) << "category " << c;
    }
    EXPECT_GT(tree::kWorn[2].y, tree::kTopY - 30);          // the star on the tip
    EXPECT_LT(tree::kWorn[4].y, tree::kFoliageBottomY);     // presents under the tree
}

TEST(LaterScenes, MakeupTrayGivesTenItemsTheirSpacing) {
    // Ten circles step by (width + 50); the visible window is the tray width minus 30.
    const float step = makeup::kItemCircle.w + 50;
    EXPECT_GE(makeup::kItemCircle.w, 90);
    const float window = makeup::kItemTray.w - 30;
    // With the smallest circle allowed, 90, a step is 140: the window must then be at least 490
    // wide to show three and a half items, and under 1400 so that the ten do not all fit.
    EXPECT_GE(window / step, 3.5f);  // several items show at once
    EXPECT_LT(window, 10 * step);    // and the list scrolls
}

TEST(LaterScenes, DecorationPanelsStayOnScreenAndScroll) {
    for (const decor::Panel* panel : {&decor::kDressUp, &decor::kRoom, &decor::kTree}) {
        const decor::Panel& p = *panel;
        const Rect box = Placement{p.file, p.open, p.size}.box();
        EXPECT_GE(box.x0, 0) << p.file;
        EXPECT_LE(box.x1, kCanvas.w) << p.file;
        EXPECT_LE(box.y1, kCanvas.h) << p.file;
        // The window lies inside the panel and is wider than one button across the list.
        EXPECT_LE(p.list.x + (p.vertical ? p.button.w : p.view.w), p.size.w + 1) << p.file;
        // A panel scrolls one way, so the view's length along that way and the button plus its gap
        // decide how many buttons show. Buttons of 100 with a gap of 10 need a view of at least
        // 330.
        const float along = p.vertical ? p.view.h : p.view.w;
        const float step = (p.vertical ? p.button.h : p.button.w) + p.gap;
        EXPECT_GE(along / step, 3.0f) << p.file;            // several buttons show at once
        EXPECT_GE(std::min(p.button.w, p.button.h), 88.0f) << p.file;
    }
    // Category buttons: six in a column from (60, 900) and from (63, 807), five in a row from (105, 1060).
    const float step = decor::kCategoryButton.h + 20;
    // The middle of the sixth button lies five steps below that of the first, and half a button
    // more gives its lower edge. The second column is the tighter one: 807 - 40 - 5.5 * h must
    // stay above 0, so h can be about 139 at most, where the first column allows about 145.
    EXPECT_GT(900 - 5 * step - decor::kCategoryButton.h / 2, 0);
    EXPECT_GT(807 - 5 * (decor::kCategoryButton.h + 8) - decor::kCategoryButton.h / 2, 0);
    EXPECT_LT(105 + 4 * (decor::kCategoryButton.w + 25) + decor::kCategoryButton.w / 2, kCanvas.w);
}

}  // namespace
