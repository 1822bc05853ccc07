// The makeup scene's bar with its four buttons, the popup's seven sub-category buttons and close
// button, the two tray panels, the item circle, and the tray icons: each icon is the item itself
// on the girl's face, seen up close, so a child sees what a tap will do.
#include "resources/generator/makeup_buttons.h"

#include <cmath>
#include <string>

#include "resources/generator/draw.h"
#include "resources/generator/girl.h"
#include "resources/generator/makeup_looks.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;
using namespace geo::makeup;

namespace {
// Radius of the round window in a tray icon, and the radius that the scales in iconView are
// written for; faceCloseUp rescales them for any other window.
constexpr double kIconRadius = 38;

// --- panels ------------------------------------------------------------------------------------------

void bar(Catalog& out) {
    Image im = Image::placed(kBar);
    cairo_t* cr = im.cr;
    // The lace takes the upper 36 units. Its band starts 6 below this line and is 36 high, so it
    // stops 6 short of the picture's upper edge.
    const double top = kBar.size.h - 36;
    // A pink vanity table top edged with a white lace of scallops and little holes.
    cairo_rectangle(cr, 0, 0, kCanvas.w, top);
    fillVertical(cr, top, pal::kPink, 0, pal::kPinkDeep);
    constexpr double kScallop = 32;
    // The band and its scallops are gathered into one path and painted together below. Circles of
    // radius 16 stand at x = 16, 48, 80 and so on, each touching the next, and hang 16 below the
    // band.
    cairo_rectangle(cr, 0, top - 6, kCanvas.w, kBar.size.h - top);
    for (double x = kScallop / 2; x < kCanvas.w; x += kScallop) circle(cr, {float(x), float(top - 6)}, kScallop / 2);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.25), 2);
    for (double x = kScallop / 2; x < kCanvas.w; x += kScallop) circle(cr, {float(x), float(top - 10)}, 4);
    fillOnly(cr, pal::kPinkPale);
    // The fixed seed repeats the same scatter on each run, so the picture does not change between
    // builds.
    Rng rng(71);
    sprinkles(cr, rng, {8, 10, 632, float(top - 60)}, 46, {pal::kGold, pal::kMintDeep, pal::kRed, pal::kLilacDeep, pal::kWhite},
              0.6);
    im.save(out, kBar.file);
}

// Paints from back to front: shadow, striped body, border, then a pale plate inset by 12 at each
// side and 11 at top and bottom. The corner radius follows the height, so both trays keep the same
// roundness whatever their width.
void roundedPanel(Catalog& out, const char* name, Size size, Rgba fill, Rgba stripe, Rgba border) {
    Image im = Image::local(size);
    cairo_t* cr = im.cr;
    // The margin holds the border and the shadow. The body is shifted by 1 and its border adds 2.5
    // outside, leaving 1.5 units on that side; the shadow is shifted by 3 the other way and leaves
    // 2.
    const Size inner = {size.w - 8, size.h - 10};
    roundedBox(cr, {0, -3}, inner, inner.h / 2.4);
    fillOnly(cr, pal::kShadow);
    roundedBox(cr, {0, 1}, inner, inner.h / 2.4);
    // The outline is copied before the stripes use up the path, then appended again so that the
    // border lies over the stripe ends. The copy belongs to this function and has to be destroyed
    // here.
    cairo_path_t* edge = cairo_copy_path(cr);
    fillStripes(cr, fill, stripe, 10, 60);
    cairo_append_path(cr, edge);
    strokeOnly(cr, border, 5);
    cairo_path_destroy(edge);
    roundedBox(cr, {0, 1}, {inner.w - 24, inner.h - 22}, (inner.h - 22) / 2.4);
    fillOutline(cr, pal::kWhite.withAlpha(0.75), border.withAlpha(0.4), 2);
    im.save(out, name);
}

// Shadow and ring are sized to stay inside the picture: the shadow reaches r - 2 + 2 = r at its
// lowest, and the ring's outer edge, r - 4 plus half its width plus the shift of 1, reaches r - 1.
void itemCircle(Catalog& out) {
    Image im = Image::local(kItemCircle);
    cairo_t* cr = im.cr;
    const double r = kItemCircle.w / 2;
    circle(cr, {0, -2}, r - 2);
    fillOnly(cr, pal::kShadow);
    circle(cr, {0, 1}, r - 4);
    fillOutline(cr, pal::kCream, pal::kPinkDeep, 4);
    circle(cr, {0, 1}, r - 10);
    strokeOnly(cr, pal::kPink.withAlpha(0.6), 3);
    im.save(out, "Make_Btn_Circle.png");
}

void closeButton(Catalog& out) {
    Image im = Image::local(kCloseButtonSize);
    cairo_t* cr = im.cr;
    const double r = kCloseButtonSize.w / 2 - 2;
    roundButton(cr, {0, 0}, r, pal::kMint, pal::kMintDeep);
    // The tick is stroked twice along the same points, first broad and dark, then narrower and
    // white, which leaves a dark rim of 0.06 r on each side. A stroke uses up the path, so the
    // points are laid out again for the second one.
    cairo_move_to(cr, -r * 0.4, 0);
    cairo_line_to(cr, -r * 0.1, -r * 0.32);
    cairo_line_to(cr, r * 0.45, r * 0.35);
    strokeOnly(cr, pal::kMintDeep, r * 0.3);
    cairo_move_to(cr, -r * 0.4, 0);
    cairo_line_to(cr, -r * 0.1, -r * 0.32);
    cairo_line_to(cr, r * 0.45, r * 0.35);
    strokeOnly(cr, pal::kWhite, r * 0.18);
    im.save(out, "BtnDone.png");
}

// --- the face up close: tray icons and button pictures --------------------------------------------

struct IconView {
    Pt face;      // the face point at the icon's centre
    // Picture units per face unit when the window's radius is kIconRadius. At 0.7 the window of
    // radius 38 shows about 54 face units in each direction from its centre.
    float scale;
};
// The views for categories 1 to 5 and 8 look at one side of the face, the one with larger x, so a
// single eye, brow or cheek fills the window. A category without a case of its own gets the view
// of the mouth.
IconView iconView(int category) {
    switch (category) {
        case 1: return {{413, 740}, 0.7f};
        case 2: return {{424, 634}, 0.62f};
        case 3: return {{427, 800}, 0.68f};
        case 4: return {{418, 752}, 0.58f};
        case 5:
        case 8: return {{418, 758}, 0.6f};
        default: return {{312, 582}, 0.6f};  // the lip families
    }
}

// The girl's face with one item on, seen through a round window of radius r at c.
void faceCloseUp(cairo_t* cr, Pt c, double r, int category, int item) {
    // The item is both chosen and marked as shown, because drawMadeUpFace leaves out a category
    // that has a flag and is not shown. The other categories keep the defaults of MakeupChoice.
    const IconView v = iconView(category);
    MakeupChoice m;
    m.item[category] = item;
    m.shown[category] = true;
    cairo_save(cr);
    circle(cr, c, r);
    cairo_clip(cr);
    // The scale grows with the window, so the same part of the face is seen at any size: a view of
    // 0.7 in a window of radius 19 is drawn at 0.35. The clip is undone before the white ring is
    // stroked, otherwise the ring would lose its outer half.
    withFaceMap(cr, {v.face, c, float(v.scale * r / kIconRadius)}, [&] { drawMadeUpFace(cr, m); });
    cairo_restore(cr);
    circle(cr, c, r);
    strokeOnly(cr, pal::kWhite, r * 0.08);
}

void trayIcons(Catalog& out) {
    for (int k = 1; k <= 11; ++k) {
        // The picture may come from another category than the tray it belongs to, but the file is
        // named after the tray's own number k. Items start at 1, so the start state 0 gets no
        // icon.
        const int shown = trayCategory(k);
        for (int j = 1; j <= kMakeupItems; ++j) {
            Image im = Image::local(kItemIcon);
            faceCloseUp(im.cr, {0, 0}, kIconRadius, shown, j);
            im.save(out, "makup_panel_" + std::to_string(k) + "_" + std::to_string(j) + ".png");
        }
    }
}

// --- category buttons -------------------------------------------------------------------------------

void compact(cairo_t* cr, double r) {
    circle(cr, {0, 0}, r * 0.62);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, r * 0.06);
    circle(cr, {0, 0}, r * 0.46);
    fillRadial(cr, {-4, 4}, r * 0.46, hex(0xffb3c8), hex(0xff6f9a));
    // A fluffy brush leaning on it.
    outlinedLine(cr, {float(r * 0.2), float(-r * 0.1)}, {float(r * 0.62), float(-r * 0.55)}, r * 0.12, pal::kWood,
                 pal::kWoodDeep, 2);
    // The brush head is painted after the handle and covers its upper end, hiding the joint.
    ellipse(cr, {float(r * 0.12), float(r * 0.02)}, r * 0.2, r * 0.14);
    fillOutline(cr, pal::kPinkPale, pal::kPinkDeep, 2);
}

void palette(cairo_t* cr, double r, bool candy) {
    // Four pans in two rows; bit 0 of i picks the column and i < 2 the upper row. With candy set,
    // the left column is striped mint and the right one red instead of the four plain colours.
    roundedBox(cr, {0, 0}, {float(r * 1.3), float(r * 1.0)}, r * 0.2);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.6), 3);
    const Rgba pans[] = {hex(0xff8fc0), hex(0xc3a0f2), hex(0x7fc6f5), hex(0xf5c04a)};
    for (int i = 0; i < 4; ++i) {
        const Pt c = {float((i % 2 ? 1 : -1) * r * 0.32), float((i < 2 ? 1 : -1) * r * 0.24)};
        circle(cr, c, r * 0.2);
        if (candy)
            fillStripes(cr, pal::kWhite, i % 2 ? pal::kRed : pal::kMintDeep, 3, 45);
        else
            fillOnly(cr, pans[i]);
        circle(cr, c, r * 0.2);
        strokeOnly(cr, pal::kLine.withAlpha(0.5), 1.5);
    }
}

void pencil(cairo_t* cr, double r, Rgba tip) {
    // The barrel runs from lower left to upper right. The tip is a triangle that starts at the
    // barrel's end b and carries the diagonal on by 0.2 r.
    const Pt a = {float(-r * 0.55), float(-r * 0.5)}, b = {float(r * 0.45), float(r * 0.5)};
    outlinedLine(cr, a, b, r * 0.2, pal::kLilac, pal::kLilacDeep, 2);
    polygon(cr, {b, {float(b.x + r * 0.2), float(b.y + r * 0.2)}, {float(b.x - r * 0.04), float(b.y + r * 0.14)}});
    fillOutline(cr, tip, pal::kLine, 1.5);
}

void lipstickTube(cairo_t* cr, double r, Rgba colour) {
    // Case, collar and stick overlap so that no gap opens between them at any size: the case ends
    // at -0.05 r where the collar starts at -0.075 r, and the stick starts at 0.16 r below the
    // collar's end at 0.175 r.
    roundedBox(cr, {0, float(-r * 0.35)}, {float(r * 0.55), float(r * 0.6)}, 4);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 2.5);
    roundedBox(cr, {0, float(r * 0.05)}, {float(r * 0.42), float(r * 0.25)}, 3);
    fillOutline(cr, pal::kSilver, pal::kSilverDeep, 2);
    polygon(cr, {{float(-r * 0.18), float(r * 0.16)}, {float(r * 0.18), float(r * 0.16)}, {float(r * 0.18), float(r * 0.5)},
                 {float(-r * 0.18), float(r * 0.7)}});
    fillOutline(cr, colour, colour.mix(pal::kLine, 0.4), 2);
}

void mascara(cairo_t* cr, double r) {
    outlinedLine(cr, {float(-r * 0.55), float(-r * 0.55)}, {float(-r * 0.05), float(-r * 0.05)}, r * 0.24, pal::kPink,
                 pal::kPinkDeep, 2);
    outlinedLine(cr, {float(-r * 0.05), float(-r * 0.05)}, {float(r * 0.5), float(r * 0.5)}, r * 0.08, pal::kSilver,
                 pal::kSilverDeep, 1.5);
    // The bristles cross the wand at right angles, at 0.3 r to about 0.7 r along both axes, a
    // little past the wand's end at 0.5 r. They are collected in one path and stroked together.
    for (int i = 0; i < 7; ++i) {
        const double t = 0.2 + i * 0.045;
        const Pt p = {float(r * t * 1.5), float(r * t * 1.5)};
        cairo_move_to(cr, p.x - r * 0.12, p.y + r * 0.12);
        cairo_line_to(cr, p.x + r * 0.12, p.y - r * 0.12);
    }
    strokeOnly(cr, hex(0x3a1b28), 3);
}

void strawberry(cairo_t* cr, double r) {
    smoothClosed(cr, {{0, float(-r * 0.6)}, {float(r * 0.5), float(r * 0.05)}, {float(r * 0.35), float(r * 0.4)},
                      {float(-r * 0.35), float(r * 0.4)}, {float(-r * 0.5), float(r * 0.05)}});
    fillOutline(cr, pal::kRed, pal::kRedDeep, 3);
    for (int i = 0; i < 8; ++i) {
        // Seeds fill rows of three from the top, so eight of them leave the last row with two.
        ellipse(cr, {float(-r * 0.25 + (i % 3) * r * 0.25), float(r * 0.2 - (i / 3) * r * 0.25)}, 2, 3);
        fillOnly(cr, pal::kGold);
    }
    star(cr, {0, float(r * 0.45)}, r * 0.3, r * 0.12, 5);
    fillOutline(cr, pal::kGreen, pal::kGreenDeep, 2);
}

void categoryButton(Catalog& out, int k) {
    const Size size = isBarButton(k) ? kBarButton : kSubButton;
    Image im = Image::local(size);
    cairo_t* cr = im.cr;
    const double r = size.w / 2 - 3;
    // Both tables are indexed directly by the category number; slot 0 only fills the place before
    // category 1. A new category needs an entry in each table and a case below.
    const Rgba fills[12] = {{},        pal::kSky,  pal::kPink, pal::kGold, pal::kLilac, pal::kLilac, pal::kPink,
                            pal::kSky, pal::kMint, pal::kPink, pal::kMint, pal::kGold};
    const Rgba deeps[12] = {{},           pal::kSkyDeep,  pal::kPinkDeep, pal::kGoldDeep, pal::kLilacDeep, pal::kLilacDeep,
                            pal::kPinkDeep, pal::kSkyDeep, pal::kMintDeep, pal::kPinkDeep, pal::kMintDeep, pal::kGoldDeep};
    roundButton(cr, {0, 0}, r, fills[k], deeps[k]);
    switch (k) {
        case 1: faceCloseUp(cr, {0, 0}, r * 0.66, 1, 10); break;
        case 2: compact(cr, r); break;
        case 3:
            // The window is smaller than on the other face buttons and moved to the upper left,
            // which leaves room for the pencil drawn across it.
            faceCloseUp(cr, {float(-r * 0.1), float(r * 0.1)}, r * 0.6, 3, 2);
            pencil(cr, r, hex(0x4a2416));
            break;
        case 4: faceCloseUp(cr, {0, 0}, r * 0.66, 4, 2); break;
        case 5: palette(cr, r, false); break;
        case 6: faceCloseUp(cr, {0, 0}, r * 0.66, 6, 1); break;
        case 7: mascara(cr, r); break;
        case 8: palette(cr, r, true); break;
        case 9: lipstickTube(cr, r, hex(0xe8313c)); break;
        case 10: strawberry(cr, r); break;
        default: lollipop(cr, {0, float(r * 0.18)}, r * 0.42, pal::kPink, pal::kWhite); break;
    }
    im.save(out, "Botam_makup_item_" + std::to_string(k) + ".png");
}
}  // namespace

void drawMakeupBarAndTrays(Catalog& out) {
    bar(out);
    roundedPanel(out, "makeup_side_panel1.png", kTrayStrip, pal::kMintPale, pal::kMint, pal::kMintDeep);
    roundedPanel(out, "makeup_side_panel.png", kItemTray, pal::kPinkPale, pal::kPink, pal::kPinkDeep);
    itemCircle(out);
    closeButton(out);
    // Buttons and trays are made for the same numbers 1 to 11, and the number becomes part of each
    // file name.
    for (int k = 1; k <= 11; ++k) categoryButton(out, k);
    trayIcons(out);
}

}  // namespace sp::art
