// Test helpers over the generated resources: the manifest and PNG pixels read at canvas points.
//
//   std::vector<ManifestEntry> all = readManifest();          // SP_RESOURCES_DIR/manifest.txt
//   const ManifestEntry* e = findEntry(all, "Home.png");
//   PngImage face = PngImage::load("Spa_character.png");
//   int a = face.alphaAt(geo::spa::kCharacter, {262, 531});    // 0..255, -1 outside the image
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "resources/generator/geometry.h"

namespace sp::test {

namespace geo = sp::art::geo;

std::string resourcePath(const std::string& name);

// Pixel centres (canvas points) at which `draw`, drawing in canvas coordinates, inks at least
// `minAlpha`: to test a face-space shape against the generated images.
std::vector<geo::Pt> inkedPoints(const std::function<void(cairo_t*)>& draw, int minAlpha);

struct ManifestEntry {
    std::string name, kind;
    int width = 0, height = 0;
};
std::vector<ManifestEntry> readManifest();
const ManifestEntry* findEntry(const std::vector<ManifestEntry>& all, const std::string& name);

class PngImage {
public:
    static PngImage load(const std::string& name);
    PngImage(PngImage&& o) noexcept;
    PngImage(const PngImage&) = delete;
    ~PngImage();
    bool ok() const { return surface_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const;
    int height() const;
    bool hasAlphaChannel() const;
    int alphaAtPixel(int x, int y) const;                    // -1 outside
    int alphaAt(const geo::Placement& p, geo::Pt canvas) const;  // sprite placed per p
    uint32_t pixelAt(int x, int y) const;                    // premultiplied ARGB, 0 outside
    bool anyTransparent() const;

private:
    explicit PngImage(cairo_surface_t* s) : surface_(s) {}
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace sp::test
