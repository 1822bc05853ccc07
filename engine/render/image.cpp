// Alpha conversions and row flips of in-memory images.
#include "engine/render/image.h"

#include <algorithm>

namespace sp {

bool isOpaque(const Image& image) {
    if (image.empty()) return false;
    // Alpha is the fourth byte of each RGBA pixel, so the scan starts at 3 and steps by 4, and
    // stops at the first pixel that is not fully opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

PixelBox visibleBox(const Image& image) {
    // The edges start inverted, so the first visible pixel sets them all; x1 still at -1 after the
    // scan means no pixel was visible.
    int x0 = image.width, x1 = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.at(0, y);
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (x1 < 0) return PixelBox{};
    // Both ends are inclusive, hence the + 1, and y is turned to count from the bottom row: in an
    // image 10 high with rows 2 to 4 visible, y is 10 - 1 - 4 = 5 and the height is 3.
    return PixelBox{x0, image.height - 1 - bottom, x1 - x0 + 1, bottom - top + 1};
}

void premultiplyAlpha(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        // Adding 127 rounds to the nearest value instead of down: 255 at alpha 128 gives (32640 +
        // 127) / 255 = 128.
        for (size_t c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
    }
}

void unpremultiplyAlpha(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        // Alpha 0 would divide by zero and has no colour to recover; alpha 255 leaves the colour
        // as it is.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest, and the cap keeps a colour larger than its alpha within
        // a byte: 200 at alpha 100 gives 510, stored as 255. Premultiplying loses precision, so a
        // round trip is not exact: 200 at alpha 128 becomes 100, then 199.
        for (size_t c = 0; c < 3; ++c)
            image.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + a / 2) / a));
    }
}

void flipRows(Image& image) {
    const size_t stride = static_cast<size_t>(image.width) * 4;
    // The two indices meet in the middle, so an odd height leaves its centre row in place and a
    // height of 0 or 1 does nothing.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + top * stride, image.rgba.begin() + (top + 1) * stride,
                         image.rgba.begin() + bottom * stride);
}

}  // namespace sp
