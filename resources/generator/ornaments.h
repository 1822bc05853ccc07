// Reusable decorations of the Christmas-and-sweets look: snowflakes, sparkles, candy canes,
// peppermints, round and pill buttons, ribbons, and a seeded random source for scattering them.
//
//   Rng rng(7);                                         // same sequence on every run
//   snowflake(cr, {100, 900}, 20, pal::kWhite);
//   roundButton(cr, {0, 0}, 46, pal::kMint, pal::kMintDeep);
//   pillButton(cr, {0, 0}, {200, 100}, pal::kPink, pal::kPinkDeep);
//   ribbon(cr, {0, 0}, {340, 90}, pal::kRed, pal::kRedDeep);
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "resources/generator/draw.h"

namespace sp::art {

class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() % 100000) / 100000.0; }

private:
    uint32_t state_;
};

void snowflake(cairo_t* cr, Pt c, double r, Rgba colour);
// A snowflake with a darker rim, for light backgrounds.
void outlinedSnowflake(cairo_t* cr, Pt c, double r, Rgba fill, Rgba line);
void sparkle(cairo_t* cr, Pt c, double r, Rgba colour);
void candyCane(cairo_t* cr, Pt base, double height, double angleDeg);
void peppermint(cairo_t* cr, Pt c, double r);
void lollipop(cairo_t* cr, Pt c, double r, Rgba a, Rgba b);
void gumdrop(cairo_t* cr, Pt c, double r, Rgba colour);
// A glossy round button face (with its soft shadow) centred on `c`.
void roundButton(cairo_t* cr, Pt c, double r, Rgba fill, Rgba deep);
void pillButton(cairo_t* cr, Pt c, Size s, Rgba fill, Rgba deep);
void ribbon(cairo_t* cr, Pt c, Size s, Rgba fill, Rgba deep);
// A bow of two loops, `size` from the knot to a loop's tip.
void bow(cairo_t* cr, Pt c, double size, Rgba colour);
// A candy-striped card centred on the origin, with a border and a shadow dropped by `shadowOffset`.
void stripedCard(cairo_t* cr, Pt shadowOffset, Size s, double radius, Rgba base, Rgba stripe, Rgba border,
                 double borderWidth);
void glossyHighlight(cairo_t* cr, Pt c, Size s);
// A band along the canvas top down to `bottom`, with scallops of `radius` hanging under it.
void scallopedValance(cairo_t* cr, double width, double bottom, double radius, Rgba colour);
// Snowy ground: a white wavy band up to `top` with mint shade.
void snowHills(cairo_t* cr, double width, double top, uint32_t seed);
void pineTree(cairo_t* cr, Pt base, double height, Rgba fill, Rgba deep, bool lights);
void scatterSnow(cairo_t* cr, Size area, int count, uint32_t seed, double alpha);
// Sugar sprinkles: `count` short strokes scattered over `area`, taking the colours in turn.
void sprinkles(cairo_t* cr, Rng& rng, const geo::Rect& area, int count, const std::vector<Rgba>& colours, double alpha);

}  // namespace sp::art
