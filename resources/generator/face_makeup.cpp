// Makeup items in face space, each category a small function over a table of colours.
#include "resources/generator/face_makeup.h"

#include <cmath>

#include "resources/generator/girl.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;
namespace f = geo::face;

namespace {
constexpr double kPi = 3.14159265358979323846;

// A main colour and a darker partner for outlines, rims and shading.
struct Shade {
    Rgba fill, deep;
};
// Item colours 0..10 of each family (0 is the natural look).
constexpr Shade kIrises[11] = {{pal::kIris, pal::kIrisDeep},     {hex(0x5cc46a), hex(0x2e7a3a)},
                               {hex(0xa86a3c), hex(0x5e3419)},   {hex(0x9b6ae0), hex(0x5a3596)},
                               {hex(0xff7fb0), hex(0xc2406f)},   {hex(0x3fc4c0), hex(0x1f7a78)},
                               {hex(0xf0b13c), hex(0x9c6a12)},   {hex(0x8ea6c8), hex(0x4a5f80)},
                               {hex(0x6fd6a8), hex(0x2f8a62)},   {hex(0xe05a5a), hex(0x8a2a2a)},
                               {hex(0x6a7ef0), hex(0x2f3f9c)}};
constexpr Shade kBrows[11] = {{pal::kHairDeep, pal::kHairDeep},  {hex(0x4a2a1a), hex(0x2a160c)},
                              {hex(0xc98a4a), hex(0x8a5a28)},   {hex(0x2a2030), hex(0x140e18)},
                              {hex(0xb8502a), hex(0x7a3018)},   {hex(0xe86aa0), hex(0xb03a70)},
                              {hex(0x7a4a2a), hex(0x4a2a14)},   {hex(0xd8b070), hex(0x9a7a40)},
                              {hex(0x5a3a6a), hex(0x341e40)},   {hex(0x3a2a20), hex(0x1c120c)},
                              {hex(0x9a552f), hex(0x6b3520)}};
constexpr Rgba kShadows[11] = {hex(0xf0b8a8), hex(0xff8fc8), hex(0x9fd0ff), hex(0xb8f0a0), hex(0xd0a8ff), hex(0xffc86a),
                               hex(0x8fe3d8), hex(0xff9f8a), hex(0xe0c0ff), hex(0x9ab8ff), hex(0xffb0e0)};
constexpr Shade kLipColours[11] = {{pal::kLips, pal::kLipsDeep},   {hex(0xe8413c), hex(0xa8242a)},
                                   {hex(0xff6fa8), hex(0xc8407a)}, {hex(0xd0508a), hex(0x902a5a)},
                                   {hex(0xff9a8a), hex(0xd06058)}, {hex(0xb83a6a), hex(0x7a1e44)},
                                   {hex(0xff8fc0), hex(0xd05a90)}, {hex(0xc9503a), hex(0x8a2e1e)},
                                   {hex(0xe070c0), hex(0xa04088)}, {hex(0xf05a70), hex(0xb02a44)},
                                   {hex(0xa04ac0), hex(0x6a2a88)}};
// Entry 0 repeats entry 1, so item 0 still yields a valid colour. fruitLips picks its seed colour
// by index, so reordering these rows also changes which fruit gets dark seeds.
constexpr Shade kFruits[11] = {{hex(0xf04a4a), hex(0xa82a2a)}, {hex(0xf04a4a), hex(0xa82a2a)},  // strawberry
                               {hex(0xff9a2a), hex(0xc06a10)}, {hex(0x8acc3a), hex(0x4a8a1a)},  // orange, kiwi
                               {hex(0x5a6ad8), hex(0x2a3488)}, {hex(0xc8203a), hex(0x7a1020)},  // blueberry, cherry
                               {hex(0xff6a8a), hex(0xc83a5a)}, {hex(0xf8e04a), hex(0xb8a020)},  // watermelon, lemon
                               {hex(0x9a4ac8), hex(0x5a2a80)}, {hex(0xffa07a), hex(0xd06a48)},  // grape, peach
                               {hex(0xe02a6a), hex(0x981a44)}};                                 // raspberry
// Shared by candyEyeshadow and candyLips, so a change here shows in both categories.
constexpr Shade kCandies[11] = {{hex(0xff7fb0), hex(0xc8407a)}, {hex(0xe8413c), hex(0xa8242a)},
                                {hex(0xff8fc8), hex(0xd05a90)}, {hex(0x8fe3c8), hex(0x3db89a)},
                                {hex(0xc9a7f0), hex(0x8e66c9)}, {hex(0xffc84a), hex(0xd9931e)},
                                {hex(0xa9dcf5), hex(0x4f9fd6)}, {hex(0xff6a6a), hex(0xc83a3a)},
                                {hex(0xf0a0ff), hex(0xa860c0)}, {hex(0x7ad0ff), hex(0x3a90c8)},
                                {hex(0xff9fbf), hex(0xe0628f)}};
// The alpha is part of each entry: blush fades out from it, or adds to it for the shaped items.
constexpr Rgba kBlushes[11] = {pal::kBlush,        hex(0xff7f9f, 0.5), hex(0xff9f7f, 0.5), hex(0xff6fb0, 0.5),
                               hex(0xe08fff, 0.45), hex(0xff8f8f, 0.55), hex(0xffb0a0, 0.55), hex(0xff5f8f, 0.45),
                               hex(0xffa0d0, 0.55), hex(0xff8060, 0.45), hex(0xf070a0, 0.55)};

constexpr Pt kEyes[2] = {f::kEyeLeft, f::kEyeRight};
// Moves the iris 3 units towards the nose and 3 down from the eye's centre. The sign flips because
// the nose lies at higher x for the left eye and at lower x for the right.
Pt irisOf(Pt eye, bool left) { return {eye.x + (left ? 3.f : -3.f), eye.y - 3}; }

void irises(cairo_t* cr, int item) {
    const Shade s = kIrises[item];
    for (int e = 0; e < 2; ++e) {
        const Pt c = irisOf(kEyes[e], e == 0);
        circle(cr, c, f::kIrisRadius + 4);
        // The gradient is centred 8 units low, so the lower part of the iris glows and the upper
        // part stays deep.
        fillRadial(cr, {c.x, c.y - 8}, f::kIrisRadius + 4, s.fill.mix(pal::kWhite, 0.25), s.deep);
        circle(cr, c, f::kIrisRadius);
        strokeOnly(cr, s.deep, 3);
        // Item 10 swaps the round pupil for a heart.
        if (item == 10) {
            heart(cr, c, f::kPupilRadius * 1.6);
            fillOnly(cr, hex(0x1d2440));
        } else {
            circle(cr, c, f::kPupilRadius);
            fillOnly(cr, hex(0x1d2440));
        }
        // The highlights use the same offsets in both eyes instead of mirrored ones, as if from a
        // single light.
        circle(cr, {c.x + 11, c.y + 12}, 10);
        fillOnly(cr, pal::kWhite);
        // Items 2, 5 and 8 get a sparkle as the second highlight, the rest a small soft dot.
        if (item % 3 == 2) sparkle(cr, {c.x - 12, c.y - 12}, 9, pal::kWhite);
        else {
            circle(cr, {c.x - 12, c.y - 12}, 5);
            fillOnly(cr, pal::kWhite.withAlpha(0.85));
        }
    }
}

void brows(cairo_t* cr, int item) {
    if (item == 0) {
        drawNeatBrows(cr, kBrows[0].fill);
        return;
    }
    // The modulo spreads the looks without extra table columns. Items 1 to 10 each get a different
    // thickness from 8 (item 10) to 17 (item 7).
    const double thickness = 8 + (item * 7) % 10;      // thin to bold
    // For items 1 to 10 this ranges from 6 (item 10) to 19 (item 3).
    const double arch = 4 + (item * 5) % 16;           // flat to high
    for (Pt c : {f::kBrowLeft, f::kBrowRight}) {
        // d points towards the nose. It shifts the top of the arch 8 units that way and sets the
        // outer end 6 units lower than the inner one, so the two brows mirror each other.
        const double half = f::kBrowLength / 2, d = c.x < f::kCentre.x ? 1 : -1;
        cairo_move_to(cr, c.x - half, c.y - arch / 2 - d * 3);
        cairo_curve_to(cr, c.x - half * 0.4 + d * 8, c.y + arch, c.x + half * 0.4 + d * 8, c.y + arch, c.x + half,
                       c.y - arch / 2 + d * 3);
        // The darker stroke is 3 wider than the one laid over it along the same curve, so 1.5
        // units show on each edge.
        strokeOnly(cr, kBrows[item].deep, thickness + 3);
        cairo_move_to(cr, c.x - half, c.y - arch / 2 - d * 3);
        cairo_curve_to(cr, c.x - half * 0.4 + d * 8, c.y + arch, c.x + half * 0.4 + d * 8, c.y + arch, c.x + half,
                       c.y - arch / 2 + d * 3);
        strokeOnly(cr, kBrows[item].fill, thickness);
    }
}

// The lid between eye and brow, the eye itself left free.
void lidPath(cairo_t* cr, Pt eye) {
    // The ellipse is raised by 14, so it reaches 36 above the eye's half height but only 8 below
    // it. The eye path inside then becomes a hole under the even-odd rule. That rule stays set on
    // the context, so callers must put it back.
    ellipse(cr, {eye.x, eye.y + 14}, f::kEyeHalfWidth + 16, f::kEyeHalfHeight + 22);
    eyePath(cr, eye, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void eyeshadow(cairo_t* cr, int item) {
    for (Pt e : kEyes) {
        lidPath(cr, e);
        // Fades to the same colour at zero alpha, so the shadow has no hard edge towards the brow.
        fillRadial(cr, {e.x, e.y + 6}, f::kEyeHalfWidth + 24, kShadows[item].withAlpha(0.95), kShadows[item].withAlpha(0));
    }
    // Undoes the rule left by lidPath; otherwise later overlapping shapes would get holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void candyEyeshadow(cairo_t* cr, int item) {
    const Shade s = kCandies[item];
    for (Pt e : kEyes) {
        cairo_save(cr);
        lidPath(cr, e);
        // The clip takes the even-odd rule set by lidPath, so the stripes painted next cannot run
        // over the eye.
        cairo_clip(cr);
        ellipse(cr, {e.x, e.y + 20}, f::kEyeHalfWidth + 14, f::kEyeHalfHeight + 16);
        fillStripes(cr, s.fill, s.fill.mix(pal::kWhite, 0.6), 10, 40 + item * 9);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        for (int i = 0; i < 3; ++i) {
            // The three charms sit 34 apart above the lid with the middle one 8 higher. They come
            // after the restore, so the lid clip does not cut them.
            const Pt p = {float(e.x - 34 + i * 34), float(e.y + f::kEyeHalfHeight + 10 + (i % 2) * 8)};
            if (item % 2) star(cr, p, 9, 4, 5);
            else heart(cr, p, 12);
            fillOnly(cr, s.deep);
        }
    }
}

void lashes(cairo_t* cr, int item) {
    // Item 0 has two natural lashes. The others have three to seven: item 4 gives 3 + 4 = 7, item
    // 5 falls back to 3.
    const int count = item == 0 ? 2 : 3 + item % 5;
    // Lengths run from 14 to 29. Item 3 is the longest at 14 + 15, and item 4 wraps round to 14.
    const double length = item == 0 ? 14 : 14 + (item % 4) * 5;
    const Rgba colour = item == 7 ? hex(0x3a4ab8) : item == 9 ? hex(0xb83a7a) : pal::kEyeLine;
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        const double outer = e == 0 ? -1 : 1;
        for (int i = 0; i < count; ++i) {
            // Spread from the lid's middle (for full sets) or its outer corner (the natural two).
            const double start = item == 0 ? 0.2 : 0.02, step = item == 0 ? 0.13 : 0.3 / count;
            // Starts at the top of the lid and turns towards the outer corner, with outer
            // mirroring the direction. On the right eye the natural pair lands at 54 and about 31
            // degrees. Full sets divide 0.3 of a half turn by the count, so more lashes stand
            // closer together instead of spreading further.
            const double a = kPi / 2 - outer * kPi * (start + i * step);
            const Pt base = {float(c.x + f::kEyeHalfWidth * std::cos(a)), float(c.y + f::kEyeHalfHeight * std::sin(a))};
            // Runs from 0 at the middle of the lid towards -1 or 1 at the corners, so lashes
            // nearer the corner lean further outward.
            const double spread = (base.x - c.x) / f::kEyeHalfWidth;
            // Every second lash is 3 units shorter, which keeps the row from looking too even.
            const Pt tip = {float(base.x + spread * length * 0.9 + outer * 4), float(base.y + length - i % 2 * 3)};
            cairo_move_to(cr, base.x, base.y);
            cairo_curve_to(cr, base.x, base.y + length * 0.6, tip.x - outer * 4, tip.y, tip.x, tip.y);
        }
        // One stroke paints all lashes of an eye, as each began with its own move_to in the same
        // path.
        strokeOnly(cr, colour, item >= 5 ? 6 : 5);
    }
}

void lipsWith(cairo_t* cr, Shade s) { drawLips(cr, s.fill, s.deep); }

void fruitLips(cairo_t* cr, int item) {
    const Shade s = kFruits[item];
    lipsWith(cr, s);
    cairo_save(cr);
    // The clip is 80% of the lip size, so seeds near the corners are cut off before they reach the
    // lip outline.
    ellipse(cr, {f::kLips.x, f::kLips.y - 2}, f::kLipsHalfWidth * 0.8, f::kLipsHalfHeight * 0.8);
    cairo_clip(cr);
    // Items 3 and 6, the kiwi and the watermelon, have dark seeds.
    const Rgba seed = item == 3 || item == 6 ? hex(0x1d1d1d) : pal::kCream;
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, 14 apart. The second row is 13 lower and shifted by 7, half the
        // spacing, so its seeds fall between those above: the rows start at -36 and -29 from the
        // centre.
        const Pt p = {float(f::kLips.x - 36 + (i % 6) * 14 + (i / 6) * 7), float(f::kLips.y + 6 - (i / 6) * 13)};
        ellipse(cr, p, 2.4, 3.4);
        fillOnly(cr, seed);
    }
    cairo_restore(cr);
}

void candyLips(cairo_t* cr, int item) {
    const Shade s = kCandies[item];
    lipsWith(cr, s);
    cairo_save(cr);
    ellipse(cr, {f::kLips.x, f::kLips.y - 2}, f::kLipsHalfWidth * 0.85, f::kLipsHalfHeight * 0.85);
    cairo_clip(cr);
    cairo_rectangle(cr, f::kLips.x - 60, f::kLips.y - 30, 120, 60);
    // One of the two stripe colours is fully transparent, so the candy colour under it shows
    // between the white bands.
    fillStripes(cr, pal::kWhite.withAlpha(0), pal::kWhite.withAlpha(0.55), 7, 30 + item * 12);
    cairo_restore(cr);
    // Drawn after the restore so that the clip cannot trim its rays.
    sparkle(cr, {f::kLips.x + 22, f::kLips.y + 4}, 8, pal::kWhite);
}

void blush(cairo_t* cr, int item) {
    const Rgba c = kBlushes[item];
    for (Pt p : {f::kCheekLeft, f::kCheekRight}) {
        // Items above 0 cycle through factors 0.9, 1.02 and 1.14: item 3 gives 0.9, item 1 gives
        // 1.02 and item 2 gives 1.14.
        const double r = f::kCheekRadius * (item == 0 ? 1.0 : 0.9 + (item % 3) * 0.12);
        if (item >= 7) {  // shaped blush: hearts and stars
            // Items 7 and 9 are hearts, 8 and 10 stars.
            if (item % 2) heart(cr, p, r * 1.3);
            else star(cr, p, r * 0.9, r * 0.45, 5);
            // A flat shape has no bright centre, so its alpha is raised: item 7 goes from 0.45 to
            // 0.6.
            fillOnly(cr, c.withAlpha(c.a + 0.15));
        } else {
            circle(cr, p, r);
            fillRadial(cr, p, r, c, c.withAlpha(0));
        }
    }
}
}  // namespace

// Category numbers without a case draw nothing. The item indexes the colour tables directly, so it
// must be within 0..10.
void drawMakeupItem(cairo_t* cr, int makeupCategory, int item) {
    switch (makeupCategory) {
    case 1: irises(cr, item); break;
    case 2: blush(cr, item); break;
    case 3: brows(cr, item); break;
    case 4: lashes(cr, item); break;
    case 5: eyeshadow(cr, item); break;
    case 6: lipsWith(cr, kLipColours[item]); break;
    case 8: candyEyeshadow(cr, item); break;
    case 10: fruitLips(cr, item); break;
    case 11: candyLips(cr, item); break;
    default: break;
    }
}

void drawEyeWhites(cairo_t* cr) {
    for (Pt e : kEyes) {
        eyePath(cr, e, 3);
        fillOnly(cr, pal::kWhite);
    }
}

void drawEyeLiner(cairo_t* cr) {
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, f::kEyeHalfWidth, f::kEyeHalfHeight);
        cairo_arc(cr, 0, 0, 1, kPi * 0.03, kPi * 0.97);
        // Restored before the stroke: the path keeps its elliptical shape, while the pen returns
        // to an even width. Stroking under the scale would stretch the line.
        cairo_restore(cr);
        strokeOnly(cr, pal::kEyeLine, 8);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, f::kEyeHalfWidth * 0.97, f::kEyeHalfHeight * 0.82);
        // The lower lid runs from 198 to 342 degrees, leaving both corners open. It is flatter
        // than the eye and drawn thinner and paler than the upper line.
        cairo_arc(cr, 0, 0, 1, kPi * 1.1, kPi * 1.9);
        cairo_restore(cr);
        strokeOnly(cr, pal::kEyeLine.withAlpha(0.7), 4);
    }
}

}  // namespace sp::art
