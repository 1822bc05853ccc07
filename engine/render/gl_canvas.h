// The GPU canvas: a render texture of the GL renderer, and the backend that makes them.
//
//   platform.attach(engine);                       // attaches a GlCanvasBackend of its renderer
//   auto canvas = engine.createCanvas(640, 1136);  // a GlCanvas from now on
//   static_cast<sp::GlCanvas&>(*canvas).texture()->pixelWidth();
//
// The renderer must outlive its canvases and the saves they have queued.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/render_texture.h"

namespace sp {

class Engine;

class GlCanvas final : public OffscreenCanvas {
public:
    GlCanvas(Engine& engine, GlRenderer& renderer, int width, int height);
    Node* node() override { return texture_.get(); }
    void clear(Color4B color = {0, 0, 0, 0}) override;
    void begin() override;
    void draw(Node* n) override;
    void end() override;
    Image readPixels() override;
    void saveToFile(const std::string& fileName, CanvasSaved done) override;
    RenderTexture* texture() const { return texture_.get(); }

private:
    Engine& engine_;
    GlRenderer& renderer_;
    RefPtr<RenderTexture> texture_;
};

class GlCanvasBackend final : public CanvasBackend {
public:
    GlCanvasBackend(Engine& engine, GlRenderer& renderer) : engine_(engine), renderer_(renderer) {}
    std::unique_ptr<OffscreenCanvas> createCanvas(int width, int height) override;
    void captureScreen(const std::string& fileName, CanvasSaved done) override;

private:
    Engine& engine_;
    GlRenderer& renderer_;
};

}  // namespace sp
