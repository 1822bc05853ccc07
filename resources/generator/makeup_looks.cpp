// The makeup items in face space: eye colours, blush, brows, lashes, shadows, lipsticks, fruit and
// candy lips, each a row of a look table drawn by one function per category.
#include "resources/generator/makeup_looks.h"

#include <cmath>

#include "resources/generator/draw.h"
#include "resources/generator/girl.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;
namespace f = geo::face;

namespace {
constexpr double kPi = 3.14159265358979323846;
// In these three pairs index 0 is the left side, at smaller x, and index 1 the right. outerSide
// and the tests for index 0 further down rely on that order.
constexpr Pt kEyes[2] = {f::kEyeLeft, f::kEyeRight};
constexpr Pt kBrows[2] = {f::kBrowLeft, f::kBrowRight};
constexpr Pt kCheeks[2] = {f::kCheekLeft, f::kCheekRight};
constexpr float kIrisInset = 3;       // irises sit a little towards the nose and down
constexpr double kLidTop = f::kEyeHalfHeight;
// The lower lid is flatter than the upper one, so a point on the eye's edge needs the half-height
// of its own lid; upperLid and lowerLid keep the two apart.
constexpr double kLidBottom = f::kEyeHalfHeight * 0.82;
constexpr double kLinerWidth = 7;
constexpr Rgba kLashBlack = hex(0x3a1b28);

// +1 for the right eye (its outer corner is at larger x), -1 for the left.
double outerSide(int eye) { return eye == 0 ? -1 : 1; }

// The angle runs counter-clockwise from the corner at larger x: 0 is that corner, a half pi the
// top of the lid and pi the corner at smaller x. A position on the left eye is therefore pi minus
// that on the right.
Pt upperLid(Pt c, double a) { return {float(c.x + f::kEyeHalfWidth * std::cos(a)), float(c.y + kLidTop * std::sin(a))}; }
// Takes angles from pi to 2 pi, where the sine is negative and the point lies below the eye's
// centre.
Pt lowerLid(Pt c, double a) { return {float(c.x + f::kEyeHalfWidth * std::cos(a)), float(c.y + kLidBottom * std::sin(a))}; }

// Adds part of an ellipse to the path by scaling a unit circle. The scale is undone before the
// caller strokes, so the line keeps an even width. Start with an empty path, since cairo joins an
// arc to the current point with a straight line.
void arc(cairo_t* cr, Pt c, double rx, double ry, double a0, double a1) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
}

// Runs `draw` about `at` turned by `radians` (counter-clockwise, y up).
template <class Draw>
void turnedAbout(cairo_t* cr, Pt at, double radians, Draw draw) {
    // Restoring the state brings back the transform but keeps the path, so a shape built inside
    // stays turned and can be filled afterwards, as seeds and leaf do. A gradient that must turn
    // with the shape has to be filled inside, as drawBlush does.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, radians);
    draw();
    cairo_restore(cr);
}

// Fills everything drawn by `pattern` through the alpha of `shape`.
template <class Pattern, class Shape>
void maskedBy(cairo_t* cr, Pattern pattern, Shape shape) {
    // Each drawing goes into a group of its own, and the first is then painted through the second.
    // Just the alpha of the mask counts, its colours do not. Both patterns popped from the groups
    // are owned here and must be released.
    cairo_push_group(cr);
    pattern();
    cairo_pattern_t* fill = cairo_pop_group(cr);
    cairo_push_group(cr);
    shape();
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, fill);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(fill);
}

// Stripes of `width` at `angleDeg` through `centre`, fixed to the face (unlike fillStripes, which
// centres them on the clip), so a layer and its close-up show the same stripes.
void stripesThrough(cairo_t* cr, Pt centre, double width, double angleDeg, Rgba colour) {
    // Stripes and gaps are equally wide, since the step is twice the width: with a width of 7 they
    // start at -120, -106, -92 and so on. The field is 240 units square, much larger than an
    // eyelid or the mouth, so callers set a clip or a mask first.
    constexpr double kSpan = 120;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angleDeg * kPi / 180);
    for (double x = -kSpan; x < kSpan; x += 2 * width) cairo_rectangle(cr, x, -kSpan, width, 2 * kSpan);
    cairo_restore(cr);
    fillOnly(cr, colour);
}

// Lays one flat colour over the whole rectangle the category may touch. The lip patterns use it as
// their ground and leave it to the mask to cut out the shape.
void fillReach(cairo_t* cr, int category, Rgba c) {
    const Rect& r = makeup::kItemReach[category];
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    fillOnly(cr, c);
}

// --- eyes ------------------------------------------------------------------------------------------

struct IrisLook {
    // The gradient runs from light, mixed with a quarter of white, in the middle to deep at the
    // rim; deep also draws the ring around the iris.
    Rgba light, deep;
    int charm;  // 0 round glints, 1 a heart glint, 2 star glints
};
// The item number is the index. Row 0 is what she wears before anything is chosen, and
// drawFacePicture draws it too.
const IrisLook kIrises[11] = {
    {pal::kIris, pal::kIrisDeep, 0},  // her own blue eyes
    {hex(0x7fd3f7), hex(0x1f78b8), 0}, {hex(0x6fd68e), hex(0x1f7a44), 0}, {hex(0xb8804f), hex(0x5a3218), 0},
    {hex(0xb99af2), hex(0x5c36a6), 0}, {hex(0xff9ccb), hex(0xc03c80), 1}, {hex(0x5fe0d6), hex(0x137c82), 0},
    {hex(0xf7cb5a), hex(0xa66d14), 0}, {hex(0xd3d9e3), hex(0x5b6577), 2}, {hex(0xf26a82), hex(0x8e1d36), 1},
    {hex(0x8a7cf5), hex(0x2b2080), 2},
};

void drawIrises(cairo_t* cr, int item) {
    const IrisLook& l = kIrises[item];
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        // The side is subtracted, which moves each iris towards the nose: 3 to larger x on the
        // left eye and 3 to smaller x on the right, both 3 down.
        const Pt iris = {float(c.x - outerSide(e) * kIrisInset), c.y - kIrisInset};
        cairo_save(cr);
        // The clip is the opening grown by 1, so the iris runs slightly under the lid's edge and
        // leaves no thin gap there.
        eyePath(cr, c, 1);
        cairo_clip(cr);
        circle(cr, iris, f::kIrisRadius);
        // The gradient's centre lies 8 below that of the iris, which makes the lower part brighter
        // and the part under the lid darker.
        fillRadial(cr, {iris.x, iris.y - 8}, f::kIrisRadius, l.light.mix(pal::kWhite, 0.25), l.deep);
        circle(cr, iris, f::kIrisRadius);
        strokeOnly(cr, l.deep, 3);
        circle(cr, iris, f::kPupilRadius);
        fillOnly(cr, hex(0x1d2440));
        // The offset is not mirrored: both eyes have their large glint on the same side, as if lit
        // by one lamp.
        const Pt glint = {iris.x + 11, iris.y + 12};
        if (l.charm == 1)
            heart(cr, glint, 20);
        else if (l.charm == 2)
            star(cr, glint, 11, 4.5, 4);
        else
            circle(cr, glint, 10);
        fillOnly(cr, pal::kWhite);
        if (l.charm == 2) {
            star(cr, {iris.x - 13, iris.y - 10}, 6, 2.5, 4);
            star(cr, {iris.x + 16, iris.y - 14}, 4, 1.6, 4);
        } else {
            circle(cr, {iris.x - 12, iris.y - 12}, 5);
        }
        fillOnly(cr, pal::kWhite.withAlpha(0.85));
        cairo_restore(cr);
    }
}

struct LashLook {
    Rgba colour, tipColour;
    int count;
    // The lash nearest the middle of the face gets 70% of this, and the ones between grow evenly.
    double length;   // of the outermost lash
    bool lower;      // short lashes under the eye too
    // The value 4 marks the rainbow row: the strokes then take their colours from kRainbow instead
    // of colour. tipColour is read for the values 1 to 3.
    int tip;         // 0 plain, 1 star, 2 heart, 3 gems along the lid
};
const LashLook kLashes[11] = {
    {kLashBlack, kLashBlack, 3, 15, false, 0},  // her own: a few curls at the outer corner
    {kLashBlack, kLashBlack, 6, 17, false, 0},
    {kLashBlack, kLashBlack, 8, 22, true, 0},
    {kLashBlack, kLashBlack, 5, 25, false, 0},
    {kLashBlack, kLashBlack, 11, 19, true, 0},
    {hex(0xe8508a), hex(0xe8508a), 7, 20, false, 0},
    {hex(0x2f7fd0), hex(0x2f7fd0), 7, 20, true, 0},
    {hex(0x6a3aa8), pal::kPinkDeep, 6, 19, false, 2},
    {pal::kGoldDeep, pal::kGold, 6, 19, false, 1},
    {kLashBlack, hex(0x9fe8ff), 7, 20, false, 3},
    {kLashBlack, kLashBlack, 9, 21, true, 4},  // rainbow: each lash its own colour
};
// Shared by lashes, shadows, brows, blush and lips, from red to violet. Several loops run to 6 or
// take the remainder by 6, so the number of colours cannot change here alone.
const Rgba kRainbow[6] = {hex(0xff5a6e), hex(0xff9f3a), hex(0xffd23a), hex(0x4fcf6f), hex(0x4aa8f0), hex(0x9a6cf0)};

void drawLashes(cairo_t* cr, int item) {
    const LashLook& l = kLashes[item];
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        const double out = outerSide(e);
        for (int i = 0; i < l.count; ++i) {
            // From near the top of the lid (u = 0) to the outer corner (u = 1).
            const double u = l.count == 1 ? 1 : double(i) / (l.count - 1);
            // Three lashes or fewer stay together at the outer corner; larger sets spread over
            // most of the lid.
            const double spread = l.count <= 3 ? 0.25 : 0.62;
            // On the right eye a full set runs from 0.75 pi, past the top towards the nose, to
            // 0.13 pi near the outer corner, and a set of three starts at 0.38 pi. The left eye
            // uses pi minus these angles, so the pair is symmetrical.
            const double a = out > 0 ? kPi * (0.13 + spread * (1 - u)) : kPi * (0.87 - spread * (1 - u));
            const Pt base = upperLid(c, a);
            // Along the lid's outward normal, leaning up a little.
            double nx = std::cos(a) / f::kEyeHalfWidth, ny = std::sin(a) / kLidTop;
            // Dividing the cosine and sine by the ellipse's half-axes gives the direction square
            // to the lid, but not of length 1. It is normalised before the lean is mixed in,
            // otherwise the lean would weigh differently along the lid.
            const double n = std::hypot(nx, ny);
            nx /= n;
            ny /= n;
            const double lean = 0.35;
            // Mixes 65% of the normal with 35% of straight up. At the corner, where the normal is
            // (1, 0), this gives (0.65, 0.35), of length about 0.74, so it is normalised again to
            // keep the lash at its full length. On the upper lid the sum cannot become zero.
            double dx = nx * (1 - lean), dy = ny * (1 - lean) + lean;
            const double d = std::hypot(dx, dy);
            dx /= d;
            dy /= d;
            // For a look of length 22 the lashes grow from 15.4 at the inner end of the row to 22
            // at the outer corner.
            const double len = l.length * (0.7 + 0.3 * u);
            const Pt tip = {float(base.x + dx * len + out * len * 0.18), float(base.y + dy * len)};
            cairo_move_to(cr, base.x, base.y);
            // The second control point is level with the tip and 5 nearer the nose, so the lash
            // curls over and ends pointing straight outwards.
            cairo_curve_to(cr, base.x + dx * len * 0.6, base.y + dy * len * 0.6, tip.x - out * 5, tip.y, tip.x, tip.y);
            // Each upper lash is stroked by itself, which lets the rainbow look change colour from
            // one to the next; with nine lashes the last three repeat the first three colours.
            strokeOnly(cr, l.tip == 4 ? kRainbow[i % 6] : l.colour, item == 0 ? 6 : 4.5);
            if (l.tip == 1 || l.tip == 2) {
                if (l.tip == 1)
                    star(cr, tip, 5, 2, 5);
                else
                    heart(cr, tip, 8);
                fillOnly(cr, l.tipColour);
            }
        }
        if (l.lower) {
            for (int i = 0; i < 5; ++i) {
                // Five short lashes from just beyond the lowest point of the eye to near the outer
                // corner: 1.62 pi to 1.94 pi on the right eye, mirrored on the left.
                const double a = out > 0 ? kPi * (1.62 + 0.08 * i) : kPi * (1.38 - 0.08 * i);
                const Pt base = lowerLid(c, a);
                cairo_move_to(cr, base.x, base.y);
                cairo_line_to(cr, base.x + out * 2, base.y - 7);
            }
            // The five lower lashes form one path and so share one colour. In the rainbow look
            // that is entry 0 for the left eye and entry 3 for the right.
            strokeOnly(cr, l.tip == 4 ? kRainbow[e * 3] : l.colour, 3);
        }
        // Gems sit 7 above the lid line at five even steps, each a small star with a white dot in
        // it, painted over the finished lashes.
        if (l.tip == 3) {
            for (int i = 0; i < 5; ++i) {
                const Pt g = upperLid(c, out > 0 ? kPi * (0.25 + 0.12 * i) : kPi * (0.75 - 0.12 * i));
                star(cr, {g.x, g.y + 7}, 4.5, 2, 4);
                fillOnly(cr, l.tipColour);
                circle(cr, {g.x, g.y + 7}, 1.6);
                fillOnly(cr, pal::kWhite);
            }
        }
    }
}

// The lid from the lash line up to the crease, without the opening and the liner.
void lidClip(cairo_t* cr, Pt c, double out, double height) {
    // Limits the paint to a box around the lid. The clips set here add up and last until the
    // caller restores the state, so each call must stand between a save and a restore.
    cairo_rectangle(cr, c.x - 70, c.y - 4, 140, height + 10);
    cairo_clip(cr);
    cairo_rectangle(cr, c.x - 80, c.y - 60, 160, 140);
    // Under the even-odd rule the eye's shape becomes a hole in the surrounding rectangle. It is
    // grown by half the liner's width, so colour stops at the outer edge of the liner. The winding
    // rule is put back at once because the later fills count on it.
    eyePath(cr, c, kLinerWidth / 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The function ends with this ellipse as the current path, neither filled nor clipped.
    // drawShadows adds a wing to it and fills both; drawCandyShadows turns it into one more clip.
    // For a height of 56 its top lies exactly 56 above the eye's centre.
    ellipse(cr, {float(c.x + out * 4), float(c.y + 6)}, 58, height - 6);
}

struct ShadowLook {
    Rgba lid, crease;
    int style;  // 0 plain, 1 shimmer, 2 rainbow bands
};
// Row 0 is a placeholder: drawMakeupItem returns before reaching it, as this category has no start
// look. The rainbow row takes its bands from kRainbow, so its own two colours are not read.
const ShadowLook kShadows[11] = {
    {},
    {hex(0xff8fc0), hex(0xffc4dc), 0}, {hex(0xc3a0f2), hex(0xe4d4fb), 0}, {hex(0x7fc6f5), hex(0xc8e8fb), 0},
    {hex(0x7fe0b8), hex(0xc9f4e2), 0}, {hex(0xf5c04a), hex(0xfde6a8), 1}, {hex(0xffad8a), hex(0xffd8c4), 0},
    {hex(0x7a3fa8), hex(0xc6a0e8), 0}, {hex(0x2fae6a), hex(0x9fe3bd), 1}, {hex(0x3a4fb8), hex(0xa9b6f0), 1},
    {hex(0xff7aa0), hex(0xffffff), 2},
};

// On the lid, from the lash line up to the crease under the brow, strongest where the lashes and
// the liner leave it showing: above them and out at the wing.
void drawShadows(cairo_t* cr, int item) {
    const ShadowLook& l = kShadows[item];
    constexpr double kTop = 56;  // the crease, kept under the brows
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        const double out = outerSide(e);
        cairo_save(cr);
        lidClip(cr, c, out, kTop);
        // A wing at the outer corner carries the colour too.
        smoothClosed(cr, {{float(c.x + out * 40), float(c.y + 30)}, {float(c.x + out * 50), float(c.y + 2)},
                          {float(c.x + out * 62), float(c.y + 24)}});
        // The lid and the wing are copied because the first fill or clip uses up the path, while
        // the shimmer needs the same shape again. The copy is released below for every style.
        cairo_path_t* lid = cairo_copy_path(cr);
        if (l.style == 2) {
            cairo_clip(cr);
            for (int b = 0; b < 6; ++b) {
                // Bands are 5 high but only 4 apart, so each overlaps the one before and no line
                // of skin shows between them. They run from 28 to 53 above the eye's centre, the
                // first colour lowest.
                cairo_rectangle(cr, c.x - 70, c.y + 28 + b * 4.0, 140, 5);
                fillOnly(cr, kRainbow[b].withAlpha(0.85));
            }
        } else {
            fillVertical(cr, c.y + 44, l.lid.withAlpha(0.95), c.y + kTop, l.crease.withAlpha(0.75));
        }
        if (l.style == 1) {
            cairo_append_path(cr, lid);
            cairo_clip(cr);
            // The seed depends on item and eye alone. The face layer and its close-up are drawn by
            // separate calls, and with the same seed the sparkles fall on the same spots in both;
            // for item 5 the seeds are 35 and 36.
            Rng rng(uint32_t(item * 7 + e));
            for (int i = 0; i < 26; ++i) {
                circle(cr, {float(c.x + rng.uniform(-55, 55)), float(c.y + rng.uniform(26, 50))}, rng.uniform(0.8, 1.8));
                fillOnly(cr, pal::kWhite.withAlpha(0.9));
            }
        }
        cairo_path_destroy(lid);
        cairo_restore(cr);
    }
}

void drawCandyShadows(cairo_t* cr, int item) {
    constexpr double kCandyTop = 56;  // higher than a plain shadow, still under the brows
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        const double out = outerSide(e);
        cairo_save(cr);
        lidClip(cr, c, out, kCandyTop);
        // Clips to the ellipse that lidClip left as the path. After this the patterns may paint
        // far past the lid, and they do.
        cairo_clip(cr);
        const Pt mid = {c.x, c.y + 50};
        Rng rng(uint32_t(100 + item * 3 + e));
        // Strews n short strokes, each 2 r long and centred on a random point, with the colours
        // taken in turn. Angles up to pi are enough, as a line looks the same after half a turn.
        const auto scatter = [&](int n, double r0, double r1, const Rgba* colours, int nColours) {
            for (int i = 0; i < n; ++i) {
                const double a = rng.uniform(0, kPi);
                const Pt p = {float(c.x + rng.uniform(-60, 60)), float(c.y + rng.uniform(30, 66))};
                const double r = rng.uniform(r0, r1);
                cairo_move_to(cr, p.x - r * std::cos(a), p.y - r * std::sin(a));
                cairo_line_to(cr, p.x + r * std::cos(a), p.y + r * std::sin(a));
                strokeOnly(cr, colours[i % nColours], 3);
            }
        };
        const Rgba sprinkles[] = {pal::kRed, pal::kGold, pal::kMintDeep, pal::kSkyDeep, pal::kWhite, pal::kLilacDeep};
        // The ground of each look: the rectangle is left as the path, and the first fill in the
        // chosen case paints it.
        cairo_rectangle(cr, c.x - 80, c.y - 10, 160, 90);
        switch (item) {
            case 1:  // candy cane
                fillOnly(cr, pal::kWhite);
                // The angle changes sign with the side, so the stripes of the two eyes mirror each
                // other.
                stripesThrough(cr, mid, 7, out * 35, pal::kRed);
                break;
            case 2:  // peppermint swirl
                fillOnly(cr, pal::kWhite);
                // Every second wedge of twelve, each 30 degrees wide, gives six red ones on white.
                // Their radius of 90 carries them past the clip on all sides.
                for (int w = 0; w < 12; w += 2) {
                    cairo_move_to(cr, mid.x, mid.y);
                    cairo_arc(cr, mid.x, mid.y, 90, w * kPi / 6, (w + 1) * kPi / 6);
                    cairo_close_path(cr);
                }
                fillOnly(cr, pal::kRed.withAlpha(0.9));
                break;
            case 3:  // strawberry frosting with sprinkles
                fillOnly(cr, pal::kPink);
                scatter(28, 2.5, 4, sprinkles, 6);
                break;
            case 4:  // mint chocolate chip
                fillOnly(cr, pal::kMint);
                for (int i = 0; i < 14; ++i) {
                    circle(cr, {float(c.x + rng.uniform(-58, 58)), float(c.y + rng.uniform(32, 64))}, rng.uniform(2, 3.5));
                    fillOnly(cr, hex(0x5a2e1c));
                }
                break;
            case 5:  // gumdrops
                fillOnly(cr, pal::kLilac);
                for (int i = 0; i < 12; ++i) {
                    const Pt p = {float(c.x + rng.uniform(-56, 56)), float(c.y + rng.uniform(32, 62))};
                    circle(cr, p, 4.5);
                    fillOnly(cr, kRainbow[i % 6]);
                    circle(cr, {p.x - 1.5f, p.y + 1.5f}, 1.3);
                    fillOnly(cr, pal::kWhite);
                }
                break;
            case 6: {  // rainbow lollipop swirl
                fillOnly(cr, pal::kWhite);
                // Six spiral arms start 60 degrees apart and make two turns each, while the radius
                // grows from 4 to about 67. Each arm opens a new path so that it can have a colour
                // of its own.
                for (int b = 0; b < 6; ++b) {
                    cairo_new_sub_path(cr);
                    for (double t = 0; t < 4 * kPi; t += 0.1) {
                        const double r = 4 + t * 5;
                        const double a = t + b * kPi / 3;
                        const double x = mid.x + r * std::cos(a), y = mid.y + r * std::sin(a);
                        if (t == 0)
                            cairo_move_to(cr, x, y);
                        else
                            cairo_line_to(cr, x, y);
                    }
                    strokeOnly(cr, kRainbow[b], 5);
                }
                break;
            }
            case 7:  // cotton candy
                fillVertical(cr, c.y + 30, hex(0xffb3d6), c.y + 66, hex(0xb3e3ff));
                for (int i = 0; i < 10; ++i) {
                    star(cr, {float(c.x + rng.uniform(-55, 55)), float(c.y + rng.uniform(32, 62))}, 3.5, 1.4, 4);
                    fillOnly(cr, pal::kWhite);
                }
                break;
            case 8:  // gingerbread with icing
                fillOnly(cr, hex(0xc98a4b));
                cairo_move_to(cr, c.x - 70, c.y + 44);
                // The icing zigzags between 44 and 52 above the eye's centre in steps of 10, from
                // one side of the lid to the other.
                for (int i = 0; i < 14; ++i) cairo_line_to(cr, c.x - 60 + i * 10, c.y + 44 + (i % 2 ? 8 : 0));
                strokeOnly(cr, pal::kWhite, 3);
                break;
            case 9:  // night-blue candy with gold stars
                fillOnly(cr, hex(0x4a5fd0));
                for (int i = 0; i < 9; ++i) {
                    star(cr, {float(c.x + rng.uniform(-55, 55)), float(c.y + rng.uniform(32, 62))}, 4.5, 2, 5);
                    fillOnly(cr, pal::kGold);
                }
                break;
            default:  // jelly stripes
                // Serves item 10. The first fill also covers the rectangle laid before the switch,
                // so the lowest colour becomes the ground; the other bands go over it, each 6.5
                // high at a step of 6 to avoid seams.
                for (int b = 0; b < 6; ++b) {
                    cairo_rectangle(cr, c.x - 80, c.y + 30 + b * 6.0, 160, 6.5);
                    fillOnly(cr, kRainbow[5 - b]);
                }
                cairo_new_path(cr);
                break;
        }
        cairo_restore(cr);
    }
}

// --- brows and blush --------------------------------------------------------------------------------

struct BrowLook {
    Rgba fill;
    // Thickness sets the width near the nose, arch the rise of the middle, and length the distance
    // from end to end, all in face units.
    double thickness, arch, length;
    int extra;  // 0 none, 1 glitter, 2 dots, 3 rainbow
};
// Row 0 is not read, because drawBrows hands item 0 to drawNeatBrows. The rainbow row's fill is
// not used either; its colours come from kRainbow.
const BrowLook kBrowLooks[11] = {
    {},  // her own neat brows
    {hex(0x8a4a2a), 9, 10, 96, 0},  {hex(0x4a2416), 15, 8, 98, 0},   {hex(0xd9a25a), 12, 9, 96, 0},
    {hex(0xc0582a), 12, 11, 96, 0}, {hex(0x2a1a1e), 11, 16, 94, 0},  {hex(0xff6fa8), 13, 10, 96, 0},
    {hex(0x9a6cd8), 13, 10, 96, 0}, {hex(0xe0a52a), 13, 10, 96, 1},  {hex(0x3db89a), 13, 10, 96, 2},
    {hex(0xff5a6e), 14, 10, 96, 3},
};

// Leaves the brow's outline as the current path, so the caller can either fill it or clip to it.
void browShape(cairo_t* cr, Pt c, bool left, const BrowLook& l) {
    // From the thick inner end (towards the nose) to a thin outer tip.
    const double inner = left ? 1 : -1;
    const int n = 24;
    std::vector<Pt> top, bottom;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // t runs from 0 at the nose to 1 at the temple. For a left brow of length 96 that is from
        // x + 48 to x - 48, and the right brow runs the other way.
        const double x = c.x + inner * l.length / 2 * (1 - 2 * t);
        // The power of 0.8 moves the sine's peak from the middle to t of about 0.42, nearer the
        // nose, and the last term lifts the outer tip by 3.
        const double y = c.y - 4 + l.arch * std::sin(kPi * std::pow(t, 0.8)) + 3 * t;
        // The first factor thins the brow to 35% at the tip; the second swells it from 0.8 to 1
        // and back within the first third, which rounds the inner end. A thickness of 15 gives a
        // width of 12 at the nose and 4.2 at the tip.
        const double half = l.thickness / 2 * (1 - 0.65 * t) * (0.8 + 0.2 * std::sin(kPi * std::min(1.0, t * 3)));
        top.push_back({float(x), float(y + half)});
        bottom.push_back({float(x), float(y - half)});
    }
    std::vector<Pt> outline(top.begin(), top.end());
    // The lower edge is appended backwards, so the outline goes once round the brow instead of
    // crossing itself.
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    smoothClosed(cr, outline);
}

void drawBrows(cairo_t* cr, int item) {
    if (item == 0) {
        drawNeatBrows(cr, pal::kHairDeep);
        return;
    }
    const BrowLook& l = kBrowLooks[item];
    for (int b = 0; b < 2; ++b) {
        const Pt c = kBrows[b];
        browShape(cr, c, b == 0, l);
        if (l.extra == 3) {
            cairo_save(cr);
            cairo_clip(cr);
            for (int i = 0; i < 6; ++i) {
                // Six blocks of 17 cover 102 units from x - 50, enough for the brow's length of
                // 96. The colour order is reversed on the left brow, so that both start with the
                // first colour at the nose.
                cairo_rectangle(cr, c.x - 50 + i * 17, c.y - 20, 17, 40);
                fillOnly(cr, kRainbow[b == 0 ? 5 - i : i]);
            }
            cairo_restore(cr);
        } else {
            fillOutline(cr, l.fill, l.fill.mix(pal::kLine, 0.35), 1.5);
        }
        Rng rng(uint32_t(200 + item * 2 + b));
        // The look's extra is tested in the loop condition, so looks without glitter skip the
        // loop, and the next loop does the same for dots.
        for (int i = 0; i < 7 && l.extra == 1; ++i) {
            star(cr, {float(c.x + rng.uniform(-40, 40)), float(c.y + rng.uniform(-1, 8))}, 3.2, 1.3, 4);
            fillOnly(cr, pal::kWhite);
        }
        for (int i = 0; i < 5 && l.extra == 2; ++i) {
            circle(cr, {float(c.x - 36 + i * 17), float(c.y + 2 + (i % 2) * 3)}, 2);
            fillOnly(cr, pal::kWhite);
        }
    }
}

struct BlushLook {
    Rgba colour;
    int shape;  // 0 soft round, 1 hearts, 2 stars, 3 freckles, 4 snowflakes, 5 rainbow dots, 6 swept up
};
// Row 0 stands empty, since blush has no start look and drawMakeupItem returns first.
const BlushLook kBlushes[11] = {
    {},
    {hex(0xff7fa8), 0}, {hex(0xffa46a), 0}, {hex(0xff5a4f), 0}, {hex(0xc2185b), 6}, {hex(0xc08ef0), 0},
    {hex(0xff6f9f), 1}, {hex(0xffb347), 2}, {hex(0xe8a070), 3}, {hex(0x9fd8f7), 4}, {hex(0xff9ac0), 5},
};

void drawBlush(cairo_t* cr, int item) {
    const BlushLook& l = kBlushes[item];
    constexpr double kRadius = 50;
    for (int s = 0; s < 2; ++s) {
        const Pt c = kCheeks[s];
        if (l.shape == 6) {
            // An oval swept up towards the temple.
            turnedAbout(cr, c, (s == 0 ? 1 : -1) * 0.45, [&] {
                // The squash is set before the circle is filled, so the gradient becomes an oval
                // as well, 50 wide and 30 high from its centre, and still fades out exactly at the
                // edge.
                cairo_scale(cr, 1, 0.6);
                circle(cr, {0, 0}, kRadius);
                fillRadial(cr, {0, 0}, kRadius, l.colour.withAlpha(0.85), l.colour.withAlpha(0));
            });
            continue;
        }
        circle(cr, c, kRadius);
        // The colour fades to clear at the radius, so the blush has no visible rim. Under a
        // pattern it is fainter, 0.6 instead of 0.85.
        fillRadial(cr, c, kRadius, l.colour.withAlpha(l.shape == 0 ? 0.85 : 0.6), l.colour.withAlpha(0));
        const Rgba deep = l.colour.mix(pal::kLine, 0.2);
        switch (l.shape) {
            case 1:
                heart(cr, {c.x, c.y + 4}, 26);
                heart(cr, {c.x - 20, c.y - 14}, 14);
                heart(cr, {c.x + 22, c.y - 12}, 12);
                fillOutline(cr, l.colour, deep, 1.5);
                break;
            case 2:
                star(cr, {c.x, c.y + 2}, 14, 6, 5);
                star(cr, {c.x - 22, c.y - 14}, 7, 3, 5);
                star(cr, {c.x + 24, c.y - 10}, 8, 3.4, 5);
                fillOutline(cr, pal::kGold, pal::kGoldDeep, 1.5);
                break;
            case 3:
                for (int i = 0; i < 10; ++i) {
                    // Ten freckles in rows of 4, 4 and 2. Each row starts 6 further along and 13
                    // lower, so the dots do not line up in columns.
                    circle(cr, {float(c.x - 27 + (i % 4) * 16 + (i / 4) * 6), float(c.y + 14 - (i / 4) * 13)}, 3.2);
                    fillOnly(cr, hex(0xa85a40, 0.9));
                }
                break;
            case 4:
                snowflake(cr, {c.x, c.y}, 16, pal::kWhite);
                snowflake(cr, {c.x - 26, c.y - 12}, 8, pal::kWhite);
                snowflake(cr, {c.x + 25, c.y + 14}, 8, pal::kWhite);
                break;
            case 5:
                for (int i = 0; i < 6; ++i) {
                    // The dots stand 60 degrees apart on a flattened ring, one for each rainbow
                    // colour.
                    const double a = kPi * (0.2 + i / 3.0);
                    circle(cr, {float(c.x + 22 * std::cos(a)), float(c.y + 16 * std::sin(a))}, 6);
                    fillOnly(cr, kRainbow[i]);
                }
                break;
            default:
                break;
        }
    }
}

// --- lips ---------------------------------------------------------------------------------------------

struct LipLook {
    Rgba fill, deep;
    bool glitter;
};
// Row 0 is her natural mouth, drawn as the start look. The glitter rows get their dots from
// glitterOnLips after the lips are painted.
const LipLook kLipsticks[11] = {
    {pal::kLips, pal::kLipsDeep, false},  // her own lips
    {hex(0xe8313c), hex(0xa51f2b), false}, {hex(0xff5c8d), hex(0xc22a5e), false}, {hex(0xff6f4f), hex(0xc23a22), false},
    {hex(0xa8386e), hex(0x6b1a45), false}, {hex(0xc98a64), hex(0x8e5238), false}, {hex(0xe81fa0), hex(0xa0106a), false},
    {hex(0xc58be8), hex(0x8650b0), false}, {hex(0x6ec6f0), hex(0x2f86c0), false}, {hex(0xe9b23f), hex(0xa8741c), true},
    {hex(0x9c1f3a), hex(0x5e0f22), true},
};

void glitterOnLips(cairo_t* cr, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 30; ++i) {
        const Pt p = {float(f::kLips.x + rng.uniform(-40, 40)), float(f::kLips.y + rng.uniform(-14, 14))};
        // Drops points outside a diamond around the mouth, because this glitter is painted without
        // a mask. At 15 above or below the centre half the width would remain. Fewer than 30 dots
        // may therefore appear.
        if (std::fabs(p.x - f::kLips.x) > f::kLipsHalfWidth * (1 - std::fabs(p.y - f::kLips.y) / 30)) continue;
        circle(cr, p, rng.uniform(0.8, 1.7));
        fillOnly(cr, pal::kWhite.withAlpha(0.9));
    }
}

// Lips filled with a pattern (fruit or candy) and outlined in `line`.
template <class Pattern>
void patternedLips(cairo_t* cr, Rgba line, Pattern pattern) {
    // The lips are drawn in opaque white purely to serve as the mask. The second call has a clear
    // fill, so it adds the contour over the pattern's cut edge without hiding the pattern.
    maskedBy(cr, pattern, [&] { drawLips(cr, pal::kWhite, pal::kWhite); });
    drawLips(cr, pal::kWhite.withAlpha(0), line);
}

// Scatters n ellipses, each tilted by up to half a radian either way. Some fall outside the lips,
// so it belongs inside patternedLips, whose mask trims them. The fixed seed keeps the face layer
// and the close-up alike.
void seeds(cairo_t* cr, int n, Rgba colour, double rx, double ry, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        const Pt p = {float(f::kLips.x + rng.uniform(-40, 40)), float(f::kLips.y + rng.uniform(-16, 14))};
        turnedAbout(cr, p, rng.uniform(-0.5, 0.5), [&] { ellipse(cr, {0, 0}, rx, ry); });
        fillOnly(cr, colour);
    }
}

// base is the stalk end, and the leaf reaches size units from there in the given direction, where
// 90 points straight up.
void leaf(cairo_t* cr, Pt base, double size, double angleDeg) {
    turnedAbout(cr, base, angleDeg * kPi / 180, [&] {
        smoothClosed(cr, {{0, 0}, {float(size * 0.5), float(size * 0.35)}, {float(size), 0}, {float(size * 0.5), float(-size * 0.35)}});
    });
    fillOutline(cr, pal::kGreen, pal::kGreenDeep, 1.5);
}

// Segments of a fruit slice fanning out from below the mouth.
void segments(cairo_t* cr, Rgba flesh, Rgba pith) {
    // Pith goes over the whole area first, and the flesh is laid on top as separate wedges, so the
    // gaps between them show as pith.
    fillReach(cr, 10, pith);
    const Pt hub = {f::kLips.x, f::kLips.y - 30};
    for (int i = 0; i < 7; ++i) {
        // Wedges start every 0.11 pi and are 0.09 pi wide, which leaves 3.6 degrees of pith
        // between neighbours. The seven span 0.12 pi to 0.87 pi, fanning upwards across the mouth.
        const double a0 = kPi * (0.12 + i * 0.11), a1 = a0 + kPi * 0.09;
        // Each wedge begins 8 units out from the hub along its middle line, so the points do not
        // run into each other.
        cairo_move_to(cr, hub.x + 8 * std::cos((a0 + a1) / 2), hub.y + 8 * std::sin((a0 + a1) / 2));
        cairo_arc(cr, hub.x, hub.y, 60, a0, a1);
        cairo_close_path(cr);
    }
    fillOnly(cr, flesh);
}

void drawFruitLips(cairo_t* cr, int item) {
    const Pt m = f::kLips;
    // A spot just past the corner of the mouth at larger x. Leaves, stalks and the small star are
    // placed from here after patternedLips has finished, so the mask does not cut them off.
    const Pt corner = {float(m.x + f::kLipsHalfWidth + 6), m.y + 14};
    switch (item) {
        case 1:  // strawberry
            patternedLips(cr, hex(0xa51f2b), [&] {
                fillReach(cr, 10, hex(0xf0303c));
                seeds(cr, 22, hex(0xffe066), 1.4, 2.4, 11);
            });
            leaf(cr, {corner.x - 4, corner.y}, 20, 30);
            leaf(cr, {corner.x - 4, corner.y}, 16, 90);
            break;
        case 2:  // cherry
            patternedLips(cr, hex(0x6e0d1e), [&] { fillReach(cr, 10, hex(0xc8102e)); });
            ellipse(cr, {float(m.x - 18), float(m.y - 8)}, 9, 4);
            fillOnly(cr, pal::kWhite.withAlpha(0.7));
            cairo_move_to(cr, corner.x, corner.y - 4);
            cairo_curve_to(cr, corner.x + 4, corner.y + 8, corner.x + 10, corner.y + 16, corner.x + 14, corner.y + 22);
            strokeOnly(cr, pal::kGreenDeep, 2);
            circle(cr, {corner.x, corner.y - 6}, 6);
            fillOutline(cr, hex(0xc8102e), hex(0x6e0d1e), 1.5);
            break;
        case 3:  // orange slice
            patternedLips(cr, hex(0xe07a10), [&] { segments(cr, hex(0xffa632), hex(0xfff1c9)); });
            break;
        case 4:  // watermelon
            patternedLips(cr, pal::kGreenDeep, [&] {
                fillReach(cr, 10, hex(0xff5a6e));
                seeds(cr, 12, hex(0x2a1a1e), 1.6, 2.8, 14);
            });
            drawLips(cr, pal::kWhite.withAlpha(0), pal::kGreen);
            break;
        case 5:  // kiwi
            patternedLips(cr, hex(0x7a5230), [&] {
                fillReach(cr, 10, hex(0x8cc63f));
                ellipse(cr, m, 16, 6);
                fillOnly(cr, hex(0xeaf5c4));
                // Fourteen seeds evenly round a flat ring of 24 by 10, just outside the pale core
                // of 16 by 6.
                for (int i = 0; i < 14; ++i) {
                    const double a = 2 * kPi * i / 14;
                    ellipse(cr, {float(m.x + 24 * std::cos(a)), float(m.y + 10 * std::sin(a))}, 1.4, 2.2);
                    fillOnly(cr, hex(0x2a1a1e));
                }
            });
            break;
        case 6:  // lemon
            patternedLips(cr, hex(0xc9a000), [&] { segments(cr, hex(0xffe14a), hex(0xfffbe0)); });
            break;
        case 7:  // blueberry
            patternedLips(cr, hex(0x2b2f80), [&] {
                fillReach(cr, 10, hex(0x4f5fd6));
                seeds(cr, 10, hex(0x8fa0ff), 3, 3, 17);
            });
            star(cr, {corner.x - 2, corner.y + 2}, 6, 2.6, 5);
            fillOutline(cr, hex(0x4f5fd6), hex(0x2b2f80), 1.2);
            break;
        case 8:  // grape
            patternedLips(cr, hex(0x4a1f6e), [&] {
                fillReach(cr, 10, hex(0x8e44c9));
                for (int i = 0; i < 9; ++i) {
                    circle(cr, {float(m.x - 36 + i * 9), float(m.y + ((i % 2) ? 6 : -6))}, 5);
                    strokeOnly(cr, hex(0xc9a0f0), 1.6);
                }
            });
            leaf(cr, {corner.x - 2, corner.y}, 16, 50);
            break;
        case 9:  // peach
            patternedLips(cr, hex(0xd9703a), [&] {
                // A gradient needs a path of its own, as fillReach lays just a flat colour. The
                // rectangle is larger than the mouth and is trimmed by the mask.
                cairo_rectangle(cr, m.x - 70, m.y - 44, 140, 88);
                fillRadial(cr, {m.x - 10, m.y - 6}, 50, hex(0xffc8a0), hex(0xff8a5c));
            });
            leaf(cr, {corner.x - 2, corner.y}, 18, 40);
            break;
        // Takes item 10, and with it any number without a case above.
        default:  // raspberry
            patternedLips(cr, hex(0x9e1140), [&] {
                fillReach(cr, 10, hex(0xe0305e));
                for (int row = 0; row < 4; ++row)
                    for (int i = 0; i < 10; ++i) {
                        // Odd rows are shifted by 5, half the distance between two rings, which
                        // packs them like the beads of a berry.
                        const Pt p = {float(m.x - 45 + i * 10 + (row % 2) * 5), float(m.y - 15 + row * 9)};
                        circle(cr, p, 4.5);
                        strokeOnly(cr, hex(0xff7f9e), 1.4);
                    }
            });
            leaf(cr, {corner.x - 4, corner.y}, 16, 60);
            break;
    }
}

void drawCandyLips(cairo_t* cr, int item) {
    const Pt m = f::kLips;
    const Rgba sprinkles[] = {pal::kRed, pal::kGold, pal::kMintDeep, pal::kSkyDeep, pal::kWhite, pal::kLilacDeep};
    switch (item) {
        case 1:  // lollipop swirl
            patternedLips(cr, pal::kPinkDeep, [&] {
                fillReach(cr, 11, pal::kWhite);
                // Five turns with the radius growing from 1.5 to about 55, pressed to 0.6 of the
                // height to suit the mouth. The first cairo_line_to acts as a move because the
                // fill before it left no current point.
                for (double t = 0; t < 10 * kPi; t += 0.06) {
                    const double r = 1.5 + t * 1.7;
                    cairo_line_to(cr, m.x + r * std::cos(t), m.y + r * std::sin(t) * 0.6);
                }
                strokeOnly(cr, hex(0xff4f9a), 4.5);
            });
            break;
        case 2:  // candy cane
            patternedLips(cr, pal::kRedDeep, [&] {
                fillReach(cr, 11, pal::kWhite);
                stripesThrough(cr, m, 7, 45, pal::kRed);
            });
            break;
        case 3:  // gumdrop with sugar sparkles
            patternedLips(cr, hex(0x1f8a4c), [&] {
                fillReach(cr, 11, hex(0x4fd67f));
                Rng rng(31);
                for (int i = 0; i < 40; ++i) {
                    circle(cr, {float(m.x + rng.uniform(-46, 46)), float(m.y + rng.uniform(-20, 20))}, 1.2);
                    fillOnly(cr, pal::kWhite.withAlpha(0.95));
                }
            });
            // The two sparkles come after the masked pattern and its contour, so they lie on top
            // and may reach over the edge of the lips.
            sparkle(cr, {float(m.x + 34), float(m.y + 18)}, 9, pal::kWhite);
            sparkle(cr, {float(m.x - 30), float(m.y - 14)}, 7, pal::kGold);
            break;
        case 4:  // peppermint
            patternedLips(cr, pal::kRedDeep, [&] {
                fillReach(cr, 11, pal::kWhite);
                // Eight red wedges of 22.5 degrees alternate with the white ground, meeting at the
                // centre of the mouth.
                for (int w = 0; w < 16; w += 2) {
                    cairo_move_to(cr, m.x, m.y);
                    cairo_arc(cr, m.x, m.y, 80, w * kPi / 8, (w + 1) * kPi / 8);
                    cairo_close_path(cr);
                }
                fillOnly(cr, pal::kRed);
            });
            break;
        case 5:  // chocolate with sprinkles
            patternedLips(cr, hex(0x3a1c10), [&] {
                fillReach(cr, 11, hex(0x7a4424));
                Rng rng(35);
                for (int i = 0; i < 22; ++i) {
                    const Pt p = {float(m.x + rng.uniform(-44, 44)), float(m.y + rng.uniform(-18, 16))};
                    const double a = rng.uniform(0, kPi);
                    cairo_move_to(cr, p.x - 3 * std::cos(a), p.y - 3 * std::sin(a));
                    cairo_line_to(cr, p.x + 3 * std::cos(a), p.y + 3 * std::sin(a));
                    strokeOnly(cr, sprinkles[i % 6], 2.2);
                }
            });
            break;
        case 6:  // cotton candy
            patternedLips(cr, hex(0xd0609a), [&] {
                cairo_rectangle(cr, m.x - 70, m.y - 44, 140, 88);
                // The colour changes along x alone, so the y values of the gradient do not matter.
                // The pattern is created here and must be released after the fill.
                cairo_pattern_t* g = cairo_pattern_create_linear(m.x - 50, 0, m.x + 50, 0);
                cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.7, 0.85);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.7, 0.88, 1);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                Rng rng(36);
                for (int i = 0; i < 12; ++i) {
                    circle(cr, {float(m.x + rng.uniform(-44, 44)), float(m.y + rng.uniform(-16, 16))}, rng.uniform(3, 6));
                    fillOnly(cr, pal::kWhite.withAlpha(0.5));
                }
            });
            break;
        case 7:  // rainbow stripes
            patternedLips(cr, hex(0x7a3b8f), [&] {
                for (int b = 0; b < 6; ++b) {
                    // Bands go downwards from the first colour at the top, 8 apart and 8.5 high,
                    // so that each pair overlaps by half a unit.
                    cairo_rectangle(cr, m.x - 70, m.y + 22 - b * 8.0, 140, 8.5);
                    fillOnly(cr, kRainbow[b]);
                }
            });
            break;
        case 8:  // bubblegum with a bubble
            patternedLips(cr, hex(0xd0407e), [&] { fillReach(cr, 11, hex(0xff8fc8)); });
            // The bubble is drawn after the lips and outside their mask, slightly see-through, so
            // the mouth shimmers through it.
            circle(cr, {float(m.x + 6), float(m.y - 2)}, 17);
            fillOutline(cr, hex(0xffb3dc, 0.85), hex(0xd0407e), 2);
            ellipse(cr, {float(m.x), float(m.y + 6)}, 5, 3);
            fillOnly(cr, pal::kWhite.withAlpha(0.8));
            break;
        case 9:  // jelly beans
            patternedLips(cr, hex(0xb84a8a), [&] {
                fillReach(cr, 11, pal::kPinkPale);
                Rng rng(39);
                for (int i = 0; i < 14; ++i) {
                    const Pt p = {float(m.x - 42 + (i % 7) * 14), float(m.y + (i < 7 ? 7 : -8) + rng.uniform(-2, 2))};
                    ellipse(cr, p, 6, 3.5);
                    // Stepping by 5 in a ring of 6 walks the colours backwards, and a bean in the
                    // lower row differs from the one above it: bean 0 takes entry 0 and bean 7
                    // entry 5.
                    fillOnly(cr, kRainbow[(i * 5) % 6]);
                }
            });
            break;
        default:  // caramel drizzle
            patternedLips(cr, hex(0x8a5410), [&] {
                fillReach(cr, 11, hex(0xf2b441));
                cairo_move_to(cr, m.x - 50, m.y + 4);
                for (int i = 0; i < 10; ++i) cairo_line_to(cr, m.x - 45 + i * 10, m.y + ((i % 2) ? -10 : 8));
                strokeOnly(cr, hex(0x8a4a14), 3.5);
            });
            break;
    }
}
}  // namespace

// Tells whether item 0 has a picture. faceLayers and closeUps save a tiny blank image where it has
// none, so this must agree with the tables: a category added here needs a usable row 0.
bool hasStartLook(int category) { return category == 1 || category == 3 || category == 4 || category == 6; }

// Draws in face coordinates at a fixed place, so one function serves the face layer, the close-up
// and the tray icon; the caller sets the transform. Categories without a case draw nothing.
void drawMakeupItem(cairo_t* cr, int category, int item) {
    // Besides skipping the empty rows, this keeps item 0 of categories 8, 10 and 11 from landing
    // in the default case of their switches, which would draw the look of item 10.
    if (item == 0 && !hasStartLook(category)) return;
    switch (category) {
        case 1: drawIrises(cr, item); break;
        case 2: drawBlush(cr, item); break;
        case 3: drawBrows(cr, item); break;
        case 4: drawLashes(cr, item); break;
        case 5: drawShadows(cr, item); break;
        case 6: {
            const LipLook& l = kLipsticks[item];
            drawLips(cr, l.fill, l.deep);
            if (l.glitter) glitterOnLips(cr, uint32_t(300 + item));
            break;
        }
        case 8: drawCandyShadows(cr, item); break;
        case 10: drawFruitLips(cr, item); break;
        case 11: drawCandyLips(cr, item); break;
        default: break;
    }
}

// Adds both openings to the path without painting. zoomFrames puts them in a rectangle and clips
// by the even-odd rule, which keeps the backdrop out of the eyes.
void eyeOpeningsPath(cairo_t* cr) {
    for (Pt c : kEyes) eyePath(cr, c);
}

void drawEyeWhites(cairo_t* cr) {
    // A little larger than the openings, so no seam shows along the lids.
    for (Pt c : kEyes) eyePath(cr, c, 2);
    fillOnly(cr, pal::kWhite);
    for (Pt c : kEyes) {
        cairo_save(cr);
        eyePath(cr, c, 2);
        cairo_clip(cr);
        // The ellipse is centred on the top of the lid, so its upper half lies outside the eye and
        // is removed by the clip; what stays is a band of shade up to 14 deep.
        ellipse(cr, {c.x, float(c.y + kLidTop)}, f::kEyeHalfWidth, 14);
        fillOnly(cr, hex(0xdfe6f5, 0.8));  // the lid's soft shadow on the white
        cairo_restore(cr);
    }
}

void drawEyeLiner(cairo_t* cr) {
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        const double out = outerSide(e);
        // The upper line stops just short of both corners, and the flick below starts at 0.06 pi,
        // within the end of this line, so the two strokes join.
        arc(cr, c, f::kEyeHalfWidth, kLidTop, kPi * 0.04, kPi * 0.96);
        strokeOnly(cr, pal::kEyeLine, kLinerWidth);
        // A small flick at the outer corner.
        const Pt corner = upperLid(c, out > 0 ? kPi * 0.06 : kPi * 0.94);
        cairo_move_to(cr, corner.x, corner.y);
        cairo_line_to(cr, corner.x + out * 9, corner.y + 7);
        strokeOnly(cr, pal::kEyeLine, 5);
        // Under the eye there is just a thin, fainter line along the middle half of the lower lid,
        // drawn narrower than the opening.
        arc(cr, c, f::kEyeHalfWidth * 0.8, kLidBottom, kPi * 1.25, kPi * 1.75);
        strokeOnly(cr, pal::kEyeLine.withAlpha(0.6), 3);
    }
}

void drawMakeupHair(cairo_t* cr) {
    drawFrontHair(cr, false);
    // A red velvet bow with white dots on her right.
    const Pt bow = {f::kCentre.x + 168, 936};
    // The same wing is drawn twice, mirrored by the sign of s. The knot follows after the loop and
    // covers the points where the wings meet.
    for (int s = -1; s <= 1; s += 2) {
        smoothClosed(cr, {{bow.x, bow.y}, {bow.x + s * 46.f, bow.y + 32}, {bow.x + s * 56.f, bow.y}, {bow.x + s * 46.f, bow.y - 32}});
        fillOutline(cr, pal::kRed, pal::kRedDeep, 5);
        for (int i = 0; i < 2; ++i) {
            circle(cr, {bow.x + s * (24.f + i * 14), bow.y + (i ? -8.f : 10.f)}, 4);
            fillOnly(cr, pal::kWhite);
        }
    }
    circle(cr, bow, 13);
    fillOutline(cr, pal::kRedDeep, pal::kRedDeep.mix(pal::kLine, 0.4), 4);
}

void drawGirlWithOpenEyes(cairo_t* cr) {
    drawBackHair(cr);
    // Skin in the dress's V neck (its corners at the shoulder line + 12, its point 80 below it),
    // drawn over the neck's lower edge, and the collar's edge again on top.
    const float cx = f::kCentre.x;
    const std::vector<Pt> collar = {{cx - 70, f::kShoulderY + 12}, {cx, f::kShoulderY - 80}, {cx + 70, f::kShoulderY + 12}};
    // From back to front: hair, dress, skin in the neckline, collar edge, head. The head comes
    // last and covers the upper part of the neck.
    drawShoulders(cr, Outfit::ChristmasDress);
    polygon(cr, collar);
    fillOnly(cr, pal::kSkin);
    // The edge is an open line through three points, so the V gets no stroke across its top.
    cairo_move_to(cr, collar[0].x, collar[0].y);
    cairo_line_to(cr, collar[1].x, collar[1].y);
    cairo_line_to(cr, collar[2].x, collar[2].y);
    strokeOnly(cr, pal::kRedDeep, 6);
    drawBareHeadWithOpenEyes(cr);
}

namespace {
void drawClosedEyes(cairo_t* cr) {
    for (int e = 0; e < 2; ++e) {
        const Pt c = kEyes[e];
        const double out = outerSide(e), w = f::kEyeHalfWidth;
        // Skin covers the opening, grown by 1 to hide its rim, before the closed lid is drawn over
        // it.
        eyePath(cr, c, 1);
        fillOnly(cr, pal::kSkin);
        cairo_move_to(cr, c.x - w, c.y + 4);
        // The lid hangs in a curve from 4 above the eye's centre at the corners to 11 below it in
        // the middle. The lashes start along its outer half and point down and outwards.
        cairo_curve_to(cr, c.x - w * 0.5, c.y - 16, c.x + w * 0.5, c.y - 16, c.x + w, c.y + 4);
        strokeOnly(cr, pal::kEyeLine, kLinerWidth);
        for (int i = 0; i < 3; ++i) {
            const Pt base = {float(c.x + out * (w * (0.35 + 0.25 * i))), float(c.y - 9 + i * 4.5)};
            cairo_move_to(cr, base.x, base.y);
            cairo_line_to(cr, base.x + out * 7, base.y - 10 + i * 2);
        }
        strokeOnly(cr, pal::kEyeLine, 4.5);
    }
}
}  // namespace

// Builds her face with the start looks, as the parts ask: eyes open, closed or left as holes,
// brows and lips on or off. Hair goes on last, over the brows and lids.
void drawFacePicture(cairo_t* cr, const FacePicture& parts) {
    // Drawn apart, so that the openings stay transparent in the result when the eyes are left out.
    cairo_push_group(cr);
    drawGirlWithOpenEyes(cr);
    if (parts.eyes == Eyes::Open) {
        // White and iris are first put together in the right order in a group of their own.
        // Painted one by one behind the face, the iris would end up behind the white.
        cairo_push_group(cr);
        drawEyeWhites(cr);
        drawMakeupItem(cr, 1, 0);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);  // behind the lids
        cairo_paint(cr);
        // The normal operator has to come back here; otherwise brows, liner, lips and hair would
        // also be painted behind the face.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    if (parts.brows) drawMakeupItem(cr, 3, 0);
    // Closed lids bring their own line and lashes. Empty openings get the liner but no lashes,
    // which leaves room for lashes laid over the frame later.
    if (parts.eyes == Eyes::Closed) {
        drawClosedEyes(cr);
    } else {
        drawEyeLiner(cr);
        if (parts.eyes == Eyes::Open) drawMakeupItem(cr, 4, 0);
    }
    if (parts.lips) drawMakeupItem(cr, 6, 0);
    drawMakeupHair(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Goes through the scene's own table from back to front, so a tray icon stacks its layers in the
// same order as that table. A row with a category number draws the chosen item; a row with 0
// stands for a fixed picture.
void drawMadeUpFace(cairo_t* cr, const MakeupChoice& m) {
    using sp_content::MakeupPicture;
    for (const sp_content::MakeupFaceRow& row : sp_content::kMakeupFaceOrder) {
        if (const int k = row.category) {
            // A category whose flag is 0 has no switch and is drawn in any case, with its start
            // look if nothing was chosen. The others appear just when they are marked as shown.
            if (m.shown[k] || sp_content::kMakeupCategories[k].flag == 0) drawMakeupItem(cr, k, m.item[k]);
            continue;
        }
        switch (row.picture) {
            case MakeupPicture::Background: break;  // the face alone
            case MakeupPicture::EyeWhite: drawEyeWhites(cr); break;
            case MakeupPicture::Girl:
                // The girl is painted in a group so that her eye openings stay clear in it and the
                // layers painted earlier, such as the eye whites, remain visible through them.
                cairo_push_group(cr);
                drawGirlWithOpenEyes(cr);
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
                break;
            case MakeupPicture::EyeLiner: drawEyeLiner(cr); break;
            case MakeupPicture::Hair: drawMakeupHair(cr); break;
        }
    }
}

}  // namespace sp::art
