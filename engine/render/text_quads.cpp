// The stroke font comes from stb_easy_font (public domain), which emits quads in y-down order.
#include "engine/render/text_quads.h"

#include <stb/stb_easy_font.h>

#include <algorithm>

namespace sp {

namespace {
// Turns text into rectangles that can be drawn as filled boxes. Text is reduced to printable
// ASCII, measured, and laid out by the font as quads, which are then scaled and flipped so that y
// grows upwards from the bottom of the text. This struct mirrors the vertices the font writes, so
// its field order and size must hold.
struct EasyFontVertex {
    float x, y, z;
    unsigned char color[4];
};
static_assert(sizeof(EasyFontVertex) == 16, "stb_easy_font writes 16-byte vertices");

// Works byte by byte, so a two-byte UTF-8 character becomes two question marks.
std::string printable(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c != '\n' && (c < 32 || c > 126)) c = '?';
    return s;
}
}  // namespace

Size measureText(const std::string& text, float scale) {
    std::string s = printable(text);
    if (s.empty()) return Size();
    return Size(static_cast<float>(stb_easy_font_width(s.data())) * scale,
                static_cast<float>(stb_easy_font_height(s.data())) * scale);
}

Size layoutText(const std::string& text, float scale, std::vector<Rect>& boxes) {
    boxes.clear();
    std::string s = printable(text);
    if (s.empty()) return Size();
    const Size size = measureText(s, scale);
    // About 270 bytes a character, by the font's own estimate; a little more for safety.
    std::vector<EasyFontVertex> verts((s.size() + 1) * 24);
    // The buffer size is passed in bytes: 10 characters get 11 * 24 = 264 vertices, or 4224 bytes.
    const int quads = stb_easy_font_print(0, 0, s.data(), nullptr, verts.data(),
                                          static_cast<int>(verts.size() * sizeof(EasyFontVertex)));
    boxes.reserve(static_cast<size_t>(quads));
    for (int q = 0; q < quads; ++q) {
        const EasyFontVertex* v = &verts[static_cast<size_t>(q) * 4];
        // Taking the extremes of all four corners makes the box independent of their order.
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, v[i].x);
            x1 = std::max(x1, v[i].x);
            y0 = std::min(y0, v[i].y);
            y1 = std::max(y1, v[i].y);
        }
        // y1 is the lower edge in the font's y-down space. With height 24 and scale 2, a quad from
        // y 2 to 3 lands at 24 - 6 = 18, 2 high.
        boxes.emplace_back(x0 * scale, size.height - y1 * scale, (x1 - x0) * scale, (y1 - y0) * scale);
    }
    return size;
}

}  // namespace sp
