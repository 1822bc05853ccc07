// Christmas-and-sweets decorations and button faces shared by the menu and activity art.
#include "resources/generator/ornaments.h"

#include <cmath>

namespace sp::art {

namespace {
// Lays cairo paths in y-up coordinates and paints them back to front, so a shadow or wider outline
// goes down before the face that partly covers it. Functions share the caller's context and its
// current path, so a path is laid afresh before a paint. The outlined snowflake and the snow
// scatter reuse snowflake, and both buttons reuse glossyHighlight. Where placement is random, the
// order of draws from Rng fixes the picture: reordering them changes the art for a given seed.
constexpr double kPi = 3.14159265358979323846;
}

namespace {
// Only lays the path; the caller strokes it. Arms stand 60 degrees apart, with barbs leaving at
// 0.55r. A barb tip reaches 0.55r + 0.35r * cos(0.7), about 0.82r along its arm, so r stays the
// outer size.
void snowflakePath(cairo_t* cr, Pt c, double r) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + kPi / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, c.x + r * ca, c.y + r * sa);
        const Pt m = {float(c.x + r * 0.55 * ca), float(c.y + r * 0.55 * sa)};
        for (int s = -1; s <= 1; s += 2) {
            const double b = a + s * 0.7;
            cairo_move_to(cr, m.x, m.y);
            cairo_line_to(cr, m.x + r * 0.35 * std::cos(b), m.y + r * 0.35 * std::sin(b));
        }
    }
}
}  // namespace

void snowflake(cairo_t* cr, Pt c, double r, Rgba colour) {
    snowflakePath(cr, c, r);
    strokeOnly(cr, colour, std::fmax(1.5, r * 0.16));
    circle(cr, c, r * 0.16);
    fillOnly(cr, colour);
}

// The rim is a wider flake with the normal one painted over it, so the order matters. At r = 20
// the strokes are 6 and 3.2 wide, which leaves 1.4 of rim on each side.
void outlinedSnowflake(cairo_t* cr, Pt c, double r, Rgba fill, Rgba line) {
    snowflakePath(cr, c, r);
    strokeOnly(cr, line, std::fmax(3, r * 0.3));
    circle(cr, c, r * 0.24);
    fillOnly(cr, line);
    snowflake(cr, c, r, fill);
}

// Both control points of a curve sit at one spot, 0.12r out along each axis, which pulls the edges
// in and leaves four thin points.
void sparkle(cairo_t* cr, Pt c, double r, Rgba colour) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y + r);
    cairo_curve_to(cr, c.x + r * 0.12, c.y + r * 0.12, c.x + r * 0.12, c.y + r * 0.12, c.x + r, c.y);
    cairo_curve_to(cr, c.x + r * 0.12, c.y - r * 0.12, c.x + r * 0.12, c.y - r * 0.12, c.x, c.y - r);
    cairo_curve_to(cr, c.x - r * 0.12, c.y - r * 0.12, c.x - r * 0.12, c.y - r * 0.12, c.x - r, c.y);
    cairo_curve_to(cr, c.x - r * 0.12, c.y + r * 0.12, c.x - r * 0.12, c.y + r * 0.12, c.x, c.y + r);
    cairo_close_path(cr);
    fillOnly(cr, colour);
}

void candyCane(cairo_t* cr, Pt base, double height, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angleDeg * kPi / 180);
    const double w = height * 0.16, hook = height * 0.2;
    auto path = [&] {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, height - hook);
        cairo_arc_negative(cr, -hook, height - hook, hook, 0, kPi);
    };
    path();
    // One path is stroked three times. At height 100 this outline is 22 wide and the white body
    // 16, so 3 of outline shows on each side.
    strokeOnly(cr, pal::kLine, w + 6);
    path();
    strokeOnly(cr, pal::kWhite, w);
    // Red stripes: short dashes along the same path.
    path();
    const double dash[] = {w * 0.8, w * 0.8};
    cairo_set_dash(cr, dash, 2, 0);
    // Butt caps keep the gaps open: at height 100 dashes and gaps are 12.8 long, and round caps
    // would add 8 to both ends of a dash.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    strokeOnly(cr, pal::kRed, w);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_restore(cr);
}

void peppermint(cairo_t* cr, Pt c, double r) {
    circle(cr, c, r);
    fillOutline(cr, pal::kWhite, pal::kLine, std::fmax(2, r * 0.08));
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        // Wedges span 30 degrees and start 60 apart, so red and white alternate evenly. Stopping
        // at 0.9r leaves a white ring inside the outline.
        cairo_move_to(cr, c.x, c.y);
        cairo_arc(cr, c.x, c.y, r * 0.9, a, a + kPi / 6);
        cairo_close_path(cr);
    }
    fillOnly(cr, pal::kRed);
    circle(cr, {float(c.x - r * 0.3), float(c.y + r * 0.35)}, r * 0.22);
    fillOnly(cr, pal::kWhite.withAlpha(0.6));
}

// The stick starts at the centre, so the head has to be painted after it to hide its top; 1.4r of
// it stays in view.
void lollipop(cairo_t* cr, Pt c, double r, Rgba a, Rgba b) {
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x, c.y - r * 2.4);
    strokeOnly(cr, pal::kLine, r * 0.24 + 4);
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x, c.y - r * 2.4);
    strokeOnly(cr, pal::kWhite, r * 0.24);
    circle(cr, c, r);
    fillOutline(cr, a, pal::kLine, std::fmax(2, r * 0.08));
    // With no current point, the loop's first line_to acts as a move_to. The spiral makes two and
    // a half turns 0.34r apart, so the head colour shows between strokes 0.16r wide.
    cairo_new_path(cr);
    for (double t = 0; t < 5 * kPi; t += 0.1) {
        const double rr = r * 0.85 * t / (5 * kPi);
        cairo_line_to(cr, c.x + rr * std::cos(t), c.y + rr * std::sin(t));
    }
    strokeOnly(cr, b, r * 0.16);
}

void gumdrop(cairo_t* cr, Pt c, double r, Rgba colour) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x - r, c.y - r * 0.6);
    // The curve peaks at 0.25 * -0.6r + 0.75 * 0.9r = 0.525r above the centre, well short of its
    // control points.
    cairo_curve_to(cr, c.x - r, c.y + r * 0.9, c.x + r, c.y + r * 0.9, c.x + r, c.y - r * 0.6);
    cairo_close_path(cr);
    fillOutline(cr, colour, colour.mix(pal::kLine, 0.5), std::fmax(2, r * 0.1));
    for (int i = 0; i < 5; ++i) {
        circle(cr, {float(c.x - r * 0.6 + i * r * 0.3), float(c.y - r * 0.1 + (i % 2) * r * 0.3)}, r * 0.07);
        fillOnly(cr, pal::kWhite.withAlpha(0.8));
    }
}

void glossyHighlight(cairo_t* cr, Pt c, Size s) {
    ellipse(cr, c, s.w / 2, s.h / 2);
    fillOnly(cr, pal::kWhite.withAlpha(0.38));
}

void roundButton(cairo_t* cr, Pt c, double r, Rgba fill, Rgba deep) {
    circle(cr, {c.x, float(c.y - r * 0.07)}, r);
    fillOnly(cr, pal::kShadow);
    circle(cr, {c.x, float(c.y + r * 0.02)}, r * 0.93);
    fillOutline(cr, fill, deep, r * 0.1);
    circle(cr, {c.x, float(c.y + r * 0.02)}, r * 0.74);
    strokeOnly(cr, pal::kWhite.withAlpha(0.55), r * 0.05);
    glossyHighlight(cr, {c.x, float(c.y + r * 0.45)}, {float(r * 0.95), float(r * 0.38)});
}

void pillButton(cairo_t* cr, Pt c, Size s, Rgba fill, Rgba deep) {
    const double r = s.h / 2;
    roundedBox(cr, {c.x, float(c.y - s.h * 0.05)}, {s.w, s.h * 0.96f}, r);
    fillOnly(cr, pal::kShadow);
    // The radius equals half the face's height, which makes the ends half circles: a 200 by 100
    // button gets a 190 by 88 face with radius 44.
    roundedBox(cr, {c.x, float(c.y + s.h * 0.02)}, {s.w * 0.95f, s.h * 0.88f}, r * 0.88);
    fillOutline(cr, fill, deep, s.h * 0.08);
    glossyHighlight(cr, {c.x, float(c.y + s.h * 0.22)}, {s.w * 0.7f, s.h * 0.26f});
}

void ribbon(cairo_t* cr, Pt c, Size s, Rgba fill, Rgba deep) {
    const double w = s.w / 2, h = s.h / 2, tail = s.h * 0.45;
    // Tails go first so that the band covers their inner ends. They hang to 1.1h, so a ribbon 90
    // high reaches 49.5 below c, not 45.
    for (int side = -1; side <= 1; side += 2) {
        polygon(cr, {{float(c.x + side * (w - tail)), float(c.y - h * 0.2)},
                     {float(c.x + side * (w + 0)), float(c.y - h * 0.2)},
                     {float(c.x + side * (w - tail * 0.6)), float(c.y - h * 0.65)},
                     {float(c.x + side * w), float(c.y - h * 1.1)},
                     {float(c.x + side * (w - tail)), float(c.y - h * 1.1)}});
        fillOutline(cr, deep, deep.mix(pal::kLine, 0.5), 4);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x - w + tail * 0.5, c.y - h * 0.75);
    cairo_curve_to(cr, c.x - w * 0.3, c.y - h * 0.45, c.x + w * 0.3, c.y - h * 0.45, c.x + w - tail * 0.5, c.y - h * 0.75);
    cairo_line_to(cr, c.x + w - tail * 0.5, c.y + h * 0.8);
    cairo_curve_to(cr, c.x + w * 0.3, c.y + h * 1.1, c.x - w * 0.3, c.y + h * 1.1, c.x - w + tail * 0.5, c.y + h * 0.8);
    cairo_close_path(cr);
    fillOutline(cr, fill, deep, 5);
}

void stripedCard(cairo_t* cr, Pt shadowOffset, Size s, double radius, Rgba base, Rgba stripe, Rgba border,
                 double borderWidth) {
    roundedBox(cr, shadowOffset, s, radius);
    fillOnly(cr, pal::kShadow);
    roundedBox(cr, {0, 0}, s, radius);
    fillStripes(cr, base, stripe, borderWidth * 1.9, 45);
    // Stroked last to cover the stripe ends. The stroke is centred on the edge, so half of
    // borderWidth falls outside s.
    roundedBox(cr, {0, 0}, s, radius);
    strokeOnly(cr, border, borderWidth);
}

void scallopedValance(cairo_t* cr, double width, double bottom, double radius, Rgba colour) {
    // The band is 2 * radius tall, so it meets the canvas top only if that lies no higher than
    // bottom + 2 * radius.
    cairo_rectangle(cr, 0, bottom, width, 2 * radius);
    fillOnly(cr, colour);
    // The radius must be above zero, or the loop would not end. Width 640 and radius 40 give nine
    // scallops, the first and last centred on the side edges.
    for (int i = 0; i * 2 * radius <= width; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, i * 2 * radius, bottom, radius, 0, kPi);
        cairo_close_path(cr);
    }
    fillOnly(cr, colour);
}

void snowHills(cairo_t* cr, double width, double top, uint32_t seed) {
    Rng rng(seed);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -10, -10);
    const int n = 5;
    double prevX = -10, prevY = top - rng.uniform(0, 40);
    cairo_line_to(cr, prevX, prevY);
    for (int i = 1; i <= n; ++i) {
        const double x = -10 + (width + 20) * i / n;
        const double y = top - rng.uniform(0, 50);
        // Control points 40 above the ends lift a span's middle 30 over their mean: ends at top -
        // 20 and top - 30 give top + 5.
        cairo_curve_to(cr, prevX + (x - prevX) * 0.4, prevY + 40, prevX + (x - prevX) * 0.6, y + 40, x, y);
        prevX = x;
        prevY = y;
    }
    cairo_line_to(cr, width + 10, -10);
    cairo_close_path(cr);
    // Copied before the fill so that the outline can follow the same curve. The copy belongs to
    // this function until cairo_path_destroy.
    cairo_path_t* p = cairo_copy_path(cr);
    fillVertical(cr, top, pal::kWhite, 0, pal::kMintPale);
    cairo_append_path(cr, p);
    strokeOnly(cr, pal::kSkyDeep.withAlpha(0.35), 4);
    cairo_path_destroy(p);
}

void pineTree(cairo_t* cr, Pt base, double height, Rgba fill, Rgba deep, bool lights) {
    const double w = height * 0.42;
    roundedBox(cr, {base.x, float(base.y + height * 0.04)}, {float(w * 0.22), float(height * 0.12)}, 3);
    fillOutline(cr, pal::kWoodDeep, pal::kLine, 3);
    // Tiers go bottom to top, each covering the tip of the one below. They start at 0.08, 0.35 and
    // 0.62 of the height and rise 0.45, so the top tip is at 1.07 and needs room above height.
    for (int tier = 0; tier < 3; ++tier) {
        const double y0 = base.y + height * (0.08 + tier * 0.27), y1 = y0 + height * 0.45;
        const double hw = w * (1 - tier * 0.25);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, base.x - hw, y0);
        cairo_curve_to(cr, base.x - hw * 0.3, y0 - height * 0.04, base.x + hw * 0.3, y0 - height * 0.04, base.x + hw, y0);
        cairo_line_to(cr, base.x, y1);
        cairo_close_path(cr);
        fillOutline(cr, fill, deep, std::fmax(2, height * 0.015));
        cairo_move_to(cr, base.x - hw * 0.8, y0 + height * 0.03);
        cairo_curve_to(cr, base.x - hw * 0.3, y0, base.x + hw * 0.3, y0, base.x + hw * 0.8, y0 + height * 0.03);
        strokeOnly(cr, pal::kWhite.withAlpha(0.85), std::fmax(2, height * 0.025));
    }
    if (lights) {
        const Rgba bulbs[] = {pal::kGold, pal::kPink, pal::kRed, pal::kMint};
        // Bulbs climb from about 0.18 to 0.72 of the height, switching sides and closing in as the
        // tree narrows.
        for (int i = 0; i < 9; ++i) {
            const double t = (i + 0.5) / 9;
            const double y = base.y + height * (0.15 + t * 0.6);
            const double hw = w * (1 - t * 0.8) * 0.7;
            circle(cr, {float(base.x + (i % 2 ? hw : -hw) * 0.8), float(y)}, std::fmax(2, height * 0.025));
            fillOnly(cr, bulbs[i % 4]);
        }
    }
    star(cr, {base.x, float(base.y + height * 0.98)}, height * 0.08, height * 0.035, 5);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 2);
}

void scatterSnow(cairo_t* cr, Size area, int count, uint32_t seed, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so x is drawn before y. An item takes three draws
        // whatever its kind, so a larger count keeps the earlier ones in place.
        const Pt c = {float(rng.uniform(0, area.w)), float(rng.uniform(0, area.h))};
        const double r = rng.uniform(4, 13);
        if (i % 3 == 0)
            snowflake(cr, c, r * 1.4, pal::kWhite.withAlpha(alpha));
        else {
            circle(cr, c, r * 0.45);
            fillOnly(cr, pal::kWhite.withAlpha(alpha * 0.9));
        }
    }
}

void bow(cairo_t* cr, Pt c, double size, Rgba colour) {
    // Two rounded loops and a knot; outlines in the colour's own deeper shade.
    const Rgba deep = colour.mix(pal::kLine, 0.45);
    for (int s = -1; s <= 1; s += 2) {
        smoothClosed(cr, {c, {float(c.x + s * size * 0.8), float(c.y + size * 0.55)}, {float(c.x + s * size), c.y},
                          {float(c.x + s * size * 0.8), float(c.y - size * 0.55)}});
        fillOutline(cr, colour, deep, size * 0.08);
    }
    // Painted last to cover the point where the loops meet.
    circle(cr, c, size * 0.24);
    fillOutline(cr, deep, deep.mix(pal::kLine, 0.4), size * 0.06);
}

// Advances the caller's rng by three draws per sprinkle, so what it yields afterwards depends on
// count. With a count above zero, colours must not be empty, since its size is the divisor.
// Strokes start inside area but can stick out by their length of 9.
void sprinkles(cairo_t* cr, Rng& rng, const geo::Rect& area, int count, const std::vector<Rgba>& colours, double alpha) {
    constexpr double kLength = 9, kWidth = 5;
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(area.x0, area.x1), y = rng.uniform(area.y0, area.y1);
        const double a = rng.uniform(0, kPi);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + kLength * std::cos(a), y + kLength * std::sin(a));
        strokeOnly(cr, colours[size_t(i) % colours.size()].withAlpha(alpha), kWidth);
    }
}

}  // namespace sp::art
