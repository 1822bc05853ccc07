// The room scene: the empty room, six decoration families of five (curtains, garland, wreath,
// string lights, wall picture, rug), their buttons, icons and the panel.
#include <cmath>
#include <string>

#include "resources/generator/decor_ui.h"
#include "resources/generator/decoration_art.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;

namespace {
constexpr double kPi = 3.14159265358979323846;

// A fill colour with the darker tone that outlines it.
struct Shade {
    Rgba fill, deep;
};
// Items are numbered from 1, so entry 0 is an empty placeholder. Code that cycles through the
// colours uses 1 + i % 5, which gives 1 to 5 and never reaches it.
constexpr Shade kFive[6] = {{},
                            {pal::kRed, pal::kRedDeep},
                            {pal::kPink, pal::kPinkDeep},
                            {pal::kMint, pal::kMintDeep},
                            {pal::kLilac, pal::kLilacDeep},
                            {pal::kGold, pal::kGoldDeep}};


// --- the room -----------------------------------------------------------------------------------------

void window(cairo_t* cr) {
    // Drawn in canvas coordinates with y running up, so y0 is the sill side and y1 the top. The
    // frame is laid first, 14 wider than the pane on each side, and the pane covers its middle.
    const float x0 = room::kWindowX - room::kWindowHalfWidth, x1 = room::kWindowX + room::kWindowHalfWidth;
    const float y0 = room::kWindowBottom, y1 = room::kWindowTop;
    roundedRect(cr, x0 - 14, y0 - 14, x1 - x0 + 28, y1 - y0 + 28, 16);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.6), 4);
    roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 8);
    fillVertical(cr, y1, hex(0x2b3d7a), y0, hex(0x6a7fc8));
    // Moon, hills and snow are clipped to the rounded pane, so flakes centred near its edge are
    // cut off there. The inner save and restore undo only the shift that puts the hills' origin at
    // the pane's lower left corner.
    cairo_save(cr);
    roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 8);
    cairo_clip(cr);
    circle(cr, {x1 - 50, y1 - 60}, 26);
    fillOnly(cr, pal::kCream);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    snowHills(cr, x1 - x0, 70, 5);
    cairo_restore(cr);
    // The generator is local and has a fixed seed, so the flakes do not depend on what was drawn
    // before.
    Rng rng(17);
    for (int i = 0; i < 26; ++i) {
        circle(cr, {float(rng.uniform(x0, x1)), float(rng.uniform(y0 + 40, y1))}, rng.uniform(2, 5));
        fillOnly(cr, pal::kWhite.withAlpha(0.85));
    }
    cairo_restore(cr);
    // The clip is gone by now, so the glazing bars and the wider sill can reach the frame. Both
    // bars go into one path and are filled and outlined together.
    cairo_rectangle(cr, room::kWindowX - 5, y0, 10, y1 - y0);
    cairo_rectangle(cr, x0, (y0 + y1) / 2 - 5, x1 - x0, 10);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.4), 2);
    roundedRect(cr, x0 - 30, y0 - 26, x1 - x0 + 60, 22, 8);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.6), 4);
}

// Paints from back to front: wallpaper, wainscot, floor, skirting, then the window. Both the
// background image and drawDecoratedRoom use it, so a change here shows in both.
void walls(cairo_t* cr) {
    cairo_rectangle(cr, 0, room::kFloorY, kCanvas.w, kCanvas.h - room::kFloorY);
    fillVertical(cr, kCanvas.h, pal::kPinkPale, room::kFloorY, pal::kCream);
    // Sixteen stripes at a 40 unit pitch cover the 640 wide canvas. Each is 12 wide with 14 on
    // either side, so the pattern runs evenly to both edges.
    for (int i = 0; i < 16; ++i) {
        cairo_rectangle(cr, i * 40 + 14, room::kFloorY, 12, kCanvas.h - room::kFloorY);
        fillOnly(cr, pal::kWhite.withAlpha(0.35));
    }
    // Odd rows move right by 40, half the 80 between columns, so the stars are staggered.
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 8; ++col) {
            star(cr, {float(40 + col * 80 + (row % 2) * 40), float(room::kFloorY + 200 + row * 56)}, 7, 3, 5);
            fillOnly(cr, pal::kGold.withAlpha(0.35));
        }
    // Wainscot and floor.
    cairo_rectangle(cr, 0, room::kFloorY, kCanvas.w, 150);
    fillOnly(cr, pal::kMint.mix(pal::kWhite, 0.4));
    cairo_rectangle(cr, 0, room::kFloorY + 140, kCanvas.w, 16);
    fillOutline(cr, pal::kWhite, pal::kMintDeep.withAlpha(0.6), 3);
    // Each panel is 56 wide with 12 on both sides, which makes 80; eight of them fill the 640
    // width exactly.
    for (int i = 0; i < 8; ++i) {
        roundedRect(cr, 12 + i * 80, room::kFloorY + 22, 56, 100, 8);
        strokeOnly(cr, pal::kMintDeep.withAlpha(0.4), 4);
    }
    cairo_rectangle(cr, 0, 0, kCanvas.w, room::kFloorY);
    fillVertical(cr, room::kFloorY, pal::kWood, 0, pal::kWood.mix(pal::kWoodDeep, 0.4));
    // Floorboard seams in perspective: the distance from the centre line x = 320 is halved on the
    // way from the front edge to the wall. Seam 4 goes straight up at 320, while seam 0 runs from
    // -120 to 100.
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, i * 110 - 120, 0);
        cairo_line_to(cr, 320 + (i * 110 - 440) * 0.5, room::kFloorY);
    }
    // Cross seams close up toward the wall, since the remaining depth shrinks by 0.62 each time.
    // They lie at 0.38, 0.62, 0.76 and 0.85 of the floor's height. They join the board seams in
    // one path, which is stroked once.
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, 0, room::kFloorY * (1 - std::pow(0.62, i)));
        cairo_line_to(cr, kCanvas.w, room::kFloorY * (1 - std::pow(0.62, i)));
    }
    strokeOnly(cr, pal::kWoodDeep.withAlpha(0.35), 3);
    // The skirting reaches from 12 below the floor line to 2 above it, so it hides the join of
    // wainscot and floor and the upper ends of the seams.
    cairo_rectangle(cr, 0, room::kFloorY - 12, kCanvas.w, 14);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.4), 2);
    window(cr);
}

void background(Catalog& out) {
    Image im = Image::placed(room::kBackground);
    walls(im.cr);
    im.save(out, room::kBackground.file);
}

// --- the decorations, in canvas coordinates ---------------------------------------------------------------

void curtains(cairo_t* cr, int k) {
    const Shade s = kFive[k];
    // The hem is measured from the window, while the rod height and the waist near 805 are fixed
    // canvas heights. Moving the window therefore means adjusting those numbers as well.
    const float cx = room::kWorn[1].x, top = 1052, bottom = room::kWindowBottom + 4;
    const float outer = room::kWindowHalfWidth + 40;
    // One outline serves both drapes: side is -1 on the left and 1 on the right, and multiplying
    // the x offsets by it mirrors the shape.
    for (int side = -1; side <= 1; side += 2) {
        const float o = cx + side * outer, in = cx + side * (room::kWindowHalfWidth - 24);
        // Straight along the rod, gathered at the tie-back, falling to the sill.
        const float hw = room::kWindowHalfWidth;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, o, top);
        cairo_line_to(cr, in, top);
        // The inner edge starts 24 inside the window's half width at the rod, is drawn back to 14
        // outside it at the waist, and falls to 8 inside it at the hem. This uncovers the pane at
        // waist height.
        cairo_curve_to(cr, in, 950, cx + side * (hw + 6), 880, cx + side * (hw + 14), 805);
        cairo_curve_to(cr, cx + side * (hw + 6), 760, cx + side * (hw - 8), 720, cx + side * (hw - 8), bottom);
        cairo_line_to(cr, o + side * 4, bottom);
        cairo_curve_to(cr, o - side * 2, 740, o - side * 10, 790, o - side * 6, 820);
        cairo_curve_to(cr, o - side * 2, 900, o, 1000, o, top);
        cairo_close_path(cr);
        // The outline is needed three times, for the fill, the clip and the final stroke, so a
        // copy is kept. It belongs to this loop pass and is destroyed after the stroke.
        cairo_path_t* drape = cairo_copy_path(cr);
        switch (k) {
        case 2: fillOnly(cr, s.fill); break;
        case 3: fillStripes(cr, s.fill, pal::kWhite, 10, 90); break;
        default: fillVertical(cr, bottom, s.deep.mix(s.fill, 0.4), top, s.fill); break;
        }
        cairo_save(cr);
        cairo_append_path(cr, drape);
        cairo_clip(cr);
        // A grid of six columns and five rows, odd rows shifted by half a column. For i = 7 the
        // point is column 1, row 1: x is cx - 84 and y is bottom + 110. The grid hangs on cx
        // rather than on the side, and the clip picks each drape's share. Only items 2 and 4 draw
        // on it.
        for (int i = 0; i < 30; ++i) {
            const Pt p = {float(cx - 180 + (i % 6) * 64 + (i / 6 % 2) * 32), float(bottom + 30 + (i / 6) * 80)};
            if (k == 2) {
                circle(cr, p, 7);
                fillOnly(cr, pal::kWhite);
            } else if (k == 4) {
                snowflake(cr, p, 11, pal::kWhite);
            }
        }
        // Three lines at a quarter, half and three quarters of the width along the rod. The clip
        // is still on, so they cannot stray outside where the drape narrows.
        for (int i = 1; i < 4; ++i) {  // folds
            const float x = o + (in - o) * i / 4.f;
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x, 900, x + side * 10, 820, x + side * 6, bottom);
        }
        strokeOnly(cr, s.deep.withAlpha(0.35), 4);
        cairo_restore(cr);
        cairo_append_path(cr, drape);
        strokeOnly(cr, s.deep, 4);
        cairo_path_destroy(drape);
        if (k == 5) {
            cairo_move_to(cr, o + side * 4, bottom + 6);
            cairo_line_to(cr, cx + side * (room::kWindowHalfWidth - 8), bottom + 6);
            cairo_path_t* trim = cairo_copy_path(cr);
            strokeOnly(cr, pal::kRed, 12);
            cairo_path_destroy(trim);
        }
        // A tie-back band round the drape's waist, with a bow on the window side.
        const float x0 = cx + side * (room::kWindowHalfWidth + 10), x1 = o - side * 4;
        // On the left side x0 is greater than x1, so the smaller one and the absolute difference
        // are taken to keep the width positive. The band spans 799 to 811, centred on the waist at
        // 805.
        roundedRect(cr, std::fmin(x0, x1), 799, std::fabs(x1 - x0), 12, 5);
        fillOutline(cr, k == 1 ? pal::kGold : pal::kWhite, k == 1 ? pal::kGoldDeep : s.deep, 2.5);
        bow(cr, {x0, 805}, 16, k == 1 ? pal::kGold : s.deep.mix(pal::kWhite, 0.3));
    }
    // Rod with knobs.
    roundedRect(cr, cx - outer - 4, top - 4, 2 * outer + 8, 12, 6);
    // The rod comes after both drapes, so it covers their upper edges.
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 3);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, {cx + side * (outer + 4), top + 2}, 9);
        fillOutline(cr, pal::kGold, pal::kGoldDeep, 3);
    }
    if (k == 1 || k == 4) {  // a scalloped valance
        // Seven circles spread evenly from 16 inside one end of the drapes to 16 inside the other.
        // They overlap the rod and are drawn after it, so the valance hangs in front.
        for (int i = 0; i < 7; ++i) {
            circle(cr, {float(cx - outer + 16 + i * (2 * outer - 32) / 6), top - 6}, 22);
            fillOutline(cr, s.fill, s.deep, 3);
        }
    }
}

// Two swags under the ceiling, their ends inside the garland's image.
Pt swagPoint(double t, double dip) {
    const double x = 86 + 468 * t;
    // The absolute sine has two arches over t from 0 to 1, and subtracting it makes them sag. The
    // line touches 1128 at t = 0, 0.5 and 1 and is lowest at 0.25 and 0.75; with a dip of 52, t =
    // 0.25 gives (203, 1076).
    const double y = 1128 - dip * std::fabs(std::sin(t * 2 * kPi));
    return {float(x), float(y)};
}

void garland(cairo_t* cr, int k) {
    constexpr int kSteps = 48;
    const double dip = k == 4 ? 40 : 52;  // the flags hang lower than the garland itself
    if (k == 4) {  // bunting
        // Neighbouring flags share an end point, so no gap opens between them. Each tip hangs 26
        // below the middle of its top edge. The flags go first so that the string runs over those
        // edges.
        for (int i = 0; i < 20; ++i) {
            const Pt a = swagPoint(i / 20.0, dip), b = swagPoint((i + 1) / 20.0, dip);
            polygon(cr, {a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 - 26}});
            fillOutline(cr, kFive[1 + i % 5].fill, kFive[1 + i % 5].deep, 2);
        }
    }
    cairo_move_to(cr, swagPoint(0, dip).x, swagPoint(0, dip).y);
    // An even number of steps puts a vertex exactly at t = 0.5, which keeps the sharp point where
    // the two swags meet.
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, swagPoint(double(i) / kSteps, dip).x, swagPoint(double(i) / kSteps, dip).y);
    // Items 1 and 2 stroke the same line twice, first wide and dark, then 8 narrower in the
    // lighter colour, which leaves a 4 unit rim on both sides. The copied path supplies the second
    // stroke.
    cairo_path_t* line = cairo_copy_path(cr);
    switch (k) {
    case 1:
        strokeOnly(cr, pal::kGreenDeep, 30);
        cairo_append_path(cr, line);
        strokeOnly(cr, pal::kGreen, 22);
        break;
    case 2:
        strokeOnly(cr, pal::kGoldDeep, 24);
        cairo_append_path(cr, line);
        strokeOnly(cr, pal::kGold, 16);
        break;
    default: strokeOnly(cr, pal::kLine.withAlpha(0.6), 3); break;
    }
    cairo_path_destroy(line);
    // Ornaments sit at 25 evenly spaced points, both ends included. Item 1 puts a bow on every
    // fourth point and a berry midway between bows, leaving odd points bare; item 5 alternates two
    // sweets. The bunting of item 4 adds nothing here.
    for (int i = 0; i <= 24; ++i) {
        const Pt p = swagPoint(i / 24.0, dip);
        switch (k) {
        case 1:
            if (i % 4 == 0) bow(cr, {p.x, p.y - 4}, 16, pal::kRed);
            else if (i % 2 == 0) {
                circle(cr, p, 5);
                fillOutline(cr, pal::kRed, pal::kRedDeep, 1.5);
            }
            break;
        case 2: sparkle(cr, p, 7, pal::kWhite); break;
        case 3:
            ellipse(cr, p, 11, 14);
            strokeOnly(cr, kFive[1 + i % 5].fill, 6);
            break;
        case 5:
            if (i % 2) peppermint(cr, p, 12);
            else gumdrop(cr, p, 11, kFive[1 + i % 5].fill);
            break;
        default: break;
        }
    }
}

void wreath(cairo_t* cr, int k) {
    const Pt c = {room::kWorn[3].x, 785};
    const double r = 58;
    // Ribbon it hangs from.
    cairo_move_to(cr, c.x, 900);
    cairo_line_to(cr, c.x, c.y + r);
    strokeOnly(cr, pal::kRedDeep, 8);
    const Shade ring[6] = {{}, {pal::kGreen, pal::kGreenDeep}, {pal::kWhite, pal::kRed}, {pal::kGold, pal::kGoldDeep},
                           {pal::kPink, pal::kPinkDeep}, {pal::kGreenDeep, pal::kGreenDeep.mix(pal::kLine, 0.5)}};
    // Two circles in one path with the even-odd rule fill only the band between them, so the wall
    // shows through the middle. The rule is context state, so it is set back to winding before
    // anything else is filled.
    circle(cr, c, r);
    circle(cr, c, r * 0.55);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (k == 2) fillStripes(cr, ring[k].fill, ring[k].deep, 10, 45);
    else fillOnly(cr, ring[k].fill);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    circle(cr, c, r);
    strokeOnly(cr, ring[k].deep, 4);
    circle(cr, c, r * 0.55);
    strokeOnly(cr, ring[k].deep, 4);
    // Twelve places 30 degrees apart at 0.78 of the radius, about the middle of a band that runs
    // from 0.55 to 1. Item 1 has berries at the four quarter points and leaves between them. Item
    // 2 has only its stripes.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const Pt p = {float(c.x + r * 0.78 * std::cos(a)), float(c.y + r * 0.78 * std::sin(a))};
        switch (k) {
        case 1:
            if (i % 3 == 0) {
                circle(cr, p, 6);
                fillOutline(cr, pal::kRed, pal::kRedDeep, 1.5);
            } else {
                ellipse(cr, p, 10, 6);
                fillOutline(cr, pal::kGreen.mix(pal::kMint, 0.3), pal::kGreenDeep, 1.5);
            }
            break;
        case 3: star(cr, p, 10, 4, 5); fillOutline(cr, pal::kWhite, pal::kGoldDeep, 1.5); break;
        case 4: gumdrop(cr, p, 9, kFive[1 + i % 5].fill); break;
        case 5:
            if (i % 2) {
                ellipse(cr, p, 7, 10);
                fillOutline(cr, pal::kWood, pal::kWoodDeep, 2);
            } else {
                circle(cr, p, 6);
                fillOnly(cr, pal::kWhite);
            }
            break;
        default: break;
        }
    }
    // The bow is drawn last, over the spot where the hanging ribbon meets the ring.
    bow(cr, {c.x, float(c.y + r * 0.9)}, 30, k == 1 || k == 5 ? pal::kRed : pal::kGold);
}

void lights(cairo_t* cr, int k) {
    constexpr int kSteps = 40;
    // The same curve shape as swagPoint, but with its own span, height and dip, so a change to the
    // garland does not move the lights.
    const auto cord = [](double t) {
        const double x = 52 + 496 * t;
        return Pt{float(x), float(1124 - 56 * std::fabs(std::sin(t * 2 * kPi)))};
    };
    cairo_move_to(cr, cord(0).x, cord(0).y);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, cord(double(i) / kSteps).x, cord(double(i) / kSteps).y);
    strokeOnly(cr, pal::kGreenDeep, 3);
    for (int i = 0; i < 17; ++i) {
        // Bulbs sit in the middle of 17 equal parts, so none falls on an end of the cord. Bulb 8
        // gets t = 8.5 / 17 = 0.5, the high point between the swags.
        const Pt p = cord((i + 0.5) / 17);
        const Pt b = {p.x, p.y - 12};
        roundedBox(cr, {p.x, p.y - 3}, {7, 7}, 2);
        fillOnly(cr, pal::kSilverDeep);
        switch (k) {
        case 1: {
            const Rgba c = kFive[1 + i % 5].fill;
            circle(cr, b, 15);
            // The glow fades to the same colour at zero alpha, so its rim has no visible edge. It
            // goes under the bulb.
            fillRadial(cr, b, 15, c.withAlpha(0.5), c.withAlpha(0));
            ellipse(cr, b, 7, 10);
            fillOutline(cr, c, kFive[1 + i % 5].deep, 1.5);
            break;
        }
        case 2: star(cr, b, 11, 5, 5); fillOutline(cr, pal::kGold, pal::kGoldDeep, 1.5); break;
        case 3: outlinedSnowflake(cr, b, 11, i % 2 ? pal::kWhite : pal::kSky, pal::kSkyDeep); break;
        case 4: heart(cr, b, 18); fillOutline(cr, pal::kPink, pal::kPinkDeep, 1.5); break;
        case 5:
            ellipse(cr, b, 7, 10);
            fillStripes(cr, pal::kWhite, i % 2 ? pal::kRed : pal::kMintDeep, 3, 45);
            break;
        default: break;
        }
    }
}

void picture(cairo_t* cr, int k) {
    const Pt c = room::kWorn[5];
    const Shade frames[6] = {{}, {pal::kGold, pal::kGoldDeep}, {pal::kWood, pal::kWoodDeep}, {pal::kPink, pal::kPinkDeep},
                             {pal::kWhite, pal::kSilverDeep}, {pal::kRed, pal::kRedDeep}};
    // The cord's feet are at 40 above the centre and the frame reaches 42, so the frame drawn
    // afterwards hides them.
    cairo_move_to(cr, c.x - 24, c.y + 40);
    cairo_line_to(cr, c.x, c.y + 52);
    cairo_line_to(cr, c.x + 24, c.y + 40);
    strokeOnly(cr, frames[k].deep, 3);
    roundedBox(cr, c, {104, 84}, 10);
    fillOutline(cr, frames[k].fill, frames[k].deep, 4);
    roundedBox(cr, c, {80, 60}, 6);
    fillVertical(cr, c.y + 30, pal::kSky, c.y - 30, pal::kSkyDeep.mix(pal::kWhite, 0.5));
    // Motifs are clipped to the 80 by 60 picture, which leaves a 12 unit frame on all sides. The
    // restore after the switch is needed for every item, including those that draw nothing.
    cairo_save(cr);
    roundedBox(cr, c, {80, 60}, 6);
    cairo_clip(cr);
    switch (k) {
    case 1:  // snowman
        // The lower ball has radius 14 and the upper one 10; the second is drawn later, so the
        // head overlaps the body.
        for (int i = 0; i < 2; ++i) {
            circle(cr, {c.x, float(c.y - 14 + i * 22)}, 14 - i * 4);
            fillOutline(cr, pal::kWhite, pal::kSilverDeep, 1.5);
        }
        polygon(cr, {{c.x, c.y + 8}, {c.x + 10, c.y + 6}, {c.x, c.y + 4}});
        fillOnly(cr, pal::kGoldDeep);
        break;
    case 2: pineTree(cr, {c.x, c.y - 26}, 52, pal::kGreen, pal::kGreenDeep, true); break;
    case 3:  // gingerbread friend
        circle(cr, {c.x, c.y + 12}, 10);
        fillOutline(cr, pal::kWood, pal::kWoodDeep, 1.5);
        roundedBox(cr, {c.x, c.y - 10}, {22, 26}, 8);
        fillOutline(cr, pal::kWood, pal::kWoodDeep, 1.5);
        for (int s = -1; s <= 1; s += 2) {
            outlinedLine(cr, {c.x + s * 10.f, c.y - 4}, {c.x + s * 22.f, c.y + 2}, 6, pal::kWood, pal::kWoodDeep, 1);
            outlinedLine(cr, {c.x + s * 6.f, c.y - 22}, {c.x + s * 12.f, c.y - 32}, 7, pal::kWood, pal::kWoodDeep, 1);
        }
        break;
    case 4:  // night sky
        cairo_rectangle(cr, c.x - 40, c.y - 30, 80, 60);
        fillOnly(cr, hex(0x2b3d7a));
        circle(cr, {c.x + 14, c.y + 8}, 12);
        fillOnly(cr, pal::kCream);
        for (int i = 0; i < 5; ++i) {
            star(cr, {float(c.x - 28 + i * 11), float(c.y - 14 + (i % 2) * 26)}, 4, 1.8, 5);
            fillOnly(cr, pal::kGold);
        }
        break;
    case 5:  // a present
        roundedBox(cr, {c.x, c.y - 6}, {36, 30}, 3);
        fillOutline(cr, pal::kGreen, pal::kGreenDeep, 1.5);
        cairo_rectangle(cr, c.x - 3, c.y - 21, 6, 30);
        fillOnly(cr, pal::kGold);
        ribbon(cr, {c.x, c.y + 12}, {26, 12}, pal::kGold, pal::kGoldDeep);
        break;
    default: break;
    }
    cairo_restore(cr);
}

void rug(cairo_t* cr, int k) {
    const Pt c = room::kWorn[6];
    const Shade s = kFive[k];
    // The shadow is 2 larger than the rug each way and sits 6 lower, so it shows mostly along the
    // front edge.
    ellipse(cr, {c.x, c.y - 6}, 242, 88);
    fillOnly(cr, pal::kShadow);
    ellipse(cr, c, 240, 86);
    switch (k) {
    case 3: fillStripes(cr, s.fill, pal::kWhite, 16, 0); break;
    case 4: fillStripes(cr, pal::kWhite, pal::kRed, 22, 70); break;
    default: fillOnly(cr, s.fill); break;
    }
    ellipse(cr, c, 240, 86);
    strokeOnly(cr, s.deep, 5);
    ellipse(cr, c, 200, 66);
    strokeOnly(cr, pal::kWhite.withAlpha(0.85), 6);
    // The motifs follow an ellipse of 220 by 76, halfway between the rug's edge at 240 by 86 and
    // the white ring at 200 by 66. The striped rugs, 3 and 4, have none.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const Pt p = {float(c.x + 220 * std::cos(a)), float(c.y + 76 * std::sin(a))};
        switch (k) {
        case 1: snowflake(cr, p, 9, pal::kWhite); break;
        case 2: heart(cr, p, 16); fillOnly(cr, pal::kWhite); break;
        case 5: circle(cr, p, 6); fillOutline(cr, pal::kRed, pal::kRedDeep, 1.5); break;
        default: break;
        }
    }
    if (k == 1) snowflake(cr, c, 34, pal::kWhite);
    if (k == 2) {
        heart(cr, c, 60);
        fillOutline(cr, pal::kPinkDeep, pal::kWhite, 4);
    }
    if (k == 5) {
        ellipse(cr, c, 120, 40);
        strokeOnly(cr, s.deep, 10);
    }
}

// The single entry to all the families: item images, icons and the decorated room go through it,
// so they show the same drawing. Each family draws at its place on the canvas, and an unknown
// family draws nothing.
void decoration(cairo_t* cr, int family, int k) {
    switch (family) {
    case 1: curtains(cr, k); break;
    case 2: garland(cr, k); break;
    case 3: wreath(cr, k); break;
    case 4: lights(cr, k); break;
    case 5: picture(cr, k); break;
    case 6: rug(cr, k); break;
    default: break;
    }
}

// The part of the canvas each family's icon shows.
Rect iconBox(int family) {
    // Garland and lights span nearly the whole canvas width and would be tiny if shown whole, so
    // their icons show a 160 wide stretch near the left end. The other families show the full box
    // of the worn item.
    switch (family) {
    case 2: return {80, 1040, 240, 1136};
    case 4: return {60, 1030, 220, 1136};
    default: return boxOf(room::kWorn[family], room::kWornSize[family]);
    }
}

void buttons(Catalog& out) {
    const decor::Tools& tools = decor::kRoomTools;
    for (int family = 1; family <= room::kFamilies; ++family) {
        // The colour index 1 + (family + 1) % 5 starts at 3 for family 1 and wraps to 1 at family
        // 4. With five shades, family 6 gets the same one as family 1. The picture on the button
        // is the family's item 1.
        categoryButton(out, numbered(tools.format, family, 0), tools.button, kFive[1 + (family + 1) % 5].fill,
                       kFive[1 + (family + 1) % 5].deep, [&](cairo_t* cr, double r) {
                           drawShrunk(cr, iconBox(family), r, [&] { decoration(cr, family, 1); });
                       });
        for (int k = 1; k <= room::kItems; ++k) {
            Image tile = itemTile(decor::kRoom.button, pal::kCream, pal::kGoldDeep);
            drawShrunk(tile.cr, iconBox(family), decor::kRoom.button.w * 0.38, [&] { decoration(tile.cr, family, k); });
            tile.save(out, numbered(room::kLevel.itemButtonFormat, family, k));
        }
    }
    itemPanel(out, decor::kRoom, pal::kGold, pal::kGoldDeep);
}
}  // namespace

void drawDecoratedRoom(cairo_t* cr) {
    walls(cr);
    // One item of each family, in the order the scene stacks its worn sprites.
    constexpr int kLook[room::kFamilies + 1] = {0, 2, 3, 1, 2, 4, 2};
    // The level's table gives the stacking order and kLook the item for each family, indexed by
    // family number with entry 0 unused. Rows of other kinds are passed over. A new family needs
    // an entry in kLook too.
    for (const sp_content::SubjectRow& row : room::kLevel.subject)
        if (row.kind == sp_content::Layer::Worn) decoration(cr, row.index, kLook[row.index]);
}

void drawRoomArt(Catalog& out) {
    background(out);
    // Each item is drawn by the same canvas-coordinate code, with room::worn supplying the
    // placement for its file. A drawing that outgrows that placement needs the level's data
    // changed along with it.
    for (int family = 1; family <= room::kFamilies; ++family)
        drawItems(out, room::kLevel.wornFormat, family, room::kLevel.firstImage, room::kItems,
                  [&](const char* file, int) { return room::worn(family, file); },
                  [&](cairo_t* cr, int k) { decoration(cr, family, k); });
    buttons(out);
}

}  // namespace sp::art
