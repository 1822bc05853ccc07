// Cairo drawing helpers: image set-up in design units, shapes, fills and rounded-font text.
#include "resources/generator/draw.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "resources/generator/catalog.h"

namespace sp::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Both text() and roundedFontInstalled() read this name, so the check covers the family the texts
// ask for.
constexpr const char* kRoundedFont = "Quicksand";
}  // namespace

Image::Image(Size size, double originX, double originY, bool onCanvas)
    : originX_(originX), originY_(originY), onCanvas_(onCanvas) {
    width = int(std::lround(size.w));
    height = int(std::lround(size.h));
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(surface_);
    // Pixel (0, 0) is the top-left corner; design y grows upwards.
    cairo_matrix_t m;
    // The y scale of -1 flips the axis and the offsets move the origin corner to the bottom left.
    // For a local 150 by 150 image the origin is (-75, -75), so design (0, 0) lands on pixel (75,
    // 75) and design y 75 on pixel row 0.
    cairo_matrix_init(&m, 1, 0, 0, -1, -originX, height + originY);
    cairo_set_matrix(cr, &m);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Image Image::placed(const geo::Placement& p) {
    const geo::Rect b = p.box();
    return Image(p.size, b.x0, b.y0, true);
}

Image Image::local(Size size) { return Image(size, -size.w / 2, -size.h / 2, false); }

Image Image::at(Pt pos, Size size) { return Image(size, pos.x - size.w / 2, pos.y - size.h / 2, true); }

// The source gives up its pointers, so its destructor finds null and the context and surface are
// released once.
Image::Image(Image&& o) noexcept
    : cr(o.cr), width(o.width), height(o.height), surface_(o.surface_), originX_(o.originX_), originY_(o.originY_),
      onCanvas_(o.onCanvas_) {
    o.cr = nullptr;
    o.surface_ = nullptr;
}

Image::~Image() {
    if (cr) cairo_destroy(cr);
    if (surface_) cairo_surface_destroy(surface_);
}

void Image::save(Catalog& out, const std::string& name) {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, out.path(name).c_str()) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "artgen: cannot write %s\n", name.c_str());
    out.recordPng(name, width, height);
    // A local image has no place on the canvas, so no corner is recorded for it.
    if (onCanvas_) out.recordCanvasCorner(name, float(originX_), float(originY_));
}

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The fill keeps the path for the stroke, which is centred on the edge: a width of 6 covers 3
// units of the fill and reaches 3 beyond the shape.
void fillOutline(cairo_t* cr, Rgba fill, Rgba line, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillOnly(cairo_t* cr, Rgba fill) {
    setColour(cr, fill);
    cairo_fill(cr);
}

void strokeOnly(cairo_t* cr, Rgba line, double width) {
    setColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void outlinedLine(cairo_t* cr, Pt a, Pt b, double width, Rgba fill, Rgba line, double outline) {
    // The wide line in the outline colour goes first and the narrower one on top. Width 10 with
    // outline 2 strokes 14, then 10, which leaves 2 showing all round.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        strokeOnly(cr, pass ? fill : line, pass ? width : width + 2 * outline);
    }
}

// y0 may lie above or below y1, and past either end the nearest end colour continues. The context
// keeps its own reference to the gradient, so it can be released here.
void fillVertical(cairo_t* cr, double y0, Rgba c0, double y1, Rgba c1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, c0.r, c0.g, c0.b, c0.a);
    cairo_pattern_add_color_stop_rgba(g, 1, c1.r, c1.g, c1.b, c1.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void fillRadial(cairo_t* cr, Pt c, double r, Rgba inner, Rgba outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The unit circle is scaled only while the path is built. Restoring before any stroke keeps the
// pen equally wide all round. Both radii must be non-zero, because cairo rejects a scale of 0 and
// the context stays in an error state.
void ellipse(cairo_t* cr, Pt c, double rx, double ry) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, Pt c, double r) { ellipse(cr, c, r, r); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side so that opposite corners cannot overlap: a 30 by
    // 10 box with r 8 gets 5.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void roundedBox(cairo_t* cr, Pt c, Size s, double r) { roundedRect(cr, c.x - s.w / 2, c.y - s.h / 2, s.w, s.h, r); }

void star(cairo_t* cr, Pt c, double rOuter, double rInner, int points, double rotationDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate at steps of 180 / points degrees. With 5 points and
        // the default rotation, the first tip is at 90 degrees, straight up, and the first inner
        // corner at 126.
        const double a = rotationDeg * kPi / 180 + i * kPi / points;
        const double r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({float(c.x + r * std::cos(a)), float(c.y + r * std::sin(a))});
    }
    polygon(cr, pts);
}

// The tip is size / 2 below c and the notch 0.45 of that above it, so size 18 puts them at 9 below
// and 4.05 above.
void heart(cairo_t* cr, Pt c, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y - s);
    cairo_curve_to(cr, c.x - s * 1.1, c.y - s * 0.2, c.x - s * 1.05, c.y + s * 0.95, c.x, c.y + s * 0.45);
    cairo_curve_to(cr, c.x + s * 1.05, c.y + s * 0.95, c.x + s * 1.1, c.y - s * 0.2, c.x, c.y - s);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].x, pts[i].y);
        else
            cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

namespace {
void catmull(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
    const size_t n = p.size();
    if (n < 2) return;
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. The second modulo is needed because -1 % 4 is -1 in C++; adding 4 gives index 3.
    auto at = [&](long i) {
        if (closed) return p[size_t((i % long(n) + long(n)) % long(n))];
        if (i < 0) return p[0];
        if (i >= long(n)) return p[n - 1];
        return p[size_t(i)];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    const long segments = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each control point lies a sixth of the way along the chord between the neighbours. For x
        // values 0, 30, 60, 90 the middle segment runs from 30 to 60 with controls at 40 and 50.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}
}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts) { catmull(cr, pts, true); }
void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts) { catmull(cr, pts, false); }


bool roundedFontInstalled() {
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(kRoundedFont));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    // Fontconfig answers with the closest font it has even if the wanted one is absent, so only
    // comparing the family name tells whether it is installed.
    FcPattern* got = FcFontMatch(nullptr, want, &result);
    FcChar8* name = nullptr;
    const bool found = got && FcPatternGetString(got, FC_FAMILY, 0, &name) == FcResultMatch &&
                       std::strcmp(reinterpret_cast<const char*>(name), kRoundedFont) == 0;
    // The name points into the matched pattern, so it must be printed before that pattern is
    // destroyed.
    if (!found)
        std::fprintf(stderr, "artgen: font %s not installed; texts fall back to %s\n", kRoundedFont,
                     name ? reinterpret_cast<const char*>(name) : "another font");
    if (got) FcPatternDestroy(got);
    FcPatternDestroy(want);
    return found;
}

void text(cairo_t* cr, const std::string& s, Pt c, double size, Rgba fill, Rgba line, double lineWidth) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 1, -1);  // glyphs are drawn y-down
    cairo_select_font_face(cr, kRoundedFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    // This centres the inked box, not the advance width. With x_bearing 2 and width 40 the pen
    // starts at -22, so the ink spans -20 to 20.
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_text_path(cr, s.c_str());
    // The stroke goes under the fill, so with an opaque fill only its outer half shows: a
    // lineWidth of 6 leaves 3 units around the glyphs.
    if (lineWidth > 0) {
        setColour(cr, line);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void fillStripes(cairo_t* cr, Rgba base, Rgba stripe, double width, double angleDeg) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColour(cr, base);
    cairo_fill(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The full diagonal of the clipped area reaches past its corners at any angle, so no part is
    // left without stripes.
    const double reach = std::hypot(x1 - x0, y1 - y0);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDeg * kPi / 180);
    // Bands and gaps are equally wide: width 9 steps by 18. The width must be positive or the loop
    // never ends.
    for (double x = -reach; x < reach; x += width * 2) cairo_rectangle(cr, x, -reach, width, 2 * reach);
    setColour(cr, stripe);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace sp::art
