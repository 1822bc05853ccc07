// Manifest parsing and PNG sampling for the resource tests.
#include "tests/resources/manifest_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace sp::test {

std::string resourcePath(const std::string& name) { return std::string(SP_RESOURCES_DIR) + "/" + name; }

// Runs the callback on a blank canvas-sized surface, then scans it and returns the centre of each
// pixel whose alpha is at least minAlpha.
std::vector<geo::Pt> inkedPoints(const std::function<void(cairo_t*)>& draw, int minAlpha) {
    const int w = int(geo::kCanvas.w), h = int(geo::kCanvas.h);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_matrix_t m;
    // Cairo's y axis runs down while canvas y runs up, so a canvas point (x, y) lands at (x,
    // height - y) on the surface.
    cairo_matrix_init(&m, 1, 0, 0, -1, 0, geo::kCanvas.h);
    cairo_set_matrix(cr, &m);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw(cr);
    cairo_destroy(cr);
    // Cairo may hold pending drawing, so it is flushed before the pixel memory is read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<geo::Pt> points;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t px;
            std::memcpy(&px, data + y * stride + 4 * x, 4);
            // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte. The flip is
            // undone here: row 0 gives y = height - 0.5, the centre of the topmost row.
            if (int(px >> 24) >= minAlpha) points.push_back({x + 0.5f, geo::kCanvas.h - y - 0.5f});
        }
    cairo_surface_destroy(s);
    return points;
}

std::vector<ManifestEntry> readManifest() {
    std::vector<ManifestEntry> all;
    // A manifest that cannot be opened yields an empty list and no error, so callers that loop
    // over it also check a count.
    std::ifstream f(resourcePath("manifest.txt"));
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        ManifestEntry e;
        std::string w, h;
        // Fields are tab-separated in the order name, kind, width, height. An absent or
        // non-numeric size becomes 0.
        std::getline(in, e.name, '\t');
        std::getline(in, e.kind, '\t');
        std::getline(in, w, '\t');
        std::getline(in, h, '\t');
        e.width = std::atoi(w.c_str());
        e.height = std::atoi(h.c_str());
        all.push_back(e);
    }
    return all;
}

// Returns the first match as a pointer into the caller's vector, so that vector must outlive it
// and stay unmodified.
const ManifestEntry* findEntry(const std::vector<ManifestEntry>& all, const std::string& name) {
    for (const auto& e : all)
        if (e.name == name) return &e;
    return nullptr;
}

PngImage PngImage::load(const std::string& name) {
    // On failure cairo returns a surface in an error state, which ok() detects through its status.
    return PngImage(cairo_image_surface_create_from_png(resourcePath(name).c_str()));
}

// The source is emptied so that its destructor does not release the same surface again.
PngImage::PngImage(PngImage&& o) noexcept : surface_(o.surface_) { o.surface_ = nullptr; }

PngImage::~PngImage() {
    if (surface_) cairo_surface_destroy(surface_);
}

int PngImage::width() const { return ok() ? cairo_image_surface_get_width(surface_) : 0; }
int PngImage::height() const { return ok() ? cairo_image_surface_get_height(surface_) : 0; }

bool PngImage::hasAlphaChannel() const { return ok() && cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32; }

int PngImage::alphaAtPixel(int x, int y) const {
    if (!ok() || x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    return int(pixelAt(x, y) >> 24);
}

uint32_t PngImage::pixelAt(int x, int y) const {
    if (!ok() || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t px;
    std::memcpy(&px, row + 4 * x, 4);
    // Cairo leaves the top byte of a pixel without an alpha channel undefined, so it is forced to
    // 255 and the image reads as opaque.
    return hasAlphaChannel() ? px : (px | 0xff000000u);
}

int PngImage::alphaAt(const geo::Placement& p, geo::Pt canvas) const {
    const geo::Pt px = p.toPixel(canvas);
    // Rounding down matters just outside the left or top edge: -0.3 becomes -1 and is reported as
    // outside, where a plain cast would give 0 and read the edge pixel.
    return alphaAtPixel(int(std::floor(px.x)), int(std::floor(px.y)));
}

bool PngImage::anyTransparent() const {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (alphaAtPixel(x, y) == 0) return true;
    return false;
}

}  // namespace sp::test
