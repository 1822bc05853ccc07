// What the monkey sees of the running scene: the things shown on the canvas, where they are and what
// they look like, and what changed from one look to the next.
//
//   sp_main::Look before = sp_main::lookAt(game.runningScene());
//   ... a tap, a few frames of a drag ...
//   sp_main::Look after = sp_main::lookAt(game.runningScene(), {held});  // what the finger carries
//   for (const sp_main::Thing& c : sp_main::changes(before, after)) c.box;  // appeared, went, faded, repainted
//   for (const sp_main::Thing& t : after.distinct()) t.key();               // the things a child could touch
//
// A look reads the scene graph only; it never keeps a node alive nor follows a pointer of an older look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace sp_main {

constexpr float kCanvasWidth = 640, kCanvasHeight = 1136;
constexpr float kCanvasArea = kCanvasWidth * kCanvasHeight;

struct Thing {
    const sp::Node* node = nullptr;  // compared, never followed, once the look is old
    sp::Rect box;                    // on the canvas, in design units
    std::string image;               // the picture it shows, or its first child shows ("" when none)
    uint8_t opacity = 255;
    bool held = false;               // a carried node or one of its children
    int parent = -1;                 // the look's thing that holds this one, if any

    sp::Vec2 centre() const { return {box.midX(), box.midY()}; }
    float area() const { return box.size.width * box.size.height; }
    // What the thing looks like and where it is: the same key for the same thing on a later visit.
    std::string key() const;
    // Alike: the same picture, or a size within a quarter of the other's.
    bool like(const Thing& other) const;
};

struct Look {
    // Every visible node with a size whose box meets the canvas and that is not fully transparent, in
    // the order of the scene graph (parents before children, children in their order).
    std::vector<Thing> things;

    std::vector<Thing> shown() const;  // those whose centre lies on the canvas
    // Those shown, but for a picture on the thing that holds it (a button's image, an icon on its
    // circle): to a child they are one thing.
    std::vector<Thing> distinct() const;
    const Thing* find(const sp::Node* node) const;
};

// `held`: what moves with the finger (a tool, and what the tool moves along with itself).
Look lookAt(const sp::Node* scene, const std::vector<const sp::Node*>& held = {});

// What appeared, went, changed its opacity or its picture from `before` to `after`; the held nodes
// and their children are left out (they move with the finger). A thing that went is given as it was.
std::vector<Thing> changes(const Look& before, const Look& after);

}  // namespace sp_main
