// Sprites (an image by file name), layers, scenes and plain colour layers.
//
//   auto* s = sp::Sprite::create("Play.png");    // a missing file logs once and draws nothing
//   s->setTexture("Play_pressed.png");            // swap the image; the content size follows it
//   s->setFlippedX(true);
//   s->setBlendFunc({sp::blend::kZero, sp::blend::kOneMinusSrcAlpha});
//   auto* scene = sp::Scene::create();  auto* bg = sp::LayerColor::create({0, 0, 0, 128});
//
// Sprites are centred on their position; layers and scenes fill the design canvas from its corner.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace sp {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrame(std::shared_ptr<const TextureFrame> frame);
    // A picture the game wrote (full path), read from the file now, never from the cache; null when
    // the file is missing or unreadable (logged), so the caller can leave it out.
    static Sprite* createFromWrittenFile(const std::string& fullPath);
    // An image-less sprite of a given size (a plain tinted rectangle when `solid`).
    static Sprite* createEmpty();

    void setTexture(const std::string& file);
    void setFrame(std::shared_ptr<const TextureFrame> frame);
    const std::shared_ptr<const TextureFrame>& getFrame() const { return frame_; }
    // The file name it was made from ("" when none or missing).
    const std::string& getTextureFile() const { return file_; }
    bool hasTexture() const { return frame_ && frame_->texture != 0; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Affine& nodeToWorld, uint8_t displayedOpacity) override;

protected:
    Sprite();
    std::shared_ptr<const TextureFrame> frame_;
    std::string file_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

class Layer : public Node {
public:
    static Layer* create();
    // Override to build the layer; return false to report failure.
    virtual bool init();

protected:
    Layer();
};

class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    void setColorAndOpacity(Color4B c) { setColor({c.r, c.g, c.b}); setOpacity(c.a); }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    void draw(Renderer& renderer, const Affine& nodeToWorld, uint8_t displayedOpacity) override;

protected:
    LayerColor() = default;
    BlendFunc blend_;
};

// Submits one quad covering `rect` (node space) with a frame's image, for sprites and widgets.
void submitFrameQuad(Renderer& renderer, const Affine& nodeToWorld, const Rect& rect,
                     const TextureFrame* frame, float u0, float v0, float u1, float v1, Color4B color,
                     BlendFunc blend, float globalZ);

}  // namespace sp
