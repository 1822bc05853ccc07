// Contact sheet for review: every image of the catalog on a checkerboard, labelled with its name
// and size, read back from the output folder (so drop-in files show as they will be shipped).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "resources/generator/art.h"

namespace sp::art {

namespace {
// Lays the catalog's PNG entries out by name in a grid under a title and writes the sheet into the
// same folder, without recording it in the catalog. Each image is loaded from disk, tested for
// paleness to choose the board's shade, fitted into the thumbnail box and labelled with its name
// and the size the catalog holds. An image that can't be loaded still gets its cell, with board
// and labels but no picture.
constexpr int kColumns = 8;
constexpr int kCellW = 230, kCellH = 262, kThumb = 200, kChecker = 10;

// Pale art (particle textures are white) is shown on a dark board so it can be seen.
bool isPale(cairo_surface_t* img) {
    // Other formats count as not pale; past this test the loop can rely on four bytes per pixel
    // with alpha.
    if (cairo_image_surface_get_format(img) != CAIRO_FORMAT_ARGB32) return false;
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* d = cairo_image_surface_get_data(img);
    double light = 0, weight = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = d + y * stride + 4 * x;  // premultiplied B, G, R, A
            if (p[3] == 0) continue;
            // Dividing by alpha undoes the premultiplication, and multiplying by it lets faint
            // pixels count less. White at half alpha is stored as 128 in all four bytes and adds
            // 128 to both sums, a lightness of 1.
            light += (p[0] + p[1] + p[2]) / (3.0 * p[3]) * p[3];
            weight += p[3];
        }
    // A fully transparent image has no weight; it is not pale, and the division is skipped.
    return weight > 0 && light / weight > 0.93;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h, bool dark) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Trims the last squares where the board's size is no multiple of kChecker.
    cairo_clip(cr);
    for (int j = 0; j * kChecker < h; ++j)
        for (int i = 0; i * kChecker < w; ++i) {
            cairo_rectangle(cr, x + i * kChecker, y + j * kChecker, kChecker, kChecker);
            const double v = ((i + j) % 2 ? 0.82 : 0.96) * (dark ? 0.35 : 1);
            cairo_set_source_rgb(cr, v, v, v * 1.02);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& s, double cx, double y, double size) {
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double fit = size;
    cairo_text_extents_t e;
    // Shrinks by half units until the text fits one cell less 8. It gives up below 7, so a very
    // long name may still stick out. The title passes through here too and is held to one cell's
    // width.
    for (;; fit -= 0.5) {
        cairo_set_font_size(cr, fit);
        cairo_text_extents(cr, s.c_str(), &e);
        if (e.width < kCellW - 8 || fit < 7) break;
    }
    // Centres the visible ink: x_bearing is the gap from the pen position to the ink's left edge.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
    cairo_set_source_rgb(cr, 0.2, 0.1, 0.2);
    cairo_show_text(cr, s.c_str());
}
}  // namespace

void drawContactSheet(const Catalog& out, const std::string& name) {
    std::vector<CatalogEntry> images;
    for (const auto& e : out.entries())
        if (e.kind == "png") images.push_back(e);
    std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    // Rounds up: 17 images give 24 / 8 = 3 rows.
    const int rows = int(images.size() + kColumns - 1) / kColumns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, rows * kCellH + 40);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    label(cr, "Sugarplum art: " + std::to_string(images.size()) + " images", kColumns * kCellW / 2.0, 28, 22);
    for (size_t i = 0; i < images.size(); ++i) {
        const CatalogEntry& e = images[i];
        // The row is an integer division made before the cast: image 10 is in column 2, row 1, at
        // x = 460, y = 302.
        const double x = double(i % kColumns) * kCellW, y = 40 + double(i / kColumns) * kCellH;
        cairo_surface_t* img = cairo_image_surface_create_from_png(out.path(e.name).c_str());
        const double boxX = x + (kCellW - kThumb) / 2.0, boxY = y + 6;
        const bool loaded = cairo_surface_status(img) == CAIRO_STATUS_SUCCESS;
        checkerboard(cr, boxX, boxY, kThumb, kThumb, loaded && isPale(img));
        if (loaded) {
            const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // Shrinks but doesn't enlarge: 400 x 100 gets 0.5 and is drawn 200 x 50, while 50 x 50
            // keeps its size.
            const double s = std::min(1.0, std::min(kThumb / w, kThumb / h));
            cairo_save(cr);
            cairo_translate(cr, boxX + (kThumb - w * s) / 2, boxY + (kThumb - h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            // The filter belongs to the source pattern, so it has to be set after the source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        label(cr, e.name, x + kCellW / 2.0, y + kThumb + 26, 13);
        label(cr, std::to_string(e.width) + " x " + std::to_string(e.height) + (e.dropIn ? "  (drop-in)" : ""),
              x + kCellW / 2.0, y + kThumb + 44, 11);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    if (cairo_surface_write_to_png(sheet, out.path(name).c_str()) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "artgen: cannot write %s\n", name.c_str());
    cairo_surface_destroy(sheet);
}

}  // namespace sp::art
