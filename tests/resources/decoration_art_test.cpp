// The decoration scenes' images line up with the geometry model: what the girl wears lands on her
// body, the room's decorations at their places on the wall, floor and window, the ornaments on the
// tree's outline; items of a family differ; panels and lists fit; the final view's three photos make
// one picture; and the scenes' small images stay within the atlas pages' limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "resources/generator/geometry.h"
#include "resources/generator/numbered.h"
#include "tests/resources/manifest_reader.h"

namespace {

using namespace sp::art::geo;
using sp::art::numbered;
using sp::test::findEntry;
using sp::test::PngImage;
using sp::test::readManifest;

// Roughly half of full alpha. The soft rim of an antialiased shape falls below it, so a faint edge
// neither counts as drawn nor as straying out of a region.
constexpr int kInked = 128;    // alpha from which a pixel counts as drawn
// Only even rows and columns are read, one pixel in four. Every count of sampled points in these
// tests is therefore about a quarter of the real pixel count.
constexpr int kSampleStep = 2; // pixels tested along each axis

// The canvas points of an image's drawn pixels (every kSampleStep-th pixel), placed as the scene does.
std::vector<Pt> inkedPoints(const PngImage& im, const Placement& at) {
    std::vector<Pt> pts;
    // Image rows run down while canvas y runs up, so a row is subtracted from the box's top, and
    // the half lands on the pixel's centre. With x0 = 100 and y1 = 500, pixel (4, 2) becomes
    // (104.5, 497.5). One pixel is taken as one canvas unit, so the placement's size has to be the
    // image's own.
    const Rect b = at.box();
    for (int y = 0; y < im.height(); y += kSampleStep)
        for (int x = 0; x < im.width(); x += kSampleStep)
            if (im.alphaAtPixel(x, y) >= kInked) pts.push_back({b.x0 + x + 0.5f, b.y1 - y - 0.5f});
    return pts;
}

// Share of the sampled pixels that differ clearly between two images of the same size.
double differingShare(const PngImage& a, const PngImage& b) {
    // Both images are read with a's bounds, so the caller has to pass images of equal size.
    int drawn = 0, differing = 0;
    for (int y = 0; y < a.height(); y += kSampleStep)
        for (int x = 0; x < a.width(); x += kSampleStep) {
            const uint32_t p = a.pixelAt(x, y), q = b.pixelAt(x, y);
            // A pixel faint in both images is left out, otherwise large transparent margins would
            // dilute the share. One drawn in only one of them stays in, and its alpha byte alone
            // can make it differ.
            if ((p >> 24) < kInked && (q >> 24) < kInked) continue;
            ++drawn;
            // Goes through the four bytes of the pixel, alpha included. A gap of 49 in one of them
            // is enough, 48 is not, and the break keeps a pixel from being counted twice.
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 48) {
                    ++differing;
                    break;
                }
        }
    // Two empty images give 0 rather than a division by zero, so they count as alike and fail any
    // positive minimum share.
    return drawn ? double(differing) / drawn : 0;
}

// Every pair of a family's images differs in at least this share of their drawn pixels.
void expectItemsDiffer(const std::vector<std::string>& files, double minShare) {
    // Everything is loaded before the first comparison because each image is held against all
    // later ones: 5 files make 10 pairs.
    std::vector<PngImage> images;
    for (const std::string& f : files) {
        images.push_back(PngImage::load(f));
        // A fatal failure returns from this helper only; the calling test goes on with its next
        // family.
        ASSERT_TRUE(images.back().ok()) << f;
    }
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j) {
            // Has to come before differingShare, which reads the second image at the first one's
            // coordinates.
            ASSERT_EQ(images[i].width(), images[j].width()) << files[i] << " " << files[j];
            EXPECT_GE(differingShare(images[i], images[j]), minShare) << files[i] << " looks like " << files[j];
        }
}

Pt onFace(Pt facePoint) { return dressup::kFace.map(facePoint); }
// The offset is taken in face units before mapping, so it scales with the face. At 0.8 of the half
// height the point lies just inside the ear's edge, where an earring is expected to touch.
Pt lobe(Pt ear) { return onFace({ear.x, ear.y - face::kEarHalf.h * 0.8f}); }
float distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// No drawn pixel on an edge of the image that lies inside the canvas: nothing is cut off by its size.
void expectNothingCutOff(const PngImage& im, const Placement& at, const std::string& file) {
    // An edge at or beyond the canvas border is exempt, since the screen ends there anyway; a
    // curtain may run out at the top, for example.
    const Rect b = at.box();
    const struct {
        const char* side;
        bool inside;
        // The walk along one edge: the first pixel, the step to the next and how many there are.
        // Row 0 is the top of the image, so it pairs with the box's y1.
        int x0, y0, dx, dy, count;
    } edges[] = {{"left", b.x0 > 0, 0, 0, 0, 1, im.height()},
                 {"right", b.x1 < kCanvas.w, im.width() - 1, 0, 0, 1, im.height()},
                 {"top", b.y1 < kCanvas.h, 0, 0, 1, 0, im.width()},
                 {"bottom", b.y0 > 0, 0, im.height() - 1, 1, 0, im.width()}};
    for (const auto& e : edges) {
        if (!e.inside) continue;
        int drawn = 0;
        // Stricter than kInked and without skipping pixels: even a soft shadow that reaches the
        // border shows that the shape went on beyond it.
        for (int i = 0; i < e.count; ++i) drawn += im.alphaAtPixel(e.x0 + i * e.dx, e.y0 + i * e.dy) > 16;
        EXPECT_EQ(drawn, 0) << file << " is cut off at its " << e.side << " edge";
    }
}

// --- the dress-up girl ---------------------------------------------------------------------------------

struct WornCase {
    // Number in the file name and also the index into dressup::kWorn.
    int family;
    const char* what;
    bool plainIsNothing;         // image 0: nothing worn yet
    Rect region;                 // every drawn pixel lies here
    std::vector<Pt> covered;     // points the item must cover (the plain look too, where it has one)
};

// Regions are in canvas units, as left, bottom, right, top. Those built from the figure or the
// hand follow her when the model moves; the hair's and earrings' are fixed numbers and must be
// adjusted by hand. Necklace and earrings list no covered points because the jewellery test below
// measures them against the neck and lobes.
std::vector<WornCase> wornCases() {
    const Figure& g = dressup::kFigure;
    const Pt hand = dressup::kHandRight;
    return {
        {1, "dress", false, {g.x - 115, 440, g.x + 115, g.neckY + 4}, {{g.x, 800}, {g.x, 700}, {g.x, 560}}},
        {2, "hair", false, {180, 800, 420, 1090}, {onFace({face::kCentre.x, 990}), onFace({face::kCentre.x - 215, 800})}},
        {3, "necklace", true, {g.x - 30, 820, g.x + 30, g.neckY + 8}, {}},
        {4, "earrings", true, {230, 895, 360, 945}, {}},
        {5, "shoes", false, {g.x - 60, 180, g.x + 60, 265}, {{g.x - g.legGap, g.feetY + 6}, {g.x + g.legGap, g.feetY + 6}}},
        {6, "bag", true, {hand.x - 60, hand.y - 90, hand.x + 40, hand.y + 20}, {hand}},
    };
}

TEST(DressUpArt, WornItemsLandOnTheirPartOfTheBody) {
    // Item 0 is the plain look, so the loop runs over kItems + 1 images per family.
    for (const WornCase& c : wornCases())
        for (int item = 0; item <= dressup::kItems; ++item) {
            const std::string file = numbered("dressup_use_item_%d_%d.png", c.family, item);
            const PngImage im = PngImage::load(file);
            ASSERT_TRUE(im.ok()) << file;
            // Takes the size from the image itself, so that pixels and canvas units match one to
            // one in inkedPoints.
            const Placement at = {file.c_str(), dressup::kWorn[c.family], {float(im.width()), float(im.height())}};
            const std::vector<Pt> pts = inkedPoints(im, at);
            // For necklace, earrings and bag, image 0 must be blank, and the checks below would
            // fail on it. The plain dress, hair and shoes are drawn and go through them like any
            // other item.
            if (item == 0 && c.plainIsNothing) {
                EXPECT_TRUE(pts.empty()) << file << ": image 0 of the " << c.what << " shows nothing";
                continue;
            }
            // Without a minimum, an empty image would pass the region check below, as it has no
            // pixel that could lie outside.
            EXPECT_GT(pts.size(), 10u) << file;
            expectNothingCutOff(im, at, file);
            int outside = 0;
            // Strays are counted and reported once per image instead of raising a failure for each
            // pixel.
            for (Pt p : pts) outside += !c.region.contains(p);
            EXPECT_EQ(outside, 0) << file << ": " << c.what << " pixels off its part of the body";
            for (Pt p : c.covered) EXPECT_GE(im.alphaAt(at, p), kInked) << file << " at " << p.x << "," << p.y;
        }
}

TEST(DressUpArt, JewelleryHangsFromTheNeckAndTheEarLobes) {
    const Pt lobes[2] = {lobe(face::kEarLeft), lobe(face::kEarRight)};
    // Starts at 1, as image 0 of both families shows nothing.
    for (int item = 1; item <= dressup::kItems; ++item) {
        const std::string earrings = numbered("dressup_use_item_4_%d.png", item);
        const PngImage im = PngImage::load(earrings);
        ASSERT_TRUE(im.ok()) << earrings;
        const Placement at = {earrings.c_str(), dressup::kWorn[4], dressup::kWornSize[4]};
        int nearLobe[2] = {};
        for (Pt p : inkedPoints(im, at)) {
            // Each pixel is judged against the nearer lobe, so one image can hold both earrings. A
            // pixel 5 units from the left lobe and 60 from the right belongs to side 0, passes the
            // limit of 26 and counts as touching the lobe.
            const int side = distance(p, lobes[0]) < distance(p, lobes[1]) ? 0 : 1;
            EXPECT_LT(distance(p, lobes[side]), 26) << earrings << ": a pixel far from the ear";
            if (distance(p, lobes[side]) < 6) ++nearLobe[side];
        }
        // The distance limit alone would accept an image with one earring, or a pair floating 20
        // units below the ears; each side needs a pixel within 6 units.
        EXPECT_GT(nearLobe[0], 0) << earrings << " does not touch the left lobe";
        EXPECT_GT(nearLobe[1], 0) << earrings << " does not touch the right lobe";

        const std::string necklace = numbered("dressup_use_item_3_%d.png", item);
        const PngImage n = PngImage::load(necklace);
        ASSERT_TRUE(n.ok()) << necklace;
        const Placement nat = {necklace.c_str(), dressup::kWorn[3], dressup::kWornSize[3]};
        // Canvas y grows upwards, so the largest y is the necklace's top. For an empty image it
        // stays 0, far below the neck, and the check fails as it should.
        float top = 0;
        for (Pt p : inkedPoints(n, nat)) top = std::max(top, p.y);
        EXPECT_NEAR(top, dressup::kFigure.neckY, 8) << necklace << " does not reach up to the neck";
    }
}

TEST(DressUpArt, HairLeavesTheFaceFree) {
    const Pt features[] = {face::kEyeLeft, face::kEyeRight, face::kNose, face::kLips, face::kCheekLeft, face::kCheekRight};
    for (int item = 0; item <= dressup::kItems; ++item) {
        const std::string file = numbered("dressup_use_item_2_%d.png", item);
        const PngImage im = PngImage::load(file);
        ASSERT_TRUE(im.ok()) << file;
        const Placement at = {file.c_str(), dressup::kWorn[2], dressup::kWornSize[2]};
        // Exactly 0 is asked for, not just less than kInked: even a half-transparent strand would
        // tint the eye or the lips. Only the feature's centre is tested, not its whole area.
        for (Pt f : features) EXPECT_EQ(im.alphaAt(at, onFace(f)), 0) << file << " hides her face at " << f.x << "," << f.y;
        // Nor her neck, where a necklace shows.
        EXPECT_EQ(im.alphaAt(at, {dressup::kFigure.x, dressup::kFigure.neckY}), 0) << file;
    }
}

// The eye white and the iris (layer 7) are drawn beneath the body and show through holes in it.
// The test therefore wants the body fully clear at each eye's centre and the layers beneath it
// filled there.
TEST(DressUpArt, TheBodyOpensItsEyesOverTheEyeLayers) {
    const PngImage body = PngImage::load(dressup::kBody.file), white = PngImage::load(dressup::kEyeWhite.file);
    ASSERT_TRUE(body.ok() && white.ok());
    EXPECT_EQ(body.width(), int(dressup::kBody.size.w));
    EXPECT_EQ(body.height(), int(dressup::kBody.size.h));
    expectNothingCutOff(body, dressup::kBody, dressup::kBody.file);
    expectNothingCutOff(white, dressup::kEyeWhite, dressup::kEyeWhite.file);
    for (Pt eye : {face::kEyeLeft, face::kEyeRight}) {
        EXPECT_EQ(body.alphaAt(dressup::kBody, onFace(eye)), 0) << "the eye is painted over";
        EXPECT_GE(white.alphaAt(dressup::kEyeWhite, onFace(eye)), 250);
        // Item 0 is included: an iris has to be there before any makeup is chosen, or the hole
        // would show bare white.
        for (int item = 0; item <= dressup::kMakeupItems; ++item) {
            const std::string iris = numbered("dressup_use_item_7_%d.png", item);
            const PngImage im = PngImage::load(iris);
            EXPECT_GE(im.alphaAt({iris.c_str(), dressup::kMakeup[0].pos, dressup::kMakeup[0].size}, onFace(eye)), kInked) << iris;
        }
    }
    // The counterpart to the holes: skin near the eyes must be opaque, or the layers beneath would
    // shine through. The last point is in face space like the others and is mapped by onFace.
    for (Pt skin : {face::kNose, face::kCheekLeft, face::kCentre, Pt{face::kCentre.x, 880}})
        EXPECT_GE(body.alphaAt(dressup::kBody, onFace(skin)), 250) << skin.x << "," << skin.y;
    // Her feet stand in the shoes and her hands where the bag hangs.
    EXPECT_GE(body.alphaAt(dressup::kBody, dressup::kHandRight), 250);
    // Two units above the point that the shoes must cover, so foot and shoe overlap.
    EXPECT_GE(body.alphaAt(dressup::kBody, {dressup::kFigure.x + dressup::kFigure.legGap, dressup::kFigure.feetY + 8}), 250);
}

// Layers 7..15 repeat the makeup level's items: each stays on the face, near its feature.
TEST(DressUpArt, MakeupLayersSitOnTheirFeatures) {
    const struct {
        int layer;
        std::vector<Pt> features;  // face space; every drawn pixel lies within reach of one of them
        // Given in face units so that it stays valid if the face is scaled; the check multiplies
        // it by kFace.scale.
        float reach;               // face units
    } cases[] = {
        {7, {face::kEyeLeft, face::kEyeRight}, 60},       {8, {face::kBrowLeft, face::kBrowRight}, 70},
        {9, {face::kEyeLeft, face::kEyeRight}, 100},      {10, {face::kEyeLeft, face::kEyeRight}, 110},
        {11, {face::kEyeLeft, face::kEyeRight}, 100},     {12, {face::kLips}, 75},
        {13, {face::kLips}, 75},                          {14, {face::kLips}, 75},
        {15, {face::kCheekLeft, face::kCheekRight}, 80},
    };
    for (const auto& c : cases) {
        // The table starts at layer 7, so layer 12 is entry 5. The assertion after it stops the
        // test if the table's order and this arithmetic ever disagree.
        const dressup::MakeupLayer& layer = dressup::kMakeup[c.layer - 7];
        ASSERT_EQ(layer.layer, c.layer);
        int drawnItems = 0;
        for (int item = 0; item <= dressup::kMakeupItems; ++item) {
            const std::string file = numbered("dressup_use_item_%d_%d.png", c.layer, item);
            const PngImage im = PngImage::load(file);
            ASSERT_TRUE(im.ok()) << file;
            const Placement at = {file.c_str(), layer.pos, layer.size};
            expectNothingCutOff(im, at, file);
            const std::vector<Pt> pts = inkedPoints(im, at);
            drawnItems += !pts.empty();
            for (Pt p : pts) {
                // Starts above any distance on the canvas, so the first feature always replaces
                // it.
                float nearest = 1e9f;
                for (Pt f : c.features) nearest = std::min(nearest, distance(p, onFace(f)));
                // Distances are measured on the canvas, hence the scaled reach: 60 face units at a
                // scale of 0.5 would allow 30 canvas units.
                EXPECT_LT(nearest, c.reach * dressup::kFace.scale) << file << " at " << p.x << "," << p.y;
            }
        }
        // kMakeupItems + 1 images were looked at, so at most one may be blank. An empty image
        // passes the loop above unnoticed, which is why they are counted.
        EXPECT_GE(drawnItems, dressup::kMakeupItems) << "layer " << c.layer << ": items 1..10 all draw";
    }
}

TEST(DressUpArt, ItemsOfAFamilyDifferVisibly) {
    for (int family = 1; family <= dressup::kFamilies; ++family) {
        std::vector<std::string> files;
        // The same families whose plainIsNothing is false in wornCases; keep the two in step. The
        // others have a blank image 0, and comparing against that would tell nothing.
        const bool plainDrawn = family == 1 || family == 2 || family == 5;
        for (int item = plainDrawn ? 0 : 1; item <= dressup::kItems; ++item)
            files.push_back(numbered("dressup_use_item_%d_%d.png", family, item));
        // At 0.04, two items with 5000 sampled drawn pixels between them must differ in at least
        // 200. That catches a repeated picture while allowing a shared shape.
        expectItemsDiffer(files, 0.04);
    }
}

// --- the room -----------------------------------------------------------------------------------------------

TEST(RoomArt, DecorationsHangAtTheirPlaces) {
    const Rect window = {room::kWindowX - room::kWindowHalfWidth, room::kWindowBottom, room::kWindowX + room::kWindowHalfWidth,
                         room::kWindowTop};
    // Where the panel's image stands as a backdrop. Its top edge is the lower limit for the wall
    // picture, which would otherwise hang behind it.
    const Rect backdrop = Placement{"", decor::kRoomBackdrop, decor::kRoom.size}.box();
    const struct {
        int family;
        const char* what;
        Rect region;
        // Points that must be drawn and points that must stay open. Only the curtains use the
        // second list: drawn aside, they have to leave the middle of the window visible.
        std::vector<Pt> covered, free;
    } cases[] = {
        {1, "curtains", {window.x0 - 70, window.y0 - 30, window.x1 + 70, kCanvas.h},
         {{window.x0 - 20, 900}, {window.x1 + 20, 900}}, {{room::kWindowX, 900}, {room::kWindowX, 740}}},
        {2, "garland", {0, 1030, kCanvas.w, kCanvas.h}, {}, {}},
        {3, "wreath", {window.x0, window.y0, window.x1, window.y1}, {}, {}},
        {4, "lights", {0, 1000, kCanvas.w, kCanvas.h}, {}, {}},
        {5, "wall picture", {0, backdrop.y1, window.x0 - 14, 1040}, {room::kWorn[5]}, {}},
        {6, "rug", {0, 0, kCanvas.w, room::kFloorY}, {room::kWorn[6]}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> files;
        for (int k = 1; k <= room::kItems; ++k) {
            const std::string file = numbered("Room_use_item_%d_%d.png", c.family, k);
            files.push_back(file);
            const PngImage im = PngImage::load(file);
            ASSERT_TRUE(im.ok()) << file;
            const Placement at = room::worn(c.family, file.c_str());
            // inkedPoints places pixels one to one, so a width other than the model's would shift
            // every point tested below.
            EXPECT_EQ(im.width(), int(at.size.w)) << file;
            expectNothingCutOff(im, at, file);
            const std::vector<Pt> pts = inkedPoints(im, at);
            EXPECT_GT(pts.size(), 50u) << file;
            int outside = 0;
            for (Pt p : pts) outside += !c.region.contains(p);
            EXPECT_EQ(outside, 0) << file << ": the " << c.what << " strays from its place";
            for (Pt p : c.covered) EXPECT_GE(im.alphaAt(at, p), kInked) << file << " at " << p.x << "," << p.y;
            // Less than kInked is enough here, so a sheer fabric over the window would pass.
            for (Pt p : c.free) EXPECT_LT(im.alphaAt(at, p), kInked) << file << " covers " << p.x << "," << p.y;
        }
        // Runs once the family's list is complete, as it compares every pair.
        expectItemsDiffer(files, 0.04);
    }
}

// --- the tree -----------------------------------------------------------------------------------------------

bool onFoliage(Pt p, float margin) { return std::fabs(p.x - tree::kTree.x) <= tree::halfWidthAt(p.y) + margin; }

TEST(TreeArt, OrnamentsHangOnTheTreesOutline) {
    for (int family = 1; family <= tree::kFamilies; ++family) {
        std::vector<std::string> files;
        // The families differ in size, so the count is looked up per family; the index is the
        // family's number, starting from 1.
        for (int k = 1; k <= tree::kItems[family]; ++k) {
            const std::string file = numbered("Tree_use_item_%d_%d.png", family, k);
            files.push_back(file);
            const PngImage im = PngImage::load(file);
            ASSERT_TRUE(im.ok()) << file;
            const Placement at = tree::worn(family, file.c_str());
            const std::vector<Pt> pts = inkedPoints(im, at);
            // Fatal, because with no points lowest and highest would keep their start values of
            // ±1e9 and the checks below would mean nothing.
            ASSERT_GT(pts.size(), 50u) << file;
            expectNothingCutOff(im, at, file);
            int off = 0;
            Pt firstOff;
            float lowest = 1e9f, highest = -1e9f;
            for (Pt p : pts) {
                lowest = std::min(lowest, p.y);
                highest = std::max(highest, p.y);
                // The count only goes up for a pixel off the foliage, and the first such point is
                // kept for the message. With a half width of 100 at that height, a pixel 112 from
                // the tree's axis still passes and one at 113 does not.
                if (!onFoliage(p, 12) && off++ == 0) firstOff = p;
            }
            // The outline count matters only for what hangs on the branches. Topper and presents
            // belong partly or wholly outside the foliage and have rules of their own.
            switch (family) {
            case 1: case 3: case 5:  // garlands, baubles, sweets: on the branches
                EXPECT_EQ(off, 0) << file << ": ornament pixels off the tree, first at " << firstOff.x << "," << firstOff.y;
                break;
            case 2:  // the topper crowns the tip
                EXPECT_GE(im.alphaAt(at, {tree::kTree.x, tree::kTopY + 10}), kInked) << file;
                // Compares the middle of the drawn span, so the topper may reach down over the
                // tip. With the tip at 1000, a span from 990 to 1060 has its middle at 1025 and
                // passes.
                EXPECT_GT((lowest + highest) / 2, tree::kTopY) << file << " sits below the tip";
                break;
            case 4:  // presents under the tree
                // Even the tallest present must end below the lowest branches.
                EXPECT_LT(highest, tree::kFoliageBottomY) << file;
                EXPECT_GE(im.alphaAt(at, {tree::kTree.x, tree::kTrunkBottomY - 30}), kInked) << file;
                break;
            }
        }
        // Garlands are held to a higher share than the other families: a tenth of their drawn
        // pixels.
        expectItemsDiffer(files, family == 1 ? 0.1 : 0.04);
    }
}

// The ornament test trusts halfWidthAt for where the branches are; this one ties that function to
// the painted tree. If the picture is redrawn without the model, this fails first.
TEST(TreeArt, TheBareTreeFollowsItsOutline) {
    const Placement& t = tree::kTreeImage;
    const PngImage im = PngImage::load(t.file);
    ASSERT_TRUE(im.ok());
    EXPECT_EQ(im.width(), int(t.size.w));
    expectNothingCutOff(im, t, t.file);
    // Keeps 10 units away from the hem and the tip, where a sample could fall off the shape.
    for (float y = tree::kFoliageBottomY + 10; y < tree::kTopY - 10; y += 20) {
        const float hw = tree::halfWidthAt(y);
        EXPECT_GE(im.alphaAt(t, {tree::kTree.x, y}), 250) << y;
        // Brackets the painted edge: drawn 8 units inside the modelled outline, clear 12 units
        // outside it. The 12 is the same margin that onFoliage grants the ornaments.
        EXPECT_GE(im.alphaAt(t, {tree::kTree.x + hw - 8, y}), kInked) << y;
        EXPECT_EQ(im.alphaAt(t, {tree::kTree.x + hw + 12, y}), 0) << y;
        EXPECT_EQ(im.alphaAt(t, {tree::kTree.x - hw - 12, y}), 0) << y;
    }
    EXPECT_GE(im.alphaAt(t, {tree::kTree.x, tree::kTrunkBottomY + 20}), 250) << "trunk";
}

// --- panels, buttons and lists ---------------------------------------------------------------------------------

TEST(DecorationPanels, ImagesHaveTheModelsSizes) {
    const auto all = readManifest();
    const auto expectSize = [&](const std::string& name, Size s) {
        const auto* e = findEntry(all, name);
        // A fatal failure inside the lambda leaves only the lambda, so a missing name protects the
        // reads below and the remaining images are still checked.
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->width, int(s.w)) << name;
        EXPECT_EQ(e->height, int(s.h)) << name;
    };
    for (const decor::Panel* p : {&decor::kDressUp, &decor::kRoom, &decor::kTree}) expectSize(p->file, p->size);
    expectSize("Penal_Btn.png", decor::kDressUp.button);
    expectSize("btn_Colse.png", decor::kDressUp.button);
    // One loop serves the dress-up and the room scene, which both have six categories here; the
    // tree has its own count below.
    for (int family = 1; family <= 6; ++family) {
        expectSize(numbered(decor::kDressUpTools.format, family), decor::kDressUpTools.button);
        expectSize(numbered(decor::kRoomTools.format, family), decor::kRoomTools.button);
        for (int i = 1; i <= dressup::kItems; ++i) expectSize(numbered("Dressup_panel_%d_%d.png", family, i), decor::kDressUpIcon);
        for (int k = 1; k <= room::kItems; ++k) expectSize(numbered("Room_panel_%d_%d.png", family, k), decor::kRoom.button);
    }
    for (int family = 1; family <= tree::kFamilies; ++family) {
        expectSize(numbered(decor::kTreeTools.format, family), decor::kTreeTools.button);
        for (int k = 1; k <= tree::kItems[family]; ++k) expectSize(numbered("Tree_panel_%d_%d.png", family, k), decor::kTree.button);
    }
    // An icon at its scale sits inside its button.
    EXPECT_LE(decor::kDressUpIcon.w * decor::kDressUpIconScale, decor::kDressUp.button.w - 8);
}

TEST(DecorationPanels, ListsFitTheirWindowsAndScroll) {
    const struct {
        const decor::Panel* panel;
        float cross;   // the buttons' centre across the list
        int buttons;
    } cases[] = {{&decor::kDressUp, decor::kListCross, dressup::kItems + 1},
                 {&decor::kRoom, decor::kListCross, room::kItems},
                 {&decor::kTree, decor::kTreeListCross, tree::kItems[3]}};
    for (const auto& c : cases) {
        const decor::Panel& p = *c.panel;
        // Across means at right angles to the scrolling: the width for a vertical list, the height
        // for a horizontal one.
        const float across = p.vertical ? p.button.w : p.button.h, window = p.vertical ? p.view.w : p.view.h;
        // A button centred at 60 and 100 wide spans 10 to 110, so the window must be at least 110
        // across, or the buttons would be clipped.
        EXPECT_GE(c.cross - across / 2, 0) << p.file;
        EXPECT_LE(c.cross + across / 2, window) << p.file;
        // The open list's buttons stay on the canvas.
        const Rect panel = Placement{p.file, p.open, p.size}.box();
        // The list's position counts from the panel's lower left corner. Across the list the
        // button's edge is what matters; along it the window's edge does, since buttons beyond
        // that are scrolled out of view.
        const float buttonX1 = panel.x0 + p.list.x + (p.vertical ? c.cross + across / 2 : p.view.w);
        const float buttonY1 = panel.y0 + p.list.y + (p.vertical ? p.view.h : c.cross + across / 2);
        EXPECT_LE(buttonX1, kCanvas.w) << p.file;
        EXPECT_LE(buttonY1, kCanvas.h) << p.file;
        // One step from button to button. The total includes a gap after the last one, as the
        // content size in the page test does: 6 buttons of 100 with gaps of 10 give 660, which
        // must exceed the window.
        const float along = (p.vertical ? p.button.h : p.button.w) + p.gap;
        EXPECT_GT(c.buttons * along, p.vertical ? p.view.h : p.view.w) << p.file << ": the longest list scrolls";
    }
    // The room's backdrop stands behind its whole column of category buttons.
    const Rect backdrop = Placement{"", decor::kRoomBackdrop, decor::kRoom.size}.box();
    for (int n = 1; n <= decor::kRoomTools.count; ++n) {
        // Both boxes are upright, so two opposite corners inside the backdrop mean the whole
        // button is.
        const Rect b = Placement{"", decor::toolPos(decor::kRoomTools, n), decor::kRoomTools.button}.box();
        EXPECT_TRUE(backdrop.contains({b.x0, b.y0}) && backdrop.contains({b.x1, b.y1})) << "room button " << n;
    }
}

// The texture cache packs images up to this many pixels a side into shared atlas pages, so the
// scenes' layers, buttons and icons draw in a few batches.
constexpr int kAtlasSide = 512;

TEST(DecorationArt, SmallImagesFitTheAtlasPages) {
    // Backgrounds, panels and the two large figures are exempt from the limit. A new full-size
    // image with one of the prefixes below has to be added here.
    const std::vector<std::string> ownTextures = {"Dressup_Bg.png", "Room_Decoration_Bg.png", "Tree_Decoration_Bg.png",
                                                  dressup::kBody.file, tree::kTreeImage.file, decor::kDressUp.file,
                                                  decor::kRoom.file, decor::kTree.file};
    int checked = 0;
    for (const auto& e : readManifest()) {
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        // It is case-sensitive, hence both spellings of the dress-up prefix.
        const bool ours = e.name.rfind("dressup_", 0) == 0 || e.name.rfind("Dressup_", 0) == 0 ||
                          e.name.rfind("Room_", 0) == 0 || e.name.rfind("Tree_", 0) == 0;
        if (!ours || std::find(ownTextures.begin(), ownTextures.end(), e.name) != ownTextures.end()) continue;
        ++checked;
        EXPECT_LE(std::max(e.width, e.height), kAtlasSide) << e.name;
    }
    // Guards against a loop that checks nothing: if the names changed or the manifest came back
    // short, the size check would pass without having seen the images.
    EXPECT_GT(checked, 300);
}

// --- the final view --------------------------------------------------------------------------------------------

TEST(FinalView, ThePhotosStandTogetherInTheRoom) {
    const Pt dress = finale::kDressPhoto, treePhoto = finale::kTreePhoto;
    const Figure& g = dressup::kFigure;
    // finale::shown turns a point of a photo's own scene into its place in the final view, so the
    // same model points serve for both.
    const Pt feet = finale::shown(dress, {g.x, g.feetY});
    const Pt head = finale::shown(dress, onFace({face::kCentre.x, face::kHairTop}));
    const Pt trunk = finale::shown(treePhoto, {tree::kTree.x, tree::kTrunkBottomY});
    const Pt star = finale::shown(treePhoto, tree::kWorn[2]);
    // kFloorY is the line where the floor meets the wall, and y grows upwards: standing on the
    // floor means feet below that line, yet above the canvas's lower edge.
    EXPECT_LT(feet.y, room::kFloorY) << "she stands on the floor";
    EXPECT_GT(feet.y, 0);
    EXPECT_LT(trunk.y, room::kFloorY) << "the tree stands on the floor";
    EXPECT_LT(feet.x, trunk.x) << "the girl left, the tree right";
    const Rect body = Placement{"", finale::shown(dress, dressup::kBody.pos), dressup::kBody.size}.box();
    EXPECT_GE(body.x0, 0);
    EXPECT_LE(body.x1, kCanvas.w);
    // Star is the topper's centre, so half its size is added to keep the whole picture on the
    // canvas, not just the middle.
    EXPECT_LT(star.y + tree::kWornSize[2].h / 2, kCanvas.h);
    EXPECT_LT(star.x, kCanvas.w - tree::kWornSize[2].w / 2) << "the star shows whole";
    // Home and More drop in clear of her head and the star.
    for (Pt button : {finale::kHome, finale::kMore}) {
        // Tests single points, the top of her hair and the star's centre, against each button's
        // 112 by 112 box.
        const Rect b = Placement{"", button, {112, 112}}.box();
        EXPECT_FALSE(b.contains(head)) << button.x;
        EXPECT_FALSE(b.contains(star)) << button.x;
    }
}

}  // namespace
