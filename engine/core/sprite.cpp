// Sprites, layers, scenes and colour layers.
#include "engine/core/sprite.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sp {

// Each corner goes through the transform on its own, so rotation, skew and mirroring need no
// special handling. A null frame gives texture 0, which means a plain colour quad.
void submitFrameQuad(Renderer& renderer, const Affine& m, const Rect& r, const TextureFrame* frame,
                     float u0, float v0, float u1, float v1, Color4B color, BlendFunc blend,
                     float globalZ) {
    QuadCommand q;
    q.texture = frame ? frame->texture : 0;
    q.blend = blend;
    q.globalZ = globalZ;
    // The vertex colour must be premultiplied to suit the default blend. For example, red 200 at
    // alpha 128 is packed as (200 * 128 + 127) / 255 = 100.
    const uint32_t rgba = packPremultiplied(color);
    const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()},
                             {r.maxX(), r.maxY()}};
    // Texture rows run top to bottom, so the bottom corners take v1.
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v1, v1, v0, v0};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        q.v[i] = Vertex{p.x, p.y, us[i], vs[i], rgba};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A quad that only touches the visible area's edge is still drawn.
    const Rect area = renderer.visibleArea();
    // The test uses the upright box around the corners, so a rotated quad near a corner of the
    // area may be submitted although none of it shows. It never drops one that does.
    if (hi.x < area.minX() || lo.x > area.maxX() || hi.y < area.minY() || lo.y > area.maxY()) return;
    renderer.submit(q);
}

// --- sprite ---

Sprite::Sprite() {
    anchor_ = {0.5f, 0.5f};
    cascadeOpacity_ = true;
}

// The new sprite's single reference belongs to the release pool, so the caller must add it to a
// parent or retain it before the frame ends. A failed load still returns a sprite, with no image
// and zero size.
Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    s->autorelease();
    s->setTexture(file);
    return s;
}

Sprite* Sprite::createWithFrame(std::shared_ptr<const TextureFrame> frame) {
    auto* s = new Sprite();
    s->autorelease();
    s->setFrame(std::move(frame));
    return s;
}

// Unlike create(), this returns null on failure, and the frame is fetched first so that no sprite
// is built for an unreadable file.
Sprite* Sprite::createFromWrittenFile(const std::string& fullPath) {
    TextureProvider* textures = Engine::current().textures();
    if (!textures) {
        logOnce("no-texture-provider", "Sprite: no texture provider; images are not loaded (%s)", fullPath.c_str());
        return nullptr;
    }
    std::shared_ptr<const TextureFrame> frame = textures->fileFrame(fullPath);
    return frame ? createWithFrame(std::move(frame)) : nullptr;
}

Sprite* Sprite::createEmpty() {
    auto* s = new Sprite();
    s->autorelease();
    return s;
}

// A failed load also clears the previous image, its name and the content size, so the old picture
// does not linger.
void Sprite::setTexture(const std::string& file) {
    TextureProvider* textures = Engine::current().textures();
    std::shared_ptr<const TextureFrame> f;
    if (textures) {
        f = textures->frame(file);
    } else {
        logOnce("no-texture-provider", "Sprite: no texture provider; images are not loaded (%s)", file.c_str());
    }
    // The name has to be chosen before the move on the next line, which leaves `f` null.
    file_ = f ? file : std::string();
    frame_ = std::move(f);
    setContentSize(frame_ ? frame_->size : Size());
}

// Null is allowed and empties the sprite. The content size is overwritten here, so a custom size
// must be set afterwards.
void Sprite::setFrame(std::shared_ptr<const TextureFrame> frame) {
    frame_ = std::move(frame);
    file_ = frame_ ? frame_->file : std::string();
    setContentSize(frame_ ? frame_->size : Size());
}

void Sprite::draw(Renderer& renderer, const Affine& m, uint8_t opacity) {
    if (!frame_ || frame_->texture == 0 || opacity == 0) return;
    float u0 = frame_->u0, u1 = frame_->u1, v0 = frame_->v0, v1 = frame_->v1;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    // Blending may be dropped only when both the pixels and the node are fully opaque. At opacity
    // 254 the target still shows through, so the sprite's own blend stays.
    const BlendFunc blend = frame_->opaque && opacity == 255 ? BlendFunc::forOpaque(blend_) : blend_;
    Rect local(0, 0, contentSize_.width, contentSize_.height);
    const Size full = frame_->size;
    const Rect& c = frame_->content;
    // Content that reaches all four edges leaves nothing to cut, so the whole quad is drawn as it
    // is.
    const bool margins = frame_->trimmed && (c.empty() || c.minX() > 0 || c.minY() > 0 ||
                                             c.maxX() < full.width || c.maxY() < full.height);
    if (margins && keepsTargetUnderTransparent(blend) && full.width > 0 && full.height > 0) {
        // Only the part that is not transparent: the same texture mapping over a smaller quad.
        if (c.empty()) return;
        // The content box becomes fractions of the image. With width 100 and content from x = 20
        // to 50, fx0 is 0.2 and fx1 is 0.5; flipped in x they become 0.5 and 0.8.
        float fx0 = c.minX() / full.width, fx1 = c.maxX() / full.width;
        float fy0 = c.minY() / full.height, fy1 = c.maxY() / full.height;
        // A flipped sprite shows the image's left edge on its right.
        if (flipX_) fx0 = 1 - std::exchange(fx1, 1 - fx0);
        if (flipY_) fy0 = 1 - std::exchange(fy1, 1 - fy0);
        // Bottom corners take v1, so v runs from v1 at the bottom to v0 at the top.
        const float du = u1 - u0, dv = v0 - v1, bottom = v1;
        // u1 is computed first because the next line overwrites u0, which both need. In the
        // flipped example with a full 0 to 1 texture range, u0 starts at 1 and du is -1, giving u1
        // = 0.2 and u0 = 0.5.
        u1 = u0 + fx1 * du;
        u0 = u0 + fx0 * du;
        v0 = bottom + fy1 * dv;
        v1 = bottom + fy0 * dv;
        // The fractions scale the node's content size, not the image's, so a stretched sprite
        // keeps its margins in proportion.
        local = Rect(fx0 * local.size.width, fy0 * local.size.height, (fx1 - fx0) * local.size.width,
                     (fy1 - fy0) * local.size.height);
    }
    submitFrameQuad(renderer, m, local, frame_.get(), u0, v0, u1, v1, Color4B(color_, opacity), blend, globalZ_);
}

// --- layer and scene ---

Layer::Layer() {
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    cascadeOpacity_ = true;
    // The size is read once, at construction. Without a current engine the layer keeps the node's
    // default size.
    if (Engine* e = Engine::currentOrNull()) contentSize_ = e->director().getWinSize();
}

Layer* Layer::create() {
    auto* l = new Layer();
    l->autorelease();
    l->init();
    return l;
}

bool Layer::init() { return true; }

Scene::Scene() {
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    cascadeOpacity_ = true;
    if (Engine* e = Engine::currentOrNull()) contentSize_ = e->director().getWinSize();
}

Scene* Scene::create() {
    auto* s = new Scene();
    s->autorelease();
    return s;
}

// --- colour layer ---

LayerColor* LayerColor::create(Color4B color) {
    auto* l = new LayerColor();
    l->autorelease();
    l->setColorAndOpacity(color);
    return l;
}

// The colour-only overload leaves the window size set by the Layer constructor, which is replaced
// here.
LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* l = create(color);
    l->setContentSize({width, height});
    return l;
}

void LayerColor::draw(Renderer& renderer, const Affine& m, uint8_t opacity) {
    if (opacity == 0) return;
    // A plain colour has no transparent pixels of its own, so full opacity alone allows drawing
    // without blending.
    const BlendFunc blend = opacity == 255 ? BlendFunc::forOpaque(blend_) : blend_;
    submitFrameQuad(renderer, m, Rect(0, 0, contentSize_.width, contentSize_.height), nullptr, 0, 0, 0, 0,
                    Color4B(color_, opacity), blend, globalZ_);
}

}  // namespace sp
