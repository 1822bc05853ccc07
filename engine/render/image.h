// RGBA8 images in memory, rows top to bottom, and the alpha conversions the renderer needs.
//
//   sp::Image img(64, 64);                     // transparent black
//   img.at(3, 4)[0] = 255;                     // red of the pixel in column 3, row 4 (from the top)
//   sp::premultiplyAlpha(img);                 // before upload: the renderer blends premultiplied
//   sp::unpremultiplyAlpha(img);               // before saving a render texture as a PNG
//   sp::flipRows(img);                         // GL reads bottom-up; files are top-down
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sp {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

void premultiplyAlpha(Image& image);
// True when every pixel's alpha is 255 (false for an empty image).
bool isOpaque(const Image& image);
// The pixels whose alpha is not 0, as {x, y from the bottom row, width, height}; all zero when none is.
PixelBox visibleBox(const Image& image);
void unpremultiplyAlpha(Image& image);
void flipRows(Image& image);

}  // namespace sp
