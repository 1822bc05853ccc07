// The tree scene: the room corner, the bare tree, five ornament families (garlands, toppers,
// baubles, presents, hanging sweets) placed on the tree's outline, their buttons, icons and panel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "resources/generator/decor_ui.h"
#include "resources/generator/decoration_art.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kCx = tree::kTree.x;

struct Shade {
    Rgba fill, deep;
};
// The order matters: garlands, baubles, presents, sweets and button faces all pick by index, and
// mixed sets cycle through the first six. Moving an entry recolours all of them.
constexpr Shade kColours[10] = {{pal::kRed, pal::kRedDeep},     {pal::kGold, pal::kGoldDeep}, {pal::kSky, pal::kSkyDeep},
                                {pal::kPink, pal::kPinkDeep},   {pal::kLilac, pal::kLilacDeep}, {pal::kMint, pal::kMintDeep},
                                {pal::kSilver, pal::kSilverDeep}, {pal::kGreen, pal::kGreenDeep}, {pal::kWhite, pal::kRed},
                                {pal::kCream, pal::kGoldDeep}};

// A point inside the foliage: `across` from -1 (left edge) to 1 (right edge) at height y.
Pt onTree(float across, float y) { return {kCx + across * tree::halfWidthAt(y), y}; }

// --- the room corner and the bare tree -------------------------------------------------------------------

void background(Catalog& out) {
    Image im = Image::placed(tree::kBackground);
    cairo_t* cr = im.cr;
    cairo_rectangle(cr, 0, 0, kCanvas.w, kCanvas.h);
    fillVertical(cr, kCanvas.h, hex(0x2f5f8f), 0, hex(0x7aa8d8));
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 9; ++col) {
            // Odd rows shift by 40, half the column step of 80, so the flakes sit like bricks. The
            // lowest row is at y 220, just above the floor.
            snowflake(cr, {float(20 + col * 80 + (row % 2) * 40), float(220 + row * 50)}, 8, pal::kWhite.withAlpha(0.25));
        }
    // Two snowy windows beside the tree.
    for (float x : {70.f, 570.f}) {
        const float y0 = 520, y1 = 760, half = 48;
        roundedRect(cr, x - half - 10, y0 - 10, 2 * half + 20, y1 - y0 + 20, 14);
        fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.5), 3);
        roundedRect(cr, x - half, y0, 2 * half, y1 - y0, 8);
        fillVertical(cr, y1, hex(0x1f2f66), y0, hex(0x5a70b8));
        // The clip keeps flakes and drift inside the pane. It needs the pane's path again, because
        // the fill above has used it up.
        cairo_save(cr);
        roundedRect(cr, x - half, y0, 2 * half, y1 - y0, 8);
        cairo_clip(cr);
        // Seeded with the window's x, 70 or 570, so the two windows do not share a seed and a
        // rerun starts from the same ones.
        Rng rng{static_cast<uint32_t>(x)};
        for (int i = 0; i < 14; ++i) {
            circle(cr, {float(rng.uniform(x - half, x + half)), float(rng.uniform(y0, y1))}, rng.uniform(1.5, 3.5));
            fillOnly(cr, pal::kWhite.withAlpha(0.9));
        }
        // Centred on the sill and wider than the pane, so the clip leaves only the upper half: a
        // drift that reaches both sides.
        ellipse(cr, {x, y0}, half + 10, 26);
        fillOnly(cr, pal::kWhite);
        cairo_restore(cr);
        cairo_rectangle(cr, x - 3, y0, 6, y1 - y0);
        cairo_rectangle(cr, x - half, (y0 + y1) / 2 - 3, 2 * half, 6);
        fillOnly(cr, pal::kWhite);
    }
    circle(cr, {588, 720}, 16);
    fillOnly(cr, pal::kCream);
    // The floor covers everything below y 200, as y grows upward here. The white strip from 190 to
    // 204 is painted after it and hides the seam with the wall.
    cairo_rectangle(cr, 0, 0, kCanvas.w, 200);
    fillVertical(cr, 200, pal::kWood, 0, pal::kWoodDeep);
    cairo_rectangle(cr, 0, 190, kCanvas.w, 14);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.4), 2);
    ellipse(cr, {kCx, 90}, 300, 70);
    fillOutline(cr, pal::kRed, pal::kRedDeep, 5);
    ellipse(cr, {kCx, 90}, 260, 54);
    strokeOnly(cr, pal::kWhite.withAlpha(0.8), 5);
    // The glow comes last and so tints what is already there, the rug and the inner parts of the
    // windows included.
    ellipse(cr, {kCx, 500}, 330, 420);
    fillRadial(cr, {kCx, 500}, 420, pal::kGold.withAlpha(0.35), pal::kGold.withAlpha(0));
    im.save(out, tree::kBackground.file);
}

// Lays down the outline only: up the right side in steps of 4, over the tip, down the left. A fill
// or stroke uses the path up, so callers lay it again for each one. A positive grow moves the
// sides and the tip outward.
void foliagePath(cairo_t* cr, float grow) {
    std::vector<Pt> pts;
    for (float y = tree::kFoliageBottomY; y <= tree::kTopY; y += 4) pts.push_back({kCx + tree::halfWidthAt(y) + grow, y});
    pts.push_back({kCx, tree::kTopY + grow});
    for (float y = tree::kTopY; y >= tree::kFoliageBottomY; y -= 4) pts.push_back({kCx - tree::halfWidthAt(y) - grow, y});
    polygon(cr, pts);
}

// Paints from back to front: shadow, trunk, foliage over the trunk's upper end, clipped branch
// marks, then outline and snow.
void bareTree(Catalog& out) {
    Image im = Image::placed(tree::kTreeImage);
    cairo_t* cr = im.cr;
    ellipse(cr, {kCx, tree::kTrunkBottomY}, tree::kFoliageHalfWidth * 0.9, 16);
    fillOnly(cr, pal::kShadow);
    roundedRect(cr, kCx - tree::kTrunkHalfWidth, tree::kTrunkBottomY, 2 * tree::kTrunkHalfWidth, 80, 8);
    fillOutline(cr, pal::kWood, pal::kWoodDeep, 5);
    foliagePath(cr, 0);
    fillVertical(cr, tree::kTopY, pal::kGreen, tree::kFoliageBottomY, pal::kGreenDeep);
    // Darker branch bands under each tier's overhang and snow on the tips.
    cairo_save(cr);
    foliagePath(cr, 0);
    cairo_clip(cr);
    const float tier = (tree::kTopY - tree::kFoliageBottomY) / 3;
    // Starts at 1 because the bands belong to the two joints between tiers; the lowest tier has no
    // tier beneath it to shade.
    for (int t = 1; t < 3; ++t) {
        const float y = tree::kFoliageBottomY + t * tier;
        // The width is read one unit below the joint, on the lower tier's side. The band reaches
        // from 38 below the joint to 10 above it.
        ellipse(cr, {kCx, y - 14}, tree::halfWidthAt(y - 1), 24);
        fillOnly(cr, pal::kGreenDeep.withAlpha(0.5));
    }
    Rng rng(31);
    for (int i = 0; i < 60; ++i) {
        // The height is drawn in its own statement, before the position across, which fixes the
        // order in which the random numbers are used. Adding or swapping a draw moves every later
        // mark.
        const float y = float(rng.uniform(tree::kFoliageBottomY, tree::kTopY));
        const Pt p = onTree(float(rng.uniform(-0.9, 0.9)), y);
        cairo_move_to(cr, p.x - 12, p.y + 6);
        cairo_line_to(cr, p.x, p.y - 6);
        cairo_line_to(cr, p.x + 12, p.y + 6);
        strokeOnly(cr, pal::kGreenDeep.mix(pal::kGreen, 0.3), 3);
    }
    cairo_restore(cr);
    // Stroked after the clip is lifted; inside it the outer half of the 6 wide line would be cut
    // away.
    foliagePath(cr, 0);
    strokeOnly(cr, pal::kGreenDeep.mix(pal::kLine, 0.4), 6);
    for (int t = 0; t < 3; ++t) {  // snow along each tier's lower edge
        const float y = tree::kFoliageBottomY + t * tier + 2;
        const float hw = tree::halfWidthAt(y);
        cairo_move_to(cr, kCx - hw + 6, y + 4);
        // Both control points lie 10 below y and the ends 4 above, so the snow sags to y - 6.5 in
        // the middle. The ends stay 6 inside the outline.
        cairo_curve_to(cr, kCx - hw * 0.4, y - 10, kCx + hw * 0.4, y - 10, kCx + hw - 6, y + 4);
        strokeOnly(cr, pal::kWhite.withAlpha(0.85), 8);
    }
    im.save(out, tree::kTreeImage.file);
}

// --- ornaments: one piece around a point, and where the pieces of a family hang ---------------------

void garlandPiece(cairo_t* cr, int k, Pt a, Pt b, double sag) {
    constexpr int kSteps = 24;
    // A point on the cord for t from 0 to 1: the straight line from a to b, lowered by half a sine
    // wave. The ends stay in place and the middle hangs by the full sag: from (0, 0) to (100, 0)
    // with sag 26 it is at (50, -26).
    const auto at = [&](double t) {
        return Pt{float(a.x + (b.x - a.x) * t), float(a.y + (b.y - a.y) * t - sag * std::sin(t * kPi))};
    };
    cairo_move_to(cr, a.x, a.y);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, at(double(i) / kSteps).x, at(double(i) / kSteps).y);
    // The cord is stroked twice, 4 wider in the deep colour and then in the fill, which leaves a
    // rim of 2 on each side. The first stroke consumes the path, hence the copy, which must be
    // destroyed afterwards.
    cairo_path_t* path = cairo_copy_path(cr);
    // Steps of 3 through ten colours do not repeat until k has grown by 10: kinds 1, 2, 3 and 4
    // take entries 3, 6, 9 and 2.
    const Shade s = kColours[(k * 3) % 10];
    const double width = k == 1 || k == 4 ? 16 : 6;
    strokeOnly(cr, s.deep, width + 4);
    cairo_append_path(cr, path);
    strokeOnly(cr, k == 5 ? pal::kWhite : s.fill, width);
    cairo_path_destroy(path);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Counts gaps of about 18 along the straight line, not along the sagging cord; a distance of
    // 180 gives 10 gaps and 11 marks, both ends included. The ends must be at least 18 apart,
    // because this count is the divisor below.
    const int beads = int(length / 18);
    for (int i = 0; i <= beads; ++i) {
        const Pt p = at(double(i) / beads);
        switch (k) {
        case 1:
        case 4: sparkle(cr, p, 6, pal::kWhite.withAlpha(0.9)); break;
        case 2: circle(cr, p, 7); fillOutline(cr, pal::kRed, pal::kRedDeep, 1.5); break;
        case 3:
            circle(cr, p, 6);
            fillOutline(cr, i % 3 ? pal::kCream : pal::kRed, pal::kLine.withAlpha(0.5), 1.5);
            break;
        case 5:
            if (i % 2) {
                circle(cr, p, 5);
                fillOnly(cr, pal::kRed);
            }
            break;
        case 6: {
            const Shade c = kColours[i % 6];
            // The bulb's centre is 8 below the cord and its half height is 8, so its top just
            // touches the cord.
            ellipse(cr, {p.x, p.y - 8}, 5, 8);
            fillOutline(cr, c.fill, c.deep, 1.5);
            break;
        }
        case 7:
            if (i % 3 == 0) bow(cr, p, 12, pal::kPink);
            break;
        default: break;
        }
    }
}

void garlands(cairo_t* cr, int k) {
    // One swag across each tier, from its left edge down to its right (a spiral round the tree).
    const float tier = (tree::kTopY - tree::kFoliageBottomY) / 3;
    for (int t = 0; t < 3; ++t) {
        const float base = tree::kFoliageBottomY + t * tier;
        // The left end comes lower with each tier up, from 0.7 to 0.46 of the tier, while the
        // right stays at 0.3. With the smaller sag, the swags get flatter towards the tip.
        const float yl = base + tier * (0.7f - 0.12f * t), yr = base + tier * 0.3f;
        garlandPiece(cr, k, onTree(-0.9f, yl), onTree(0.9f, yr), 26 - t * 6);
    }
}

void bauble(cairo_t* cr, int k, Pt c, double r, int index) {
    // Kind 7 is the mixed set, coloured by its place on the tree; the others have one colour for
    // all pieces. k counts from 1, as 0 would index before the table.
    const Shade s = k == 7 ? kColours[index % 6] : kColours[(k - 1) % 10];
    cairo_move_to(cr, c.x, c.y + r);
    cairo_line_to(cr, c.x, c.y + r + 10);
    strokeOnly(cr, pal::kGoldDeep, 2);
    // The cap straddles the top of the ball and is drawn first, so that the ball covers its lower
    // half.
    roundedBox(cr, {c.x, float(c.y + r)}, {float(r * 0.6), float(r * 0.35)}, 2);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 1.5);
    switch (k) {
    case 8: heart(cr, c, r * 2.2); break;
    case 9: star(cr, c, r * 1.25, r * 0.6, 5); break;
    default: circle(cr, c, r); break;
    }
    // The switch above only lays a path. It is copied because the fill consumes it and the rim
    // needs the same shape, be it ball, heart or star.
    cairo_path_t* shape = cairo_copy_path(cr);
    if (k == 4) fillStripes(cr, s.fill, pal::kWhite, r * 0.35, 30);
    else fillRadial(cr, {float(c.x - r * 0.3), float(c.y + r * 0.3)}, r * 1.4, s.fill.mix(pal::kWhite, 0.45), s.fill);
    cairo_append_path(cr, shape);
    strokeOnly(cr, s.deep, 2.5);
    cairo_path_destroy(shape);
    if (k == 5) sparkle(cr, c, r * 0.6, pal::kWhite);
    if (k == 6)
        for (int i = 0; i < 5; ++i) {
            // 1.26 radians is close to a fifth of a full turn, so the five dots are evenly spaced
            // round the middle.
            circle(cr, {float(c.x + r * 0.55 * std::cos(i * 1.26)), float(c.y + r * 0.55 * std::sin(i * 1.26))}, r * 0.14);
            fillOnly(cr, pal::kWhite);
        }
    ellipse(cr, {float(c.x - r * 0.35), float(c.y + r * 0.35)}, r * 0.22, r * 0.14);
    fillOnly(cr, pal::kWhite.withAlpha(0.8));
}

// Where the baubles hang (across, height), upper and middle tiers.
constexpr Pt kBaubleSpots[10] = {{0.0f, 700},  {-0.5f, 625}, {0.45f, 612}, {-0.1f, 560}, {0.3f, 540},
                                 {-0.15f, 500}, {0.55f, 450}, {-0.45f, 425}, {0.15f, 400}, {-0.75f, 410}};
// Where the sweets hang: lower and middle tiers, between the baubles.
constexpr Pt kSweetSpots[8] = {{-0.7f, 230}, {-0.2f, 260}, {0.35f, 230}, {0.75f, 290},
                               {-0.45f, 330}, {0.3f, 330}, {-0.75f, 480}, {0.72f, 520}};

void baubles(cairo_t* cr, int k) {
    // The first spot is the highest, at y 700 near the tip, and gets the smaller ball. The count
    // must match kBaubleSpots.
    for (int i = 0; i < 10; ++i) bauble(cr, k, onTree(kBaubleSpots[i].x, kBaubleSpots[i].y), i == 0 ? 16 : 19, i);
}

void gingerbread(cairo_t* cr, Pt c, double r) {
    circle(cr, {c.x, float(c.y + r * 0.55)}, r * 0.42);
    fillOutline(cr, pal::kWood, pal::kWoodDeep, 2);
    // The body reaches up to 0.25 r above the centre and the head down to 0.13 r, so they overlap
    // and no gap shows at the neck.
    roundedBox(cr, {c.x, float(c.y - r * 0.3)}, {float(r * 0.9), float(r * 1.1)}, r * 0.35);
    fillOutline(cr, pal::kWood, pal::kWoodDeep, 2);
    // s mirrors the arm and the eye to the left and right side.
    for (int s = -1; s <= 1; s += 2) {
        outlinedLine(cr, {float(c.x + s * r * 0.4), float(c.y - r * 0.05)}, {float(c.x + s * r * 0.9), float(c.y + r * 0.2)},
                     r * 0.3, pal::kWood, pal::kWoodDeep, 1.5);
        circle(cr, {float(c.x + s * r * 0.15), float(c.y + r * 0.6)}, r * 0.07);
        fillOnly(cr, pal::kLine);
    }
    for (int i = 0; i < 2; ++i) {
        circle(cr, {c.x, float(c.y - r * (0.15 + i * 0.3))}, r * 0.09);
        fillOnly(cr, pal::kWhite);
    }
}

void sweet(cairo_t* cr, int k, Pt c, double r, int index) {
    cairo_move_to(cr, c.x, c.y + r);
    cairo_line_to(cr, c.x, c.y + r + 8);
    strokeOnly(cr, pal::kGoldDeep, 2);
    // The index varies only two kinds: it alternates the cane's tilt and cycles the lollipop's
    // colour. The thread above is common to all kinds.
    switch (k) {
    case 1: candyCane(cr, {c.x, float(c.y - r)}, r * 2.2, index % 2 ? 10 : -10); break;
    case 2: gingerbread(cr, c, r); break;
    case 3: lollipop(cr, {c.x, float(c.y + r * 0.5)}, r * 0.7, kColours[index % 6].fill, pal::kWhite); break;
    case 4: bow(cr, c, r * 1.1, pal::kRed); break;
    case 5: outlinedSnowflake(cr, c, r, pal::kWhite, pal::kSkyDeep); break;
    default: break;
    }
}

void sweets(cairo_t* cr, int k) {
    for (int i = 0; i < 8; ++i) sweet(cr, k, onTree(kSweetSpots[i].x, kSweetSpots[i].y), 20, i);
}

// c is the centre of the ornament, not the tree's tip. The stem runs from 0.4 r to 1.1 r below it,
// and the ornament is painted later, over the stem's upper end.
void topper(cairo_t* cr, int k, Pt c, double r) {
    ellipse(cr, c, r * 1.3, r * 1.3);
    fillRadial(cr, c, r * 1.3, pal::kGold.withAlpha(0.45), pal::kGold.withAlpha(0));
    // A gold stem that slips over the tip.
    roundedBox(cr, {c.x, float(c.y - r * 0.75)}, {float(r * 0.3), float(r * 0.7)}, r * 0.1);
    // The outline scales with the radius, 2.3 at 46, but is never thinner than 1.5, which small
    // icons would otherwise go below.
    fillOutline(cr, pal::kGold, pal::kGoldDeep, std::fmax(1.5, r * 0.05));
    switch (k) {
    case 1: star(cr, c, r, r * 0.45, 5); fillOutline(cr, pal::kGold, pal::kGoldDeep, 4); break;
    case 2: outlinedSnowflake(cr, c, r, pal::kWhite, pal::kSkyDeep); break;
    case 3: bow(cr, c, r * 1.1, pal::kRed); break;
    case 4: heart(cr, c, r * 1.9); fillOutline(cr, pal::kPink, pal::kPinkDeep, 4); break;
    case 5:
        star(cr, c, r, r * 0.5, 8);
        fillOutline(cr, pal::kSilver, pal::kSilverDeep, 4);
        peppermint(cr, c, r * 0.4);
        break;
    default: break;
    }
    sparkle(cr, {float(c.x + r * 0.8), float(c.y + r * 0.7)}, r * 0.25, pal::kWhite);
}
// Written as plain canvas coordinates, not derived from kCx or tree::kTopY, so it has to be moved
// by hand if the tree moves.
constexpr Pt kTopper = {305, 822};
constexpr float kTopperRadius = 46;

void present(cairo_t* cr, int k, Pt c, Size s, int index) {
    // The ribbon's colour lies five entries beyond the box's in a table of ten, so the two never
    // share an entry. Kind 1, box 0 takes entry 2 with ribbon 7.
    const Shade box = kColours[(k * 2 + index) % 10], band = kColours[(k * 2 + index + 5) % 10];
    roundedBox(cr, {c.x, c.y - 4}, {s.w, s.h}, 4);
    fillOnly(cr, pal::kShadow);
    roundedBox(cr, c, s, 4);
    // The wrapping changes from box to box: of four in a heap, the first and the last share a
    // pattern.
    switch ((k + index) % 3) {
    case 0: fillStripes(cr, box.fill, box.fill.mix(pal::kWhite, 0.5), 9, 45); break;
    case 1: fillOnly(cr, box.fill); break;
    default: fillVertical(cr, c.y + s.h / 2, box.fill, c.y - s.h / 2, box.deep.mix(box.fill, 0.5)); break;
    }
    roundedBox(cr, c, s, 4);
    strokeOnly(cr, box.deep, 3);
    cairo_rectangle(cr, c.x - 6, c.y - s.h / 2, 12, s.h);
    cairo_rectangle(cr, c.x - s.w / 2, c.y - 6, s.w, 12);
    fillOutline(cr, band.fill, band.deep, 1.5);
    // The bow is 0.3 of the width but at most 24: a box 70 wide gets 21, one 124 wide gets 24
    // instead of 37.
    bow(cr, {c.x, c.y + s.h / 2 + 4}, std::fmin(s.w * 0.3f, 24), band.fill);
}

void presents(cairo_t* cr, int k) {
    // Listed from back to front. The small last box stands lowest and covers the gap between the
    // first two.
    const struct {
        Pt c;
        Size s;
    } boxes[4] = {{{170, 62}, {118, 82}}, {{300, 78}, {104, 112}}, {{432, 56}, {124, 76}}, {{245, 34}, {70, 52}}};
    for (int i = 0; i < 4; ++i) present(cr, k, boxes[i].c, boxes[i].s, i);
}

// Draws a whole family in canvas coordinates. The family numbers must agree with ornamentIcon()
// and with the tables indexed by family; an unknown number draws nothing.
void ornament(cairo_t* cr, int family, int k) {
    switch (family) {
    case 1: garlands(cr, k); break;
    case 2: topper(cr, k, kTopper, kTopperRadius); break;
    case 3: baubles(cr, k); break;
    case 4: presents(cr, k); break;
    case 5: sweets(cr, k); break;
    default: break;
    }
}

// One piece of the family around (0, 0) within radius r: what the item button and the category show.
void ornamentIcon(cairo_t* cr, int family, int k, double r) {
    // Pieces are shifted off the centre to balance what hangs or sticks out: the garland's ends
    // are at 0.3 r and its middle at -0.25 r. The fixed last index picks one colour for mixed
    // kinds, such as entry 2 for bauble kind 7.
    switch (family) {
    case 1: garlandPiece(cr, k, {float(-r * 0.8), float(r * 0.3)}, {float(r * 0.8), float(r * 0.3)}, r * 0.55); break;
    case 2: topper(cr, k, {0, 0}, r * 0.8); break;
    case 3: bauble(cr, k, {0, float(-r * 0.15)}, r * 0.6, 2); break;
    case 4: present(cr, k, {0, float(-r * 0.2)}, {float(r * 1.4), float(r * 1.1)}, 0); break;
    case 5: sweet(cr, k, {0, float(-r * 0.1)}, r * 0.65, 1); break;
    default: break;
    }
}

void buttons(Catalog& out) {
    const decor::Tools& tools = decor::kTreeTools;
    // Families count from 1, so entry 0 is an empty filler. A sixth family would need an entry
    // here and a case in both family switches.
    const Shade faces[6] = {{}, kColours[1], kColours[0], kColours[2], kColours[3], kColours[5]};
    for (int family = 1; family <= tree::kFamilies; ++family) {
        // The category button shows kind 1 of its family as the example.
        categoryButton(out, numbered(tools.format, family), tools.button, faces[family].fill, faces[family].deep,
                       [&](cairo_t* cr, double r) { ornamentIcon(cr, family, 1, r); });
        for (int k = 1; k <= tree::kItems[family]; ++k) {
            Image tile = itemTile(decor::kTree.button, pal::kMintPale, pal::kGreenDeep);
            // The radius is 0.4 of the shorter side, so a piece that keeps within it leaves a
            // tenth of that side free at each edge.
            ornamentIcon(tile.cr, family, k, std::min(decor::kTree.button.w, decor::kTree.button.h) * 0.4);
            tile.save(out, numbered(tree::kLevel.itemButtonFormat, family, k));
        }
    }
    itemPanel(out, decor::kTree, pal::kGreen, pal::kGreenDeep);
}
}  // namespace

void drawTreeArt(Catalog& out) {
    background(out);
    bareTree(out);
    // Each item becomes an image of its own. The placement ignores the item number, so all kinds
    // of a family share one frame and can replace each other on the tree.
    for (int family = 1; family <= tree::kFamilies; ++family)
        drawItems(out, tree::kLevel.wornFormat, family, tree::kLevel.firstImage, tree::kItems[family],
                  [&](const char* file, int) { return tree::worn(family, file); },
                  [&](cairo_t* cr, int k) { ornament(cr, family, k); });
    buttons(out);
}

}  // namespace sp::art
