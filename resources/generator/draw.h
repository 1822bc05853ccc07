// Drawing helpers over cairo for the art generator: images in design units (y up), soft-outlined
// shapes, gradients and rounded-font text.
//
//   Image im = Image::placed(geo::spa::kCharacter);      // draw in canvas coordinates
//   Image icon = Image::local({160, 160});               // or around the image centre
//   ellipse(im.cr, {318, 692}, 200, 205);
//   fillOutline(im.cr, pal::kSkin, pal::kSkinLine, 6);
//   text(icon.cr, "Play", {0, 0}, 56, pal::kWhite, pal::kPinkDeep);
//   im.save(out, "Spa_character.png");                   // writes the PNG and records it
//
// Outlines are drawn after fills so they stay soft and even; every colour is a named palette entry.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "resources/generator/geometry.h"
#include "resources/generator/palette.h"

namespace sp::art {

class Catalog;
using geo::Pt;
using geo::Size;

class Image {
public:
    // Canvas coordinates: the image covers the placement's box.
    static Image placed(const geo::Placement& p);
    // Coordinates around the image centre, y up.
    static Image local(Size size);
    // Canvas coordinates for an image of this size centred on `pos`.
    static Image at(Pt pos, Size size);
    Image(Image&& o) noexcept;
    Image& operator=(Image&&) = delete;
    Image(const Image&) = delete;
    ~Image();

    void save(Catalog& out, const std::string& name);
    cairo_surface_t* surface() const { return surface_; }

    cairo_t* cr = nullptr;
    int width = 0, height = 0;

private:
    Image(Size size, double originX, double originY, bool onCanvas);
    cairo_surface_t* surface_ = nullptr;
    double originX_ = 0, originY_ = 0;  // the design point of the lower-left corner
    bool onCanvas_ = false;              // drawn in canvas coordinates
};

void setColour(cairo_t* cr, Rgba c);
void fillOutline(cairo_t* cr, Rgba fill, Rgba line, double width);  // consumes the path
void fillOnly(cairo_t* cr, Rgba fill);                               // consumes the path
void strokeOnly(cairo_t* cr, Rgba line, double width);               // consumes the path
// A thick line from a to b in `fill`, with an outline of `outline` width in `line` around it.
void outlinedLine(cairo_t* cr, Pt a, Pt b, double width, Rgba fill, Rgba line, double outline);
// Vertical gradient (design y0 -> y1) as the fill of the current path.
void fillVertical(cairo_t* cr, double y0, Rgba c0, double y1, Rgba c1);
// Radial gradient from the centre colour to the edge colour.
void fillRadial(cairo_t* cr, Pt c, double r, Rgba inner, Rgba outer);

// Paths (appended to the current path, each as a closed sub-path).
void ellipse(cairo_t* cr, Pt c, double rx, double ry);
void circle(cairo_t* cr, Pt c, double r);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);  // x, y = bottom left
void roundedBox(cairo_t* cr, Pt c, Size s, double r);                              // centred
void star(cairo_t* cr, Pt c, double rOuter, double rInner, int points, double rotationDeg = 90);
void heart(cairo_t* cr, Pt c, double size);
void polygon(cairo_t* cr, const std::vector<Pt>& pts);
// Smooth closed curve through the points (Catmull-Rom converted to Bezier).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts);
void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts);

// Text in the rounded font (Quicksand Bold), centred on `c`, with an outline of `lineWidth` (0: none).
void text(cairo_t* cr, const std::string& s, Pt c, double size, Rgba fill, Rgba line, double lineWidth = 0);
// Logs if fontconfig has no Quicksand (texts would fall back to another font).
bool roundedFontInstalled();

// A candy-stripe pattern inside the current path (the path is consumed).
void fillStripes(cairo_t* cr, Rgba base, Rgba stripe, double width, double angleDeg);

}  // namespace sp::art
