// The letterbox rectangle and the mapping of window points through it.
#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sp {

Letterbox Letterbox::fit(Size window, Size design) {
    Letterbox box;
    if (window.width <= 0 || window.height <= 0 || design.width <= 0 || design.height <= 0) return box;
    const float k = std::min(window.width / design.width, window.height / design.height);
    // A side within a unit of the window's is the window's: no one-unit bar from rounding.
    box.width = std::min(int(window.width), std::max(1, int(std::lround(design.width * k))));
    box.height = std::min(int(window.height), std::max(1, int(std::lround(design.height * k))));
    if (std::fabs(box.width - window.width) < 1.5f) box.width = int(window.width);
    if (std::fabs(box.height - window.height) < 1.5f) box.height = int(window.height);
    box.x = (int(window.width) - box.width) / 2;
    box.y = (int(window.height) - box.height) / 2;
    return box;
}

Vec2 Letterbox::toDesignUnclipped(Vec2 p, Size design) const {
    if (width <= 0 || height <= 0) return {};
    return {(p.x - x) * design.width / width, (y + height - p.y) * design.height / height};
}

std::optional<Vec2> Letterbox::toDesign(Vec2 p, Size design) const {
    if (p.x < x || p.y < y || p.x >= x + width || p.y >= y + height) return std::nullopt;
    return toDesignUnclipped(p, design);
}

}  // namespace sp
