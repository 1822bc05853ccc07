// Looks at the scene graph: boxes on the canvas, pictures, opacities, and their changes.
#include "main/monkey_sight.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/sprite.h"

namespace sp_main {

namespace {

constexpr float kGrid = 32;          // units: things this close stand at one place
constexpr float kAlikeShare = 0.25f;  // sizes within this share of each other are alike
// A picture this close to the centre of what holds it, a thing smaller than this share of the
// canvas (a button, not a screen), is part of it.
constexpr float kSameSpot = 10, kHolderShare = 0.5f;

sp::Rect worldBox(const sp::Affine& world, sp::Size s) {
    const sp::Vec2 corners[] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({0, s.height}),
                                world.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const sp::Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return sp::Rect(x0, y0, x1 - x0, y1 - y0);
}

const sp::Rect kCanvas(0, 0, kCanvasWidth, kCanvasHeight);

// What a node shows: a sprite its picture, another node (a button, a panel) the picture of its first
// child that shows one.
std::string imageOf(const sp::Node* node) {
    if (const auto* sprite = dynamic_cast<const sp::Sprite*>(node)) return sprite->getTextureFile();
    for (const sp::Node* child : node->getChildren())
        if (std::string image = imageOf(child); !image.empty()) return image;
    return {};
}

void collect(const sp::Node* node, const sp::Affine& parentToWorld, unsigned parentOpacity, bool underHeld,
             int parent, const std::vector<const sp::Node*>& held, Look& out) {
    if (!node->isVisible()) return;
    const sp::Affine world = parentToWorld * node->getNodeToParentTransform();
    const unsigned opacity = parentOpacity * node->getOpacity() / 255;
    const bool isHeld = underHeld || std::find(held.begin(), held.end(), node) != held.end();
    const sp::Size s = node->getContentSize();
    if (s.width > 0 && s.height > 0 && opacity > 0) {
        Thing t;
        t.node = node;
        t.box = worldBox(world, s);
        t.opacity = static_cast<uint8_t>(opacity);
        t.held = isHeld;
        t.parent = parent;
        t.image = imageOf(node);
        if (t.box.size.width > 0 && t.box.size.height > 0 && t.box.intersectsRect(kCanvas)) {
            parent = int(out.things.size());
            out.things.push_back(t);
        }
    }
    for (const sp::Node* child : node->getChildren()) collect(child, world, opacity, isHeld, parent, held, out);
}

bool sameSize(float a, float b) { return std::fabs(a - b) <= kAlikeShare * std::max(a, b); }

}  // namespace

std::string Thing::key() const {
    return image + "@" + std::to_string(int(std::floor(box.midX() / kGrid))) + "," +
           std::to_string(int(std::floor(box.midY() / kGrid)));
}

bool Thing::like(const Thing& other) const {
    if (!image.empty() && image == other.image) return true;
    return sameSize(box.size.width, other.box.size.width) && sameSize(box.size.height, other.box.size.height);
}

std::vector<Thing> Look::shown() const {
    std::vector<Thing> out;
    for (const Thing& t : things)
        if (kCanvas.containsPoint(t.centre())) out.push_back(t);
    return out;
}

std::vector<Thing> Look::distinct() const {
    std::vector<Thing> out;
    for (const Thing& t : things) {
        if (!kCanvas.containsPoint(t.centre())) continue;
        if (t.parent >= 0) {
            const Thing& holder = things[size_t(t.parent)];
            if (holder.area() < kHolderShare * kCanvasArea && (holder.centre() - t.centre()).length() <= kSameSpot) continue;
        }
        out.push_back(t);
    }
    return out;
}

const Thing* Look::find(const sp::Node* node) const {
    for (const Thing& t : things)
        if (t.node == node) return &t;
    return nullptr;
}

Look lookAt(const sp::Node* scene, const std::vector<const sp::Node*>& held) {
    Look look;
    if (scene) collect(scene, sp::Affine::identity(), 255, false, -1, held, look);
    return look;
}

std::vector<Thing> changes(const Look& before, const Look& after) {
    // Looked up by node, never walked in the map's order: the result keeps the order of the looks.
    std::unordered_map<const sp::Node*, const Thing*> was, is;
    for (const Thing& t : before.things) was[t.node] = &t;
    for (const Thing& t : after.things) is[t.node] = &t;
    std::vector<Thing> out;
    for (const Thing& t : after.things) {
        if (t.held) continue;
        auto old = was.find(t.node);
        if (old == was.end() || old->second->opacity != t.opacity || old->second->image != t.image) out.push_back(t);
    }
    for (const Thing& t : before.things)
        if (!t.held && !is.count(t.node)) out.push_back(t);
    return out;
}

}  // namespace sp_main
