// An off-screen RGBA target: draw nodes into it with any blend pair, show it as a sprite, save it.
//
//   auto* rt = sp::RenderTexture::create(renderer, 640, 1136);   // transparent
//   rt->setPosition(320, 568);  scene->addChild(rt, 35);          // shown centred, like a sprite
//   rt->begin();  rt->drawNode(character);  rt->end();             // nodes at their own positions
//   brush->setBlendFunc({sp::blend::kZero, sp::blend::kOneMinusSrcAlpha});   // an eraser
//   rt->begin();  for (Vec2 p : stroke) { brush->setPosition(p); rt->drawNode(brush); }  rt->end();
//   rt->clear({0, 0, 0, 0});
//   rt->saveToFile(files.writablePath(), "Room_Photo_1.png");     // PNG with alpha, written off-thread
//
// Game code draws offscreen through sp::OffscreenCanvas (offscreen_canvas.h), built on this class.
// Between begin() and end() quads are queued, then drawn in one batch per texture and blend. The
// node's coordinates are the texture's pixels, origin bottom left. The texture lives as long as
// this node (and must go before the renderer).
#pragma once

#include <memory>
#include <string>

#include "engine/core/sprite.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/png_write_queue.h"

namespace sp {

class RenderTexture : public Node {
public:
    static RenderTexture* create(GlRenderer& renderer, int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(Color4B color);
    void end();
    // Fills the texture (straight alpha colour), inside or outside begin/end.
    void clear(Color4B color);
    // Draws `node` and its children into the texture with the node's own transform, its parents
    // ignored. Only between begin() and end().
    void drawNode(Node* node);
    // The renderer to visit nodes into by hand, between begin() and end().
    Renderer& renderer() { return renderer_; }

    // The sprite that shows the texture (a child of this node); its frame can be shared.
    Sprite* getSprite() const { return sprite_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    bool valid() const { return framebuffer_ != 0; }

    // The pixels as drawn (premultiplied alpha), rows top-down.
    Image readPixels();
    // Writes `directory`/`fileName` as a PNG with straight alpha on the writer thread; `done`
    // (optional) runs on the main thread. False when there is nothing to save (`done` then reports
    // the failure in the next frame).
    bool saveToFile(const std::string& directory, const std::string& fileName, PngWriteDone done = {});

private:
    RenderTexture(GlRenderer& renderer, int width, int height);
    GlRenderer::Target target() const;

    GlRenderer& renderer_;
    int width_, height_;
    uint32_t texture_ = 0, framebuffer_ = 0;
    std::shared_ptr<TextureFrame> frame_;  // the sprite's: its content grows with what is drawn
    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
};

// `directory` + "/" + `fileName`, without doubling a slash the directory already ends with.
std::string joinPath(const std::string& directory, const std::string& fileName);

}  // namespace sp
