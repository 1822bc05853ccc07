// Points, sizes, rectangles, 2D affine transforms and colours of the scene graph.
//
//   sp::Rect r(10, 10, 100, 50);          // origin (10, 10), 100 x 50
//   r.containsPoint({110, 60});           // true: edges are included
//   sp::Affine t = sp::Affine::translation(5, 0) * sp::Affine::scaling(2, 2);
//   sp::Vec2 p = t.apply({1, 1});         // (7, 2)
//   sp::Color4B c = sp::Color4B::fromRgba(0xff0000ff);
//
// Angles are degrees, clockwise positive (the scene graph's convention); y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sp {

// Plain value types for 2D maths and colour, passed by value or const reference and holding no
// shared state. A point changes coordinate space by going through an Affine; a Rect does so
// through applyToRect, which sends its four corners through apply and boxes the result. Rect
// builds on Vec2 and Size and derives its far edges from them on demand, so moving the origin
// moves the whole rectangle. Points and sizes compare exactly, with no tolerance for rounding.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
};

// Kept as the lower left corner and a size, since y points up. A negative size is stored as given
// and puts maxX() left of minX(); empty() reports such a rectangle as empty.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    bool empty() const { return size.width <= 0 || size.height <= 0; }
    // Edges count as inside. An empty rectangle contains nothing, so a node at scale 0 is never hit.
    bool containsPoint(Vec2 p) const {
        return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching edges count as meeting, as in containsPoint: Rect(0, 0, 10, 10) and Rect(10, 0, 5,
    // 5) intersect here, though the area they share is empty. Sizes are not checked, so a
    // zero-sized rectangle can intersect too.
    bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    Rect intersection(const Rect& o) const {
        const float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
        const float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        // Rectangles that are apart or only touch give a zero-sized result instead of a negative
        // size, so empty() is the test for no overlap.
        if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // The least rectangle holding both; an empty one adds nothing.
    Rect unionWith(const Rect& o) const {
        // When both are empty this one comes back unchanged, wherever the other lies.
        if (o.empty()) return *this;
        if (empty()) return o;
        const float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        const float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

// | a c tx |
// | b d ty |   maps (x, y) to (a x + c y + tx, b x + d y + ty)
struct Affine {
    // The defaults are the identity, which lets translation() and scaling() set only the two
    // values they change.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static Affine translation(float x, float y) { Affine t; t.tx = x; t.ty = y; return t; }
    static Affine scaling(float sx, float sy) { Affine t; t.a = sx; t.d = sy; return t; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o) applies o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        // The order matters: scaling(2, 2) * translation(5, 0) moves first and then doubles the
        // move, so tx is 2 * 5 = 10 and (1, 1) goes to (12, 2).
        return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
                b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane, such as scale 0, has no inverse. The all-zero
        // result sends every point to (0, 0) and avoids dividing by zero.
        if (det == 0) return Affine{0, 0, 0, 0, 0, 0};
        const float inv = 1.0f / det;
        Affine r;
        r.a = d * inv;
        r.b = -b * inv;
        r.c = -c * inv;
        r.d = a * inv;
        // The offset is undone through the inverted matrix, not merely negated: for scale 2 and tx
        // 5, det is 4 and tx becomes -2 * 5 * 0.25 = -2.5, so x = 7 returns to 3.5 - 2.5 = 1.
        r.tx = (c * ty - d * tx) * inv;
        r.ty = (b * tx - a * ty) * inv;
        return r;
    }
    // Axis-aligned bounds of a rectangle under this transform.
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed, because a rotation or a negative scale can make any of them
        // the extreme one. Turned 90 degrees clockwise, Rect(0, 0, 2, 1) becomes Rect(0, -2, 1,
        // 2).
        const Vec2 p0 = apply({r.minX(), r.minY()}), p1 = apply({r.maxX(), r.minY()});
        const Vec2 p2 = apply({r.minX(), r.maxY()}), p3 = apply({r.maxX(), r.maxY()});
        const float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
        const float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    static constexpr Color4B fromRgba(uint32_t v) {
        // Red sits in the top byte and alpha in the lowest; each cast keeps the low 8 bits of the
        // shifted value. 0x11223344 gives r 0x11, g 0x22, b 0x33, a 0x44.
        return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    }
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

constexpr float kPi = 3.14159265358979323846f;
inline float degreesToRadians(float deg) { return deg * (kPi / 180.0f); }

}  // namespace sp
