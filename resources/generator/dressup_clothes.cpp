// The dress-up girl's body and what she wears below the neck: dresses, shoes and bags, all in
// canvas coordinates on the figure geo::dressup::kFigure.
#include <cmath>
#include <vector>

#include "resources/generator/dressup_outfits.h"
#include "resources/generator/girl.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;

namespace {
// The figure's measurements are shared by the body and everything worn on it, so a change there
// moves them together. The literal heights in the paths below do not follow and need checking by
// hand.
const Figure& g = dressup::kFigure;
constexpr float kShoulderY = 858;      // top of the shoulders, under the neck line
constexpr float kNecklineY = 868;      // where a dress's straps start

// The fill colours the surface; the deep tone is used for outlines and for shading such as skirt
// folds and soles.
struct Shade {
    Rgba fill, deep;
};
// A shoe or a bag: its colours and its style.
template <typename Style>
struct Piece {
    Shade colour;
    Rgba accent;
    Style style;
};

// A side of -1 is the smaller x and 1 the larger, here and in the loops below. The point lies 8
// units inside the shoulder's edge, so the torso, drawn after the arms, covers the joint.
Pt shoulderOf(int side) { return {g.x + side * (g.shoulderHalf - 8), kShoulderY}; }
Pt handOf(int side) { return side < 0 ? dressup::kHandLeft : dressup::kHandRight; }
// The elbow is the midpoint of shoulder and hand, pushed 6 units outwards so the arm bends away
// from the body. With a shoulder at x 340 and a hand at 380 on side 1 it is at 366.
Pt elbowOf(int side) {
    const Pt s = shoulderOf(side), h = handOf(side);
    return {(s.x + h.x) / 2 + side * 6, (s.y + h.y) / 2};
}

// A little mitten of a hand hanging from the arm, its thumb turned towards her.
void drawHand(cairo_t* cr, Pt c, int side) {
    const double r = dressup::kHandRadius;
    // The thumb comes first so that the palm covers its base. Subtracting side times the offset
    // puts it on the side nearer the body for either hand.
    circle(cr, {float(c.x - side * r * 0.55), float(c.y + r * 0.25)}, r * 0.42);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
    ellipse(cr, {c.x, float(c.y - r * 0.1)}, r * 0.82, r * 1.05);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
}

// --- the body ---------------------------------------------------------------------------------------

void torsoPath(cairo_t* cr) {
    // The points run down the left side and up the right as mirror images about g.x. The curve
    // passes through each of them, so a point can be moved without working out control points, but
    // its mirror image must move too.
    const float x = g.x;
    smoothClosed(cr, {{x - g.shoulderHalf, kShoulderY - 4}, {x - 34, 820}, {x - g.waistHalf, g.waistY}, {x - 34, 600},
                      {x, 586}, {x + 34, 600}, {x + g.waistHalf, g.waistY}, {x + 34, 820}, {x + g.shoulderHalf, kShoulderY - 4},
                      {x, kShoulderY + 4}});
}
}  // namespace

// The parts are painted from back to front: shadow, legs, arms, neck, torso, underwear, head. Each
// later part hides the open or rounded end of an earlier one, so changing the order would expose
// the joints.
void drawDressupBody(cairo_t* cr) {
    const float x = g.x;
    ellipse(cr, {x, g.feetY - 2}, 64, 11);
    fillOnly(cr, pal::kShadow);
    for (int s = -1; s <= 1; s += 2) {
        const float lx = x + s * g.legGap;
        // The height is chosen so that the top is at y 628 whatever feetY is: feetY + 8 + 620 -
        // feetY. That is above the torso's lower edge, which then covers the tops of the legs.
        roundedRect(cr, lx - g.legWidth / 2, g.feetY + 8, g.legWidth, 620 - g.feetY, g.legWidth / 2);
        fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
        ellipse(cr, {lx + s * 6, g.feetY + 8}, 15, 8);
        fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
    }
    for (int s = -1; s <= 1; s += 2) {
        const std::vector<Pt> arm = {shoulderOf(s), elbowOf(s), handOf(s)};
        // The arm is an open curve, so its outline is made by stroking it twice, wide in the line
        // colour and then narrower in skin. The path is rebuilt because the first stroke consumes
        // it. An arm 16 wide with a line of 3 is stroked at 22, then 16.
        smoothOpen(cr, arm);
        strokeOnly(cr, pal::kSkinLine, g.armWidth + 2 * g.line);
        smoothOpen(cr, arm);
        strokeOnly(cr, pal::kSkin, g.armWidth);
        drawHand(cr, handOf(s), s);
    }
    // The neck is scaled like the face so that it keeps fitting the head. It spans y 848 to 898;
    // the torso painted next covers its lower end.
    const float neckHalf = face::kNeckHalfWidth * dressup::kFace.scale;
    roundedRect(cr, x - neckHalf, kShoulderY - 10, 2 * neckHalf, 50, neckHalf * 0.6);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
    torsoPath(cr);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
    // A white vest and shorts under every dress.
    smoothClosed(cr, {{x - 30, 836}, {x, 816}, {x + 30, 836}, {x + g.waistHalf + 2, g.waistY}, {x + 35, 598},
                      {x + 30, 574}, {x, 586}, {x - 30, 574}, {x - 35, 598}, {x - g.waistHalf - 2, g.waistY}});
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.5), g.line * 0.8);
    // Her bare head: brows, lips and lashes are makeup layers; the eye layers show through openings.
    withFaceMap(cr, dressup::kFace, [&] { drawBareHeadWithOpenEyes(cr); });
}

// --- dresses -----------------------------------------------------------------------------------------

namespace {
// kPlain and kStripes have no separate motifs: stripes are part of the dress's fill in drawDress,
// and the others are scattered over it by dressPattern.
enum Pattern { kPlain, kStripes, kDots, kStars, kSnowflakes, kHearts, kSparkles };
// kStraps adds nothing in dressSleeves, because the top corners of dressPath already form the
// shoulders of the dress.
enum Sleeves { kStraps, kPuff, kLong };
enum Hem { kHemPlain, kFur, kScallops, kZigzag, kLace };

// One row of the dress table. The rows are filled by position, so the order of the fields here
// must match them.
struct Dress {
    Shade colour;
    Rgba accent;
    Pattern pattern;
    float waistY;           // a high waist: the skirt bells out from under the chest
    // The height of the skirt's two lower corners and their distance from the figure's centre
    // line. dressPath and hemPoint both build the hem from this pair.
    float hemY, hemHalf;
    Sleeves sleeves;
    Hem hem;
    bool belt;
};
// The item number is the index, 0 to 10. Item 0 is a real dress too, unlike item 0 of the bags.
constexpr Dress kDresses[11] = {
    {{pal::kPinkPale, pal::kPink}, pal::kWhite, kPlain, 700, 520, 66, kStraps, kHemPlain, false},
    {{pal::kRed, pal::kRedDeep}, pal::kWhite, kPlain, 760, 472, 98, kPuff, kFur, true},
    {{pal::kPink, pal::kPinkDeep}, pal::kWhite, kStripes, 770, 480, 92, kPuff, kScallops, false},
    {{pal::kMint, pal::kMintDeep}, pal::kWhite, kDots, 750, 490, 88, kStraps, kLace, true},
    {{pal::kLilac, pal::kLilacDeep}, pal::kGold, kStars, 775, 462, 108, kPuff, kHemPlain, true},
    {{pal::kGold, pal::kGoldDeep}, pal::kWhite, kSparkles, 745, 488, 86, kStraps, kZigzag, false},
    {{pal::kSky, pal::kSkyDeep}, pal::kWhite, kSnowflakes, 760, 470, 98, kLong, kFur, false},
    {{pal::kGreen, pal::kGreenDeep}, pal::kRed, kPlain, 755, 492, 94, kPuff, kZigzag, true},
    {{pal::kWhite, pal::kRed}, pal::kRed, kStripes, 765, 476, 96, kStraps, kScallops, true},
    {{pal::kWood, pal::kWoodDeep}, pal::kWhite, kHearts, 740, 490, 86, kLong, kZigzag, false},
    {{hex(0xb8407a), hex(0x7a2050)}, pal::kPinkPale, kHearts, 770, 464, 102, kPuff, kLace, true},
};

// The hem runs along a gentle curve from the left corner to the right one.
Pt hemPoint(const Dress& d, double t) {
    // This is the cubic Bezier that dressPath uses for the hem, run from left to right for t from
    // 0 to 1. The control points must stay equal in both places, or the trim drifts off the
    // skirt's edge. At t = 0.5 the point is at g.x, 7.5 units below hemY.
    const float x = g.x;
    const Pt p0 = {x - d.hemHalf, d.hemY}, p1 = {x - d.hemHalf * 0.5f, d.hemY - 10}, p2 = {x + d.hemHalf * 0.5f, d.hemY - 10},
             p3 = {x + d.hemHalf, d.hemY};
    const double u = 1 - t;
    return {float(u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x),
            float(u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y)};
}

// The outline starts at the left shoulder, follows the neckline to the right one, goes down that
// side, along the hem and back up. drawDress and dressPattern build it anew for the fill, the clip
// and the outline, since painting or clipping uses it up.
void dressPath(cairo_t* cr, const Dress& d) {
    const float x = g.x, top = kNecklineY, w = d.waistY, waistHalf = 31;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - 36, top);
    // The neckline dips to 22 units below the shoulder points, so its lowest point is at y 846.
    cairo_curve_to(cr, x - 24, top - 4, x - 12, top - 20, x, top - 22);
    cairo_curve_to(cr, x + 12, top - 20, x + 24, top - 4, x + 36, top);
    cairo_curve_to(cr, x + 40, top - 30, x + 34, w + 40, x + waistHalf, w);
    // The skirt bells out low, so it stays clear of her hands.
    cairo_curve_to(cr, x + 36, w - 120, x + d.hemHalf - 2, d.hemY + 50, x + d.hemHalf, d.hemY);
    // The hem, from right to left here. Its control points, half of hemHalf out and 10 units down,
    // are repeated in hemPoint.
    cairo_curve_to(cr, x + d.hemHalf * 0.5, d.hemY - 10, x - d.hemHalf * 0.5, d.hemY - 10, x - d.hemHalf, d.hemY);
    cairo_curve_to(cr, x - d.hemHalf + 2, d.hemY + 50, x - 36, w - 120, x - waistHalf, w);
    cairo_curve_to(cr, x - 34, w + 40, x - 40, top - 30, x - 36, top);
    cairo_close_path(cr);
}

void dressPattern(cairo_t* cr, const Dress& d) {
    if (d.pattern == kPlain || d.pattern == kStripes) return;
    // The clip cuts the motifs off at the dress's edge. It has to be lifted by the restore, or the
    // hem, the belt and all later drawing would be cut as well.
    cairo_save(cr);
    dressPath(cr, d);
    cairo_clip(cr);
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 9; ++col) {
            // Nine columns 25 apart cover 100 units to either side of the centre, with odd rows
            // shifted by half a step. Sixteen rows 26 apart reach 398 above the hem, so a hem at
            // 472 gets motifs up to y 870, past the neckline.
            const Pt p = {float(g.x - 100 + col * 25 + (row % 2) * 12.5f), float(d.hemY + 8 + row * 26)};
            switch (d.pattern) {
            case kDots: circle(cr, p, 4.5); fillOnly(cr, d.accent); break;
            case kStars: star(cr, p, 6, 2.6, 5); fillOnly(cr, d.accent); break;
            case kSnowflakes: snowflake(cr, p, 6, d.accent); break;
            case kHearts: heart(cr, p, 9); fillOnly(cr, d.accent.withAlpha(0.9)); break;
            case kSparkles: sparkle(cr, p, 5, d.accent.withAlpha(0.9)); break;
            default: break;
            }
        }
    cairo_restore(cr);
}

void dressHem(cairo_t* cr, const Dress& d) {
    constexpr int kSteps = 12;
    switch (d.hem) {
    case kFur:
        // The fur is a line of 12 short segments along the hem, stroked 19 wide in a faint line
        // colour and again 15 wide in white. That leaves a soft rim of 2 units on either side.
        cairo_move_to(cr, hemPoint(d, 0).x, hemPoint(d, 0).y);
        for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, hemPoint(d, double(i) / kSteps).x, hemPoint(d, double(i) / kSteps).y);
        strokeOnly(cr, pal::kLine.withAlpha(0.35), 19);
        cairo_move_to(cr, hemPoint(d, 0).x, hemPoint(d, 0).y);
        for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, hemPoint(d, double(i) / kSteps).x, hemPoint(d, double(i) / kSteps).y);
        strokeOnly(cr, pal::kWhite, 15);
        break;
    case kScallops:
        for (int i = 0; i < kSteps; ++i) {
            // The half step centres each scallop in its twelfth of the hem. With hemHalf 96 the
            // radius is 9.5 and neighbouring centres are at most about 18 apart, so the scallops
            // join without gaps.
            const Pt p = hemPoint(d, (i + 0.5) / kSteps);
            circle(cr, {p.x, p.y + 1}, d.hemHalf / kSteps + 1.5f);
            fillOutline(cr, d.accent, d.colour.deep, 1.5);
        }
        break;
    case kZigzag:
        for (int i = 0; i < kSteps; ++i) {
            const Pt a = hemPoint(d, double(i) / kSteps), b = hemPoint(d, (i + 1.0) / kSteps);
            // Each triangle stands on its piece of the hem with the point 13 units up the skirt.
            // Neighbours share a corner, which makes the zigzag continuous.
            polygon(cr, {a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 + 13}});
            fillOutline(cr, d.accent, d.colour.deep, 1.5);
        }
        break;
    case kLace:
        // Both ends are included, so there are 25 dots, one on each corner of the skirt.
        for (int i = 0; i <= kSteps * 2; ++i) {
            const Pt p = hemPoint(d, double(i) / (kSteps * 2));
            circle(cr, {p.x, p.y - 1}, 3.2);
            fillOutline(cr, d.accent, d.colour.deep.withAlpha(0.6), 1);
        }
        break;
    case kHemPlain: break;
    }
}

void dressSleeves(cairo_t* cr, const Dress& d) {
    for (int s = -1; s <= 1; s += 2) {
        const Pt sh = shoulderOf(s), el = elbowOf(s), hand = handOf(s);
        if (d.sleeves == kPuff) {
            // The puff is centred 3 units outside the shoulder point and 10 below it. The dress
            // painted afterwards hides its inner part.
            ellipse(cr, {sh.x + s * 3, sh.y - 10}, 14, 15);
            fillOutline(cr, d.colour.fill, d.colour.deep, g.line);
        } else if (d.sleeves == kLong) {
            // The sleeve ends 80 percent of the way from elbow to hand, which leaves the hand
            // free. It is 6 units wider than the arm, outline included, so it covers the skin and
            // the arm's own edge.
            const Pt cuff = {el.x + (hand.x - el.x) * 0.8f, el.y + (hand.y - el.y) * 0.8f};
            smoothOpen(cr, {sh, el, cuff});
            strokeOnly(cr, d.colour.deep, g.armWidth + 6 + 2 * g.line);
            smoothOpen(cr, {sh, el, cuff});
            strokeOnly(cr, d.colour.fill, g.armWidth + 6);
            ellipse(cr, cuff, 11, 6);
            fillOutline(cr, d.accent, d.colour.deep, 1.5);
        }
    }
}
}  // namespace

// The sleeves come first so that the dress covers their upper ends; the outline follows fill,
// pattern and folds and tidies their edges; hem trim and belt lie on top. The item must be from 0
// to 10, since the table is indexed without a check.
void drawDress(cairo_t* cr, int item) {
    const Dress& d = kDresses[item];
    dressSleeves(cr, d);
    dressPath(cr, d);
    // Stripes are upright at angle 0, so 90 degrees lays them across the dress. The accent is
    // mixed with the fill to soften the contrast. Other dresses get a gradient that is darker at
    // the hem.
    if (d.pattern == kStripes) fillStripes(cr, d.colour.fill, d.accent.mix(d.colour.fill, 0.25), 9, 90);
    else fillVertical(cr, d.hemY, d.colour.fill.mix(d.colour.deep, 0.25), kNecklineY, d.colour.fill);
    dressPattern(cr, d);
    // Soft folds down the skirt.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, g.x + s * 14, d.waistY - 20);
        cairo_curve_to(cr, g.x + s * 22, d.waistY - 120, g.x + s * d.hemHalf * 0.4f, d.hemY + 40, g.x + s * d.hemHalf * 0.45f,
                       d.hemY + 6);
    }
    strokeOnly(cr, d.colour.deep.withAlpha(0.35), 3);
    dressPath(cr, d);
    strokeOnly(cr, d.colour.deep, g.line);
    dressHem(cr, d);
    if (d.belt) {
        // The belt is 66 wide and the waist 62, so it overlaps the outline by 2 units on each
        // side. The two triangles and the knot make a bow at its centre.
        roundedBox(cr, {g.x, d.waistY}, {66, 11}, 4);
        fillOutline(cr, d.accent, d.colour.deep, 1.5);
        for (int s = -1; s <= 1; s += 2) {
            polygon(cr, {{g.x, d.waistY}, {g.x + s * 15.f, d.waistY + 10}, {g.x + s * 15.f, d.waistY - 10}});
            fillOutline(cr, d.accent, d.colour.deep, 1.5);
        }
        circle(cr, {g.x, d.waistY}, 4);
        fillOutline(cr, d.accent, d.colour.deep, 1.5);
    }
}

// --- shoes ---------------------------------------------------------------------------------------------

namespace {
// The style chooses the extra details in drawShoes. Three of the styles also get a shaft, one a
// longer toe and one a striped fill; kFlat has only the basic shape.
enum ShoeStyle { kFlat, kMaryJane, kBoot, kSneaker, kBowFlat, kSnowBoot, kElf, kGlitter, kCandy, kPompom, kStarBoot };
using Shoe = Piece<ShoeStyle>;
// Indexed by item from 0 to 10, and item 0 is a plain pair of flats.
constexpr Shoe kShoes[11] = {
    {{pal::kCream, pal::kSkinLine}, pal::kPink, kFlat},
    {{pal::kRed, pal::kRedDeep}, pal::kGold, kMaryJane},
    {{pal::kWood, pal::kWoodDeep}, pal::kCream, kBoot},
    {{pal::kSky, pal::kSkyDeep}, pal::kWhite, kSneaker},
    {{pal::kPink, pal::kPinkDeep}, pal::kWhite, kBowFlat},
    {{pal::kWhite, pal::kSilverDeep}, pal::kSky, kSnowBoot},
    {{pal::kGreen, pal::kGreenDeep}, pal::kGold, kElf},
    {{pal::kGold, pal::kGoldDeep}, pal::kWhite, kGlitter},
    {{pal::kWhite, pal::kRed}, pal::kRed, kCandy},
    {{pal::kLilac, pal::kLilacDeep}, pal::kWhite, kPompom},
    {{pal::kMint, pal::kMintDeep}, pal::kGold, kStarBoot},
};
}  // namespace

void drawShoes(cairo_t* cr, int item) {
    const Shoe& sh = kShoes[item];
    for (int s = -1; s <= 1; s += 2) {
        // Each foot is centred on its leg, at the same legGap that drawDressupBody uses, so shoe
        // and leg stay together if the figure changes.
        const float fx = g.x + s * g.legGap, y = g.feetY;
        const bool boot = sh.style == kBoot || sh.style == kSnowBoot || sh.style == kStarBoot;
        // The shaft is painted before the foot, which then covers its lower end. It starts at y +
        // 8 and ends at y + 58, or at y + 44 for the star boot.
        if (boot) {
            roundedRect(cr, fx - 13, y + 8, 26, sh.style == kStarBoot ? 36 : 50, 5);
            fillOutline(cr, sh.colour.fill, sh.colour.deep, g.line);
        }
        const float toe = sh.style == kElf ? 30 : 24;
        const auto shoePath = [&] {
            // Multiplying by s mirrors the shape, so the toes point outwards on both feet and the
            // heel stays 11 units on the inner side.
            smoothClosed(cr, {{fx - s * 11.f, y - 2}, {fx + s * toe, y - 2}, {fx + s * (toe - 1), y + 9},
                              {fx + s * 6.f, y + 18}, {fx - s * 11.f, y + 16}});
        };
        shoePath();
        if (sh.style == kCandy) fillStripes(cr, sh.colour.fill, sh.accent, 4, 60);
        else fillOnly(cr, sh.colour.fill);
        shoePath();
        strokeOnly(cr, sh.colour.deep, g.line);
        // roundedRect needs the left edge, which is the heel on the right foot and the toe on the
        // left one. With toe 24 the sole is 36 wide on both, from 12 behind the centre to 24 in
        // front.
        roundedRect(cr, s > 0 ? fx - 12 : fx - toe, y - 4, 12 + toe, 4, 2);
        fillOnly(cr, sh.colour.deep);
        switch (sh.style) {
        case kMaryJane:
            cairo_move_to(cr, fx - 9, y + 14);
            cairo_line_to(cr, fx + 9, y + 14);
            strokeOnly(cr, sh.colour.deep, 3);
            circle(cr, {fx + s * 8.f, y + 14}, 2.5);
            fillOnly(cr, sh.accent);
            break;
        case kSneaker:
            // Each lace starts 5 units further towards the toe and 2 lower than the one before,
            // following the slope of the shoe.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, fx + s * (2.f + i * 5), y + 13 - i * 2);
                cairo_line_to(cr, fx + s * (6.f + i * 5), y + 7 - i * 2);
            }
            strokeOnly(cr, sh.accent, 2);
            break;
        case kBowFlat:
        case kPompom:
            circle(cr, {fx + s * 10.f, y + 12}, sh.style == kPompom ? 7 : 5);
            fillOutline(cr, sh.accent, sh.colour.deep, 1.5);
            break;
        case kSnowBoot:
            roundedRect(cr, fx - 15, y + 48, 30, 10, 5);
            fillOutline(cr, sh.accent, sh.colour.deep, 1.5);
            break;
        case kElf:
            circle(cr, {fx + s * (toe + 2), y + 12}, 4);
            fillOutline(cr, sh.accent, sh.colour.deep, 1.5);
            break;
        case kGlitter:
            // The sparkles are at -4, 4 and 12 units towards the toe, the middle one 5 higher than
            // the others.
            for (int i = 0; i < 3; ++i) sparkle(cr, {fx + s * (i * 8.f - 4), y + 6 + (i % 2) * 5}, 3.5, sh.accent);
            break;
        case kStarBoot:
            star(cr, {fx, y + 28}, 7, 3, 5);
            fillOnly(cr, sh.accent);
            break;
        case kBoot:
            roundedRect(cr, fx - 14, y + 50, 28, 8, 3);
            fillOutline(cr, sh.accent, sh.colour.deep, 1.5);
            break;
        default: break;
        }
    }
}

// --- bags -------------------------------------------------------------------------------------------------

namespace {
// The shape is used twice in drawBag, once for the outline of the body and once for the details,
// so a new one needs a case in both switches.
enum BagShape { kNone, kTote, kPurse, kHeartBag, kStarBag, kGiftBag, kSweetBag, kTeddy, kCupcake, kBasket, kSack };
using Bag = Piece<BagShape>;
// Indexed by item from 0 to 10. Item 0 is the empty entry, for which drawBag returns before it
// draws anything.
constexpr Bag kBags[11] = {
    {{}, {}, kNone},
    {{pal::kPink, pal::kPinkDeep}, pal::kWhite, kTote},
    {{pal::kRed, pal::kRedDeep}, pal::kGold, kPurse},
    {{pal::kPinkPale, pal::kPinkDeep}, pal::kRed, kHeartBag},
    {{pal::kGold, pal::kGoldDeep}, pal::kWhite, kStarBag},
    {{pal::kGreen, pal::kGreenDeep}, pal::kRed, kGiftBag},
    {{pal::kMint, pal::kMintDeep}, pal::kPink, kSweetBag},
    {{pal::kWood, pal::kWoodDeep}, pal::kCream, kTeddy},
    {{pal::kLilac, pal::kLilacDeep}, pal::kPink, kCupcake},
    {{pal::kWood.mix(pal::kGold, 0.4), pal::kWoodDeep}, pal::kRed, kBasket},
    {{pal::kRed, pal::kRedDeep}, pal::kWhite, kSack},
};
// The bag hangs 46 units below the right hand, so it moves with the figure.
constexpr Pt kBagCentre = {dressup::kHandRight.x, dressup::kHandRight.y - 46};
}  // namespace

void drawBag(cairo_t* cr, int item) {
    const Bag& b = kBags[item];
    if (b.style == kNone) return;
    const Pt h = dressup::kHandRight, c = kBagCentre;
    // Handle from the bag up through her hand.
    cairo_move_to(cr, c.x - 16, c.y + 18);
    // The handle's ends are 28 units below the hand's centre and its controls 16 above it, so the
    // curve peaks 5 above the centre, within the palm. The bag is drawn next and covers the ends
    // where its shape is tall enough.
    cairo_curve_to(cr, c.x - 16, h.y + 16, c.x + 16, h.y + 16, c.x + 16, c.y + 18);
    strokeOnly(cr, b.colour.deep, 4);
    // This switch only builds the body's path. Fill and outline are shared by all shapes and
    // follow below.
    switch (b.style) {
    case kTote: roundedBox(cr, c, {48, 40}, 6); break;
    case kPurse: ellipse(cr, c, 26, 20); break;
    case kHeartBag: heart(cr, c, 52); break;
    case kStarBag: star(cr, c, 30, 16, 5); break;
    case kGiftBag: roundedBox(cr, c, {44, 42}, 3); break;
    case kSweetBag: ellipse(cr, c, 22, 20); break;
    case kTeddy: circle(cr, c, 23); break;
    case kCupcake: polygon(cr, {{c.x - 22, c.y + 4}, {c.x + 22, c.y + 4}, {c.x + 15, c.y - 22}, {c.x - 15, c.y - 22}}); break;
    case kBasket: roundedBox(cr, {c.x, c.y - 4}, {52, 32}, 8); break;
    case kSack: smoothClosed(cr, {{c.x, c.y + 20}, {c.x + 26, c.y - 4}, {c.x + 18, c.y - 24}, {c.x - 18, c.y - 24}, {c.x - 26, c.y - 4}}); break;
    case kNone: break;
    }
    // Filling consumes the path, and rebuilding it would mean repeating the switch, so a copy is
    // kept for the outline. The copy belongs to this function and must be destroyed after use.
    cairo_path_t* body = cairo_copy_path(cr);
    if (b.style == kBasket) fillStripes(cr, b.colour.fill, b.colour.deep.withAlpha(0.5), 5, 45);
    else fillOnly(cr, b.colour.fill);
    cairo_append_path(cr, body);
    strokeOnly(cr, b.colour.deep, g.line);
    cairo_path_destroy(body);
    // The details go over the finished outline, so they are not cut by it.
    switch (b.style) {
    case kTote: heart(cr, c, 18); fillOnly(cr, b.accent); break;
    case kPurse:
        cairo_move_to(cr, c.x - 24, c.y + 6);
        cairo_line_to(cr, c.x + 24, c.y + 6);
        strokeOnly(cr, b.colour.deep, 2);
        circle(cr, {c.x, c.y + 6}, 4);
        fillOutline(cr, b.accent, b.colour.deep, 1);
        break;
    case kHeartBag: sparkle(cr, {c.x + 8, c.y + 6}, 6, pal::kWhite); break;
    case kStarBag: circle(cr, c, 6); fillOnly(cr, b.accent); break;
    case kGiftBag:
        // The two ribbons are as long as the bag is tall and wide, 42 and 44. They share one fill,
        // and since both rectangles run the same way their crossing is filled too.
        cairo_rectangle(cr, c.x - 4, c.y - 21, 8, 42);
        cairo_rectangle(cr, c.x - 22, c.y - 4, 44, 8);
        fillOnly(cr, b.accent);
        break;
    case kSweetBag:
        for (int s = -1; s <= 1; s += 2) {
            // The wrapper's ends start 19 units from the centre, inside the body's half width of
            // 22, so they look attached to it.
            polygon(cr, {{c.x + s * 19.f, c.y}, {c.x + s * 27.f, c.y + 9}, {c.x + s * 27.f, c.y - 9}});
            fillOutline(cr, b.colour.fill, b.colour.deep, 1.5);
        }
        peppermint(cr, c, 10);
        break;
    case kTeddy:
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, {c.x + s * 18.f, c.y + 18}, 8);
            fillOutline(cr, b.colour.fill, b.colour.deep, 2);
            circle(cr, {c.x + s * 8.f, c.y + 4}, 2.5);
            fillOnly(cr, pal::kEyeLine);
        }
        ellipse(cr, {c.x, c.y - 7}, 9, 7);
        fillOnly(cr, b.accent);
        break;
    case kCupcake:
        // The frosting starts at the cup's upper edge, c.y + 4, and is 2 units wider on each side
        // so that it overhangs.
        smoothClosed(cr, {{c.x - 24, c.y + 4}, {c.x - 14, c.y + 22}, {c.x, c.y + 28}, {c.x + 14, c.y + 22}, {c.x + 24, c.y + 4}});
        fillOutline(cr, b.accent, b.accent.mix(pal::kLine, 0.4), 2);
        circle(cr, {c.x, c.y + 30}, 5);
        fillOnly(cr, pal::kRed);
        break;
    case kBasket:
        for (int i = 0; i < 3; ++i) candyCane(cr, {c.x - 14 + i * 14.f, c.y + 8}, 24, 0);
        break;
    case kSack:
        roundedBox(cr, {c.x, c.y + 14}, {20, 6}, 3);
        fillOnly(cr, b.accent);
        break;
    case kNone: break;
    }
    // Her fingers close over the handle.
    drawHand(cr, h, 1);
}

// The family numbers are shared with the icon boxes, the button colours and the placements of the
// worn layers, so they must be changed together. An unknown family draws nothing, while the item
// is passed on unchecked.
void drawWorn(cairo_t* cr, int family, int item) {
    switch (family) {
    case 1: drawDress(cr, item); break;
    case 2: drawHairStyle(cr, item); break;
    case 3: drawNecklace(cr, item); break;
    case 4: drawEarrings(cr, item); break;
    case 5: drawShoes(cr, item); break;
    case 6: drawBag(cr, item); break;
    default: break;
    }
}

}  // namespace sp::art
