// The girl's face, hair and figure, drawn from the geometry model.
#include "resources/generator/girl.h"

#include <cmath>
#include <vector>

#include "resources/generator/draw.h"

namespace sp::art {

using namespace geo;
namespace f = geo::face;

namespace {
// Draws the girl from cairo paths that are filled and stroked through the drawing helpers, so a
// part painted later covers what lies beneath it. Face, hair and shoulders use face-space
// coordinates with y up, while legs, dress and arms take scene units straight from a Figure.
// withFaceMap joins the two by running face-space drawing under a transform, which is how
// drawFigure puts the same head on a small body. Nothing is kept between calls except what the
// cairo context holds, so the order of calls is the layering: back hair, body, head, front hair.
constexpr double kPi = 3.14159265358979323846;
// A multiple of 4, so samples fall on the extreme points: with inset 0, step 40 is the forehead
// top at y = 692 + 205 = 897 and step 120 the chin at y = 492.
constexpr int kOutlineSteps = 160;

// std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of the
// magnitude and the sign put back. For example, signedPow(-0.25, 0.5) is -0.5, which lets one
// formula serve both sides of the face.
double signedPow(double v, double e) { return v < 0 ? -std::pow(-v, e) : std::pow(v, e); }
}  // namespace

// Samples a superellipse: x from cos^(2/n) and y from sin^(2/n) satisfy |x/rx|^n + |y/ry|^n = 1,
// with a different n above and below the centre. At inset 0 this is the curve of
// face::halfWidthAt, so change both together or face::contains stops matching the drawn face. The
// inset shortens the radii instead of offsetting along the edge, and a negative one enlarges the
// outline.
void faceOutlinePath(cairo_t* cr, double inset) {
    std::vector<Pt> pts;
    const double rx = f::kHalfWidth - inset;
    for (int i = 0; i < kOutlineSteps; ++i) {
        const double t = 2 * kPi * i / kOutlineSteps;
        const double c = std::cos(t), s = std::sin(t);
        double x, y;
        if (s >= 0) {
            x = f::kCentre.x + rx * signedPow(c, 2 / f::kTopExponent);
            y = f::kCentre.y + (f::kTopHeight - inset) * std::pow(s, 2 / f::kTopExponent);
        } else {
            // The share of the way down to the chin, which also drives the taper. Halfway round to
            // the chin it is 0.707, so the jaw narrows by 0.12 * 0.5 to 94%: 202 * 0.707 * 0.94
            // gives a half width of about 134.
            const double down = std::pow(-s, 2 / f::kChinExponent);
            x = f::kCentre.x + rx * signedPow(c, 2 / f::kChinExponent) * (1 - f::kChinTaper * down * down);
            y = f::kCentre.y - (f::kChinHeight - inset) * down;
        }
        pts.push_back({float(x), float(y)});
    }
    polygon(cr, pts);
}

// Adds a closed eye outline to the current path without painting it, so callers can fill it, clip
// to it or erase through it. grow widens all the radii by the same amount.
void eyePath(cairo_t* cr, Pt c, double grow) {
    // Round top, flatter bottom: two half-ellipses.
    const double rx = f::kEyeHalfWidth + grow, top = f::kEyeHalfHeight + grow, bottom = f::kEyeHalfHeight * 0.82 + grow;
    // Without a fresh sub-path, the arc would be joined by a line to whatever point the path ended
    // on, which matters when two eyes go into one path.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, top);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    // Path points are transformed as they are added, so dropping the scale here keeps the ellipse
    // but lets a later stroke have an even pen width.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, bottom);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

namespace {
// d mirrors the inner fold for the other ear. The ear is a whole ellipse; the face painted
// afterwards hides its inner part and leaves about 24 units showing beyond the cheek.
void drawEar(cairo_t* cr, Pt c, bool left) {
    ellipse(cr, c, f::kEarHalf.w, f::kEarHalf.h);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, f::kOutlineWidth);
    const double d = left ? 1 : -1;
    cairo_move_to(cr, c.x + d * 8, c.y + 24);
    cairo_curve_to(cr, c.x - d * 16, c.y + 18, c.x - d * 16, c.y - 18, c.x + d * 4, c.y - 24);
    strokeOnly(cr, pal::kSkinShade.mix(pal::kSkinLine, 0.4), 5);
}

// Paints from the white outwards to the lashes: white, clipped iris and pupil, then the lids
// unclipped so their strokes may cross the eye's edge.
void drawEye(cairo_t* cr, Pt c, bool left) {
    const double outer = left ? -1 : 1;
    eyePath(cr, c);
    fillOnly(cr, pal::kWhite);
    // outer * -3 moves each iris 3 units towards the nose: right for the left eye, left for the
    // right eye.
    const Pt iris = {c.x + float(outer * -3), c.y - 3};
    cairo_save(cr);
    eyePath(cr, c);
    // The iris reaches 35 units below the eye centre but the lower edge is only 32.8 down, so the
    // clip trims it to sit behind the lower lid.
    cairo_clip(cr);
    circle(cr, iris, f::kIrisRadius);
    fillRadial(cr, {iris.x, iris.y - 8}, f::kIrisRadius, pal::kIris.mix(pal::kWhite, 0.25), pal::kIrisDeep);
    circle(cr, iris, f::kIrisRadius);
    strokeOnly(cr, pal::kIrisDeep, 3);
    circle(cr, iris, f::kPupilRadius);
    fillOnly(cr, hex(0x1d2440));
    // The highlights are offset the same way in both eyes, not mirrored, so the light seems to
    // come from one side.
    circle(cr, {iris.x + 11, iris.y + 12}, 10);
    fillOnly(cr, pal::kWhite);
    circle(cr, {iris.x - 12, iris.y - 12}, 5);
    fillOnly(cr, pal::kWhite.withAlpha(0.85));
    cairo_restore(cr);
    // Upper lid with a lash flick at the outer corner, thin lower lid.
    const double rx = f::kEyeHalfWidth, top = f::kEyeHalfHeight;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, top);
    cairo_arc(cr, 0, 0, 1, kPi * 0.06, kPi * 0.94);
    cairo_restore(cr);
    strokeOnly(cr, pal::kEyeLine, 8);
    // Two curled lashes at the outer corner.
    for (int i = 0; i < 2; ++i) {
        // Measured from the top of the lid towards the outer corner: the right eye gets 0.3 pi and
        // 0.17 pi, the left eye the mirrored 0.7 pi and 0.83 pi.
        const double a = kPi / 2 - outer * (kPi * (0.2 + i * 0.13));  // along the lid, near the corner
        const Pt base = {float(c.x + rx * std::cos(a)), float(c.y + top * std::sin(a))};
        const Pt tip = {float(base.x + outer * (16 + i * 3)), float(base.y + 14 - i * 4)};
        cairo_move_to(cr, base.x, base.y);
        cairo_curve_to(cr, base.x + outer * 4, base.y + 10, tip.x - outer * 6, tip.y, tip.x, tip.y);
    }
    strokeOnly(cr, pal::kEyeLine, 6);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // The same height as the eye's lower half but only 0.8 of its width, so this short arc touches
    // the eye's edge at the lowest point and curls up inside it.
    cairo_scale(cr, rx * 0.8, f::kEyeHalfHeight * 0.82);
    cairo_arc(cr, 0, 0, 1, kPi * 1.3, kPi * 1.7);
    cairo_restore(cr);
    strokeOnly(cr, pal::kEyeLine.withAlpha(0.6), 3);
}

void drawNose(cairo_t* cr) {
    const Pt n = f::kNose;
    cairo_move_to(cr, n.x - f::kNoseSize * 0.6, n.y + 2);
    cairo_curve_to(cr, n.x - 6, n.y - 10, n.x + 6, n.y - 10, n.x + f::kNoseSize * 0.6, n.y + 2);
    strokeOnly(cr, pal::kSkinLine, 5);
    circle(cr, {n.x + 6, n.y + 8}, 5);
    fillOnly(cr, pal::kWhite.withAlpha(0.6));
}

void drawCheeks(cairo_t* cr) {
    for (Pt c : {f::kCheekLeft, f::kCheekRight}) {
        circle(cr, c, f::kCheekRadius);
        // The gradient fades to zero alpha at the circle's own radius, so no rim shows; keep the
        // two radii equal.
        fillRadial(cr, c, f::kCheekRadius, pal::kBlush, pal::kBlush.withAlpha(0));
    }
}
}  // namespace

// The closed outline runs from the left corner over two upper curves to the right corner, then
// back under the lower lip. The mouth line, gloss and corner ticks are laid on top, so fill and
// line alone recolour the mouth.
void drawLips(cairo_t* cr, Rgba fill, Rgba line) {
    const Pt m = f::kLips;
    const double w = f::kLipsHalfWidth, h = f::kLipsHalfHeight;
    // Smiling mouth: a cupid's bow on top, a full rounded lower lip.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, m.x - w, m.y + 4);
    cairo_curve_to(cr, m.x - w * 0.6, m.y + h * 0.9, m.x - w * 0.25, m.y + h * 1.05, m.x, m.y + h * 0.55);
    cairo_curve_to(cr, m.x + w * 0.25, m.y + h * 1.05, m.x + w * 0.6, m.y + h * 0.9, m.x + w, m.y + 4);
    // The control points lie 1.3 h = 24.7 below the centre, but a cubic gets only three quarters
    // of the way to them: the lip's lowest point is (2 * 4 - 6 * 24.7) / 8, about 17.5 below,
    // inside the half height of 19.
    cairo_curve_to(cr, m.x + w * 0.7, m.y - h * 1.3, m.x - w * 0.7, m.y - h * 1.3, m.x - w, m.y + 4);
    cairo_close_path(cr);
    fillOutline(cr, fill, line, 5);
    cairo_move_to(cr, m.x - w * 0.85, m.y + 2);
    cairo_curve_to(cr, m.x - w * 0.3, m.y - h * 0.35, m.x + w * 0.3, m.y - h * 0.35, m.x + w * 0.85, m.y + 2);
    strokeOnly(cr, line, 4);
    ellipse(cr, {float(m.x + w * 0.3), float(m.y - h * 0.55)}, w * 0.22, h * 0.18);
    fillOnly(cr, pal::kWhite.withAlpha(0.55));
    // Little upturned corners: she is smiling.
    for (int s = -1; s <= 1; s += 2) {
        // The ticks end 58 units from the mouth's middle, wider than the lips' own 46, so allow
        // for them when sizing anything that must hold the whole mouth.
        cairo_move_to(cr, m.x + s * (w - 2), m.y + 4);
        cairo_curve_to(cr, m.x + s * (w + 6), m.y + 6, m.x + s * (w + 10), m.y + 10, m.x + s * (w + 12), m.y + 16);
    }
    strokeOnly(cr, line, 4);
}

void drawNeatBrows(cairo_t* cr, Rgba colour) {
    for (Pt c : {f::kBrowLeft, f::kBrowRight}) {
        const double half = f::kBrowLength / 2;
        const bool left = c.x < f::kCentre.x;
        // The sign flips with the side so the two brows tilt as mirror images.
        const double lift = left ? 3 : -3;  // inner ends a touch lower
        cairo_move_to(cr, c.x - half, c.y - f::kBrowArch / 2 - lift);
        cairo_curve_to(cr, c.x - half * 0.4, c.y + f::kBrowArch, c.x + half * 0.4, c.y + f::kBrowArch,
                       c.x + half, c.y - f::kBrowArch / 2 + lift);
        strokeOnly(cr, colour, f::kBrowThickness);
    }
}

void drawBushyBrow(cairo_t* cr, Pt c, bool left) {
    // A thick, shaggy brow that hides the neat one beneath until it is plucked away.
    const double d = left ? 1 : -1;
    std::vector<Pt> pts;
    // Keep this even: long and short points alternate, and an odd count would put two long ones
    // side by side where the outline closes.
    const int n = 18;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        const double shag = (i % 2 == 0) ? 1.0 : 0.88;
        pts.push_back({float(c.x + 70 * std::cos(t) * shag), float(c.y + 4 + 28 * std::sin(t) * shag + 6 * std::cos(t) * d)});
    }
    smoothClosed(cr, pts);
    fillOutline(cr, pal::kHairDeep, pal::kHairDeep.mix(pal::kLine, 0.5), 4);
    // Stray hairs sticking out above and below: these are what the tweezers take.
    for (int i = 0; i < 8; ++i) {
        // Eight hairs from 56 left to 56 right of the middle. Heights and leans vary by remainders
        // of i, not by random numbers, so every run draws the same brow.
        const double x = c.x - 56 + i * 16;
        const double lean = d * (i % 2 ? 6 : -4);
        cairo_move_to(cr, x, c.y + 22 + (i % 3) * 3);
        cairo_line_to(cr, x + lean, c.y + 36 + (i % 2) * 4);
        cairo_move_to(cr, x + 6, c.y - 16);
        cairo_line_to(cr, x + 6 - lean, c.y - 27 - (i % 2) * 3);
    }
    strokeOnly(cr, pal::kHairDeep, 4);
    // A soft sheen so the brow reads as fluffy, not flat.
    ellipse(cr, {float(c.x - d * 10), float(c.y + 10)}, 40, 7);
    fillOnly(cr, pal::kHair.withAlpha(0.6));
}

// Paints skin, shading, cheeks and nose, but no eyes, brows or lips, so that callers can add those
// or cut eye holes. The ears come first because the face must cover their inner halves.
void drawBareHead(cairo_t* cr) {
    drawEar(cr, f::kEarLeft, true);
    drawEar(cr, f::kEarRight, false);
    faceOutlinePath(cr);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, f::kOutlineWidth);
    // Soft shade under the hairline and along the jaw.
    cairo_save(cr);
    faceOutlinePath(cr);
    cairo_clip(cr);
    // One outline lies outside the face and one 16 units inside it. With the clip to the face,
    // only a band along the edge is left to shade.
    faceOutlinePath(cr, -30);
    faceOutlinePath(cr, 16);
    // Under cairo's default winding rule two outlines running the same way would fill the whole
    // face; even-odd leaves the inner one open. The restore below puts back both the rule and the
    // clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillOnly(cr, pal::kSkinShade.withAlpha(0.35));
    cairo_restore(cr);
    drawCheeks(cr);
    drawNose(cr);
}

// Makes the eyes transparent holes, so a separate layer placed beneath the finished image can show
// through.
void drawBareHeadWithOpenEyes(cairo_t* cr) {
    drawBareHead(cr);
    eyePath(cr, f::kEyeLeft);
    eyePath(cr, f::kEyeRight);
    // CLEAR removes everything already on the target inside the eyes, not just the skin, so
    // anything meant to stay there must be drawn after this call.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    // The operator is set to OVER rather than restored, so a caller working with another operator
    // has to set it again.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void drawHead(cairo_t* cr, const FaceLook& look) {
    drawBareHead(cr);
    drawEye(cr, f::kEyeLeft, true);
    drawEye(cr, f::kEyeRight, false);
    drawNeatBrows(cr, pal::kHairDeep);
    if (look.lips) drawLips(cr, pal::kLips, pal::kLipsDeep);
}

// Must be painted before body and head, since it is a solid shape with no opening for the face.
// The points are mirrored about the face's middle, so move them in pairs. Mixing half of deep into
// the fill sets it apart from the front hair.
void drawBackHair(cairo_t* cr, const HairColours& colours) {
    const float cx = f::kCentre.x;
    smoothClosed(cr, {{cx, f::kHairTop},
                      {cx + 170, 975},
                      {cx + f::kHairHalfWidth, 850},
                      {cx + 250, 640},
                      {cx + 262, 470},
                      {cx + 215, 400},
                      {cx, 420},
                      {cx - 215, 400},
                      {cx - 262, 470},
                      {cx - 250, 640},
                      {cx - f::kHairHalfWidth, 850},
                      {cx - 170, 975}});
    fillOutline(cr, colours.deep.mix(colours.fill, 0.5), colours.deep, 6);
}

// A single outline goes up the left side, over the dome and down the right, then returns along the
// inner edge of the locks and the hairline, which leaves the face open. At eye level the left lock
// spans about x = 80 to 136 and the face ends near 116, so the locks hide the visible part of the
// ears.
void drawFrontHair(cairo_t* cr, bool headband, const HairColours& colours) {
    const float cx = f::kCentre.x;
    const float inL = f::kSideLockInnerLeft, inR = f::kSideLockInnerRight;
    smoothClosed(cr, {{cx - 218, 430}, {cx - 240, 600}, {cx - 236, 800}, {cx - 210, 930}, {cx - 130, 996},
                      {cx, f::kHairTop + 2}, {cx + 130, 996}, {cx + 210, 930}, {cx + 236, 800}, {cx + 240, 600},
                      {cx + 218, 430}, {inR + 2, 470}, {inR + 4, 600}, {inR, 740}, {inR - 8, 835}, {cx + 150, 888},
                      {cx + 70, 902}, {cx, 906}, {cx - 70, 902}, {cx - 150, 888}, {inL + 6, 835}, {inL, 740},
                      {inL - 2, 600}, {inL, 470}});
    // Cairo's fill and stroke clear the path, so a copy is kept to clip the strands to the same
    // shape. The copy belongs to this function and is freed before the early return for hair
    // without a headband.
    cairo_path_t* hair = cairo_copy_path(cr);
    fillOutline(cr, colours.fill, colours.deep, 6);
    // Shine and strands, kept inside the hair.
    cairo_save(cr);
    cairo_append_path(cr, hair);
    cairo_clip(cr);
    cairo_move_to(cr, cx - 150, 975);
    cairo_curve_to(cr, cx - 60, 1000, cx + 60, 1000, cx + 150, 975);
    strokeOnly(cr, colours.shine.withAlpha(0.8), 14);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            const float x = cx + side * (205 + i * 12);
            cairo_move_to(cr, x, 900);
            cairo_curve_to(cr, x + side * 14, 760, x - side * 8, 620, x + side * 4, 480);
        }
    }
    strokeOnly(cr, colours.deep.withAlpha(0.45), 4);
    cairo_restore(cr);
    cairo_path_destroy(hair);
    if (!headband) return;
    // Spa headband: a pink polka-dot band over the hairline with a bow.
    cairo_move_to(cr, cx - 222, 880);
    cairo_curve_to(cr, cx - 150, 985, cx + 150, 985, cx + 222, 880);
    cairo_path_t* band = cairo_copy_path(cr);
    // Stroking the same curve at 44 and then at 34 leaves a 5-unit darker border along both edges
    // of the band.
    strokeOnly(cr, pal::kPinkDeep, 44);
    cairo_append_path(cr, band);
    strokeOnly(cr, pal::kPink, 34);
    for (int i = 0; i < 9; ++i) {
        // Half steps keep the dots off the band's ends. x and y evaluate the band's own cubic at
        // t, so its control points are repeated here and must change along with the curve above.
        // The middle dot, i = 4, has t = 0.5 and lands at (cx, 958.75).
        const double t = (i + 0.5) / 9;
        const double u = 1 - t;
        const double x = u * u * u * (cx - 222) + 3 * u * u * t * (cx - 150) + 3 * u * t * t * (cx + 150) + t * t * t * (cx + 222);
        const double y = u * u * u * 880 + 3 * u * u * t * 985 + 3 * u * t * t * 985 + t * t * t * 880;
        circle(cr, {float(x), float(y)}, 6);
        fillOnly(cr, pal::kWhite);
    }
    cairo_path_destroy(band);
    const Pt bow = {cx + 130, 958};
    for (int s = -1; s <= 1; s += 2) {
        smoothClosed(cr, {{bow.x, bow.y}, {bow.x + s * 50.f, bow.y + 38}, {bow.x + s * 62.f, bow.y}, {bow.x + s * 50.f, bow.y - 36}});
        fillOutline(cr, pal::kPink, pal::kPinkDeep, 5);
    }
    // The knot goes on last to cover the point where the two loops meet.
    circle(cr, bow, 15);
    fillOutline(cr, pal::kPinkDeep, pal::kPinkDeep.mix(pal::kLine, 0.4), 4);
}

// Draw this before the head: the neck runs up to y = 652, far above the chin at 492, and relies on
// the face to hide its top. Of the shadow centred on y = 500, only the lowest 14 units or so show
// below the chin. Any outfit other than the spa robe gets the plain red top.
void drawShoulders(cairo_t* cr, Outfit outfit) {
    const float cx = f::kCentre.x;
    // Neck with a soft shadow under the chin.
    roundedRect(cr, cx - f::kNeckHalfWidth, f::kNeckBottom - 40, 2 * f::kNeckHalfWidth, f::kCentre.y - f::kNeckBottom, 20);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, f::kOutlineWidth);
    ellipse(cr, {cx, 500}, f::kNeckHalfWidth, 22);
    fillOnly(cr, pal::kSkinShade.withAlpha(0.8));
    const float top = f::kShoulderY, w = f::kShoulderHalfWidth;
    smoothOpen(cr, {{cx - w - 30, 180}, {cx - w, top - 90}, {cx - w + 60, top}, {cx - 70, top + 12}});
    cairo_line_to(cr, cx - 70, top + 12);
    cairo_line_to(cr, cx, top - 80);
    cairo_line_to(cr, cx + 70, top + 12);
    cairo_curve_to(cr, cx + w - 60, top, cx + w - 10, top - 40, cx + w, top - 90);
    cairo_line_to(cr, cx + w + 30, 180);
    cairo_close_path(cr);
    if (outfit == Outfit::SpaRobe) {
        fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.6), 6);
        // Pink trim along the robe's collar.
        cairo_move_to(cr, cx - 80, top + 14);
        cairo_line_to(cr, cx, top - 86);
        cairo_line_to(cr, cx + 80, top + 14);
        strokeOnly(cr, pal::kPink, 22);
        for (int i = 0; i < 7; ++i) {
            circle(cr, {float(cx - 180 + i * 60), float(top - 60 - (i % 2) * 40)}, 5);
            fillOnly(cr, pal::kPinkPale);
        }
    } else {
        fillOutline(cr, pal::kRed, pal::kRedDeep, 6);
    }
}

// Cairo applies the last transform first, so a point is moved by -faceOrigin, scaled, then moved
// to sceneOrigin, just as FaceMap::map does. With dressup::kFace the lips at (312, 580) land at
// about (293.7, 913). Line widths scale too: a 6-unit outline becomes 1.38. The save and restore
// keep the transform, and any state draw changes, from leaking out.
void withFaceMap(cairo_t* cr, const FaceMap& map, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, map.sceneOrigin.x, map.sceneOrigin.y);
    cairo_scale(cr, map.scale, map.scale);
    cairo_translate(cr, -map.faceOrigin.x, -map.faceOrigin.y);
    draw();
    cairo_restore(cr);
}

// --- the whole figure -----------------------------------------------------------------------------

namespace {
// Each leg extends 0.6 of its width above the hem, 15.6 units on the dress-up figure, so the skirt
// painted later hides the rounded top and no gap opens at the hem.
void drawLegsAndShoes(cairo_t* cr, const Figure& g) {
    for (int s = -1; s <= 1; s += 2) {
        const float x = g.x + s * g.legGap;
        roundedRect(cr, x - g.legWidth / 2, g.ankleY - g.legWidth * 0.4f, g.legWidth, g.hemY + g.legWidth - g.ankleY,
                    g.legWidth / 2);
        cairo_path_t* leg = cairo_copy_path(cr);
        fillStripes(cr, pal::kWhite, pal::kRed, g.legWidth * 0.4, 20);
        cairo_append_path(cr, leg);
        strokeOnly(cr, pal::kLine, g.line);
        cairo_path_destroy(leg);
        const float h = g.ankleY - g.feetY, w = g.legWidth;
        // Multiplying by s points the toe outwards: the shoe reaches 1.2 leg widths to the outer
        // side and 0.6 to the inner.
        smoothClosed(cr, {{x - w * 0.6f, g.feetY}, {x + s * w * 1.1f, g.feetY}, {x + s * w * 1.2f, g.feetY + h * 0.6f},
                          {x + s * w * 0.3f, g.ankleY}, {x - s * w * 0.6f, g.ankleY - h * 0.1f}});
        fillOutline(cr, pal::kGreen, pal::kGreenDeep, g.line);
        circle(cr, {x + s * w * 0.5f, g.feetY + h * 0.5f}, w * 0.18);
        fillOnly(cr, pal::kGold);
    }
}

// Hand centre for side -1 (smaller x) or 1, a little below the waist. The dress-up figure gives 26
// + 16 * 1.3 = 46.8 units from the middle and y = 640 - 232 * 0.2 = 593.6.
Pt handOf(const Figure& g, int side) {
    return {g.x + side * (g.waistHalf + g.armWidth * 1.3f), g.waistY - (g.neckY - g.waistY) * 0.2f};
}

void drawArms(cairo_t* cr, const Figure& g) {
    for (int s = -1; s <= 1; s += 2) {
        const Pt shoulder = {g.x + s * (g.shoulderHalf - g.armWidth * 0.6f), g.neckY - g.armWidth * 0.8f};
        const Pt hand = handOf(g, s);
        // Slightly past halfway across, plus a push outwards of 0.3 arm widths, so the arm bends
        // away from the body.
        const Pt elbow = {shoulder.x + (hand.x - shoulder.x) * 0.55f + s * g.armWidth * 0.3f,
                          shoulder.y + (hand.y - shoulder.y) * 0.5f};
        smoothOpen(cr, {shoulder, elbow, hand});
        // A wider line-coloured stroke under the skin stroke leaves an outline of g.line on each
        // side. The same three points are used twice, so the strokes stay centred on each other.
        strokeOnly(cr, pal::kSkinLine, g.armWidth + 2 * g.line);
        smoothOpen(cr, {shoulder, elbow, hand});
        strokeOnly(cr, pal::kSkin, g.armWidth);
        circle(cr, hand, g.armWidth * 0.75);
        fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
        // Puffed sleeve with a white fur cuff.
        const Pt cuff = {shoulder.x + (elbow.x - shoulder.x) * 0.8f, shoulder.y + (elbow.y - shoulder.y) * 0.8f};
        smoothClosed(cr, {{shoulder.x - s * g.armWidth * 0.7f, shoulder.y + g.armWidth * 0.7f},
                          {shoulder.x + s * g.armWidth * 0.9f, shoulder.y + g.armWidth * 0.5f},
                          {cuff.x + s * g.armWidth * 0.75f, cuff.y}, {cuff.x - s * g.armWidth * 0.75f, cuff.y}});
        fillOutline(cr, pal::kRed, pal::kRedDeep, g.line);
        ellipse(cr, cuff, g.armWidth * 0.95, g.armWidth * 0.42);
        fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.5), g.line * 0.7);
    }
}

// fur is the unit for the trim: hem, belt height, buttons and stars all scale with how far the
// skirt flares. On the dress-up figure it is (92 - 26) * 0.22, about 14.5.
void drawDress(cairo_t* cr, const Figure& g) {
    const float x = g.x, fur = (g.hemHalf - g.waistHalf) * 0.22f;
    smoothClosed(cr, {{x - g.shoulderHalf * 0.9f, g.neckY - 2}, {x, g.neckY - g.shoulderHalf * 0.3f},
                      {x + g.shoulderHalf * 0.9f, g.neckY - 2}, {x + g.waistHalf + 4, (g.neckY + g.waistY) / 2},
                      {x + g.waistHalf, g.waistY}, {x + g.hemHalf, g.hemY}, {x, g.hemY - 8}, {x - g.hemHalf, g.hemY},
                      {x - g.waistHalf, g.waistY}, {x - g.waistHalf - 4, (g.neckY + g.waistY) / 2}});
    fillOutline(cr, pal::kRed, pal::kRedDeep, g.line);
    // Fur hem, gold belt, candy buttons.
    smoothOpen(cr, {{x - g.hemHalf - 2, g.hemY + 2}, {x, g.hemY - 8}, {x + g.hemHalf + 2, g.hemY + 2}});
    strokeOnly(cr, pal::kLine.withAlpha(0.4), fur + 2 * g.line);
    smoothOpen(cr, {{x - g.hemHalf - 2, g.hemY + 2}, {x, g.hemY - 8}, {x + g.hemHalf + 2, g.hemY + 2}});
    strokeOnly(cr, pal::kWhite, fur);
    roundedBox(cr, {x, g.waistY + 4}, {2 * g.waistHalf + 8, fur * 0.8f}, fur * 0.3);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, g.line * 0.7);
    for (int i = 0; i < 2; ++i) {
        circle(cr, {x, g.neckY - (g.neckY - g.waistY) * (0.35f + i * 0.3f)}, fur * 0.3);
        fillOutline(cr, pal::kWhite, pal::kPinkDeep, g.line * 0.6);
    }
    for (int i = 0; i < 5; ++i) {
        // The stars at even i sit lower and those at odd i higher. The outermost two are in the
        // low row, where the skirt is wide enough to hold them.
        star(cr, {x - g.hemHalf * 0.6f + i * g.hemHalf * 0.3f, g.hemY + fur + (g.waistY - g.hemY) * (0.25f + 0.2f * (i % 2))},
             fur * 0.35, fur * 0.15, 5);
        fillOnly(cr, pal::kGold.withAlpha(0.9));
    }
}
}  // namespace

// Paints from back to front. Arms follow the dress because the hands overlap the skirt's edge, and
// the head follows the neck to hide its top. The hair is split into two passes since the back must
// lie behind the body and the front over the face.
void drawFigure(cairo_t* cr, const Figure& g) {
    withFaceMap(cr, g.face, [&] { drawBackHair(cr); });
    drawLegsAndShoes(cr, g);
    // The neck is in scene units, so the chin is mapped there first. On the dress-up figure it
    // lands at y = 892.7, and the neck runs from 862 to 20 units above the chin, behind the face.
    const Pt chin = g.face.map({f::kCentre.x, f::kCentre.y - f::kChinHeight});
    const float neckHalf = f::kNeckHalfWidth * g.face.scale;
    roundedRect(cr, g.x - neckHalf, g.neckY - 10, 2 * neckHalf, chin.y - g.neckY + 30, neckHalf * 0.5);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
    drawDress(cr, g);
    drawArms(cr, g);
    withFaceMap(cr, g.face, [&] {
        drawHead(cr, FaceLook{});
        drawFrontHair(cr, false);
        // A red bow in her hair.
        const Pt bow = {f::kCentre.x + 150, 975};
        for (int s = -1; s <= 1; s += 2) {
            smoothClosed(cr, {{bow.x, bow.y}, {bow.x + s * 62.f, bow.y + 44}, {bow.x + s * 76.f, bow.y}, {bow.x + s * 62.f, bow.y - 44}});
            fillOutline(cr, pal::kRed, pal::kRedDeep, 6);
        }
        circle(cr, bow, 18);
        fillOutline(cr, pal::kRedDeep, pal::kRedDeep.mix(pal::kLine, 0.4), 4);
    });
}

// Uses the same handOf as drawArms, so the result stays at the centre of the drawn hand when
// proportions change. right means the side with larger x on the canvas.
Pt figureHand(const Figure& g, bool right) { return handOf(g, right ? 1 : -1); }

}  // namespace sp::art
