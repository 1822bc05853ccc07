// What each timed primitive does to its node, as plain values: begin() reads the starting state,
// apply(t) sets the state at progress t (0 = start, 1 = end; eases may go a little outside).
//
//   MoveTween move{{10, 0}};          // by (10, 0); MoveTween{{320, 568}, true} moves to (320, 568)
//   move.begin(*node);
//   move.apply(*node, 0.5f);          // half way
//
// MoveBy, ScaleTo and the other primitive actions run these, and so does the action manager when it
// steps a chain in its flat form (action_chain.h): both give the same numbers.
#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/render_types.h"

namespace sp {

// Moves by `by`, or to `by` when absolute.
struct MoveTween {
    Vec2 by{};
    bool absolute = false;
    Vec2 start{}, delta{};
    void begin(const Node& n);
    void apply(Node& n, float t) const;
};

// Scales to (x, y), or by (x, y) when relative.
struct ScaleTween {
    float x = 1, y = 1;
    bool relative = false;
    float startX = 1, startY = 1, endX = 1, endY = 1;
    void begin(const Node& n);
    void apply(Node& n, float t) const;
};

// Turns by `by` degrees, or to `by` degrees the shorter way round when absolute.
struct RotateTween {
    float by = 0;
    bool absolute = false;
    float start = 0, delta = 0;
    void begin(const Node& n);
    void apply(Node& n, float t) const;
};

// Hops `jumps` times, `height` high, while moving by `by` (to `by` when absolute).
struct JumpTween {
    Vec2 by{};
    float height = 0;
    int jumps = 1;
    bool absolute = false;
    Vec2 start{}, delta{};
    void begin(const Node& n);
    void apply(Node& n, float t) const;
};

struct FadeTween {
    uint8_t end = 255, start = 255;
    void begin(const Node& n);
    void apply(Node& n, float t) const;
};

struct TintTween {
    Color3B end{}, start{};
    void begin(const Node& n);
    void apply(Node& n, float t) const;
};

// Changes nothing: a delay.
struct WaitTween {
    void begin(const Node&) {}
    void apply(Node&, float) const {}
};

using Tween = std::variant<MoveTween, ScaleTween, RotateTween, JumpTween, FadeTween, TintTween, WaitTween>;

// The one-line ones in line: they run for every animated node every frame.
inline void MoveTween::apply(Node& n, float t) const { n.setPosition(start.x + delta.x * t, start.y + delta.y * t); }
inline void ScaleTween::apply(Node& n, float t) const {
    n.setScale(startX + (endX - startX) * t, startY + (endY - startY) * t);
}
inline void RotateTween::apply(Node& n, float t) const { n.setRotation(start + delta * t); }

}  // namespace sp
