// The face snapshot as a real render texture of the GL renderer.
//
//   sp_spa::useRenderTextures(platform.renderer());   // every spa made from now on draws on the GPU
//   auto canvas = std::make_unique<sp_spa::RenderTextureCanvas>(renderer, 640, 1136);
//   sp::RenderTexture* rt = canvas->texture();         // pixels for checks: rt->readPixels()
#pragma once

#include "activities/face_canvas.h"
#include "engine/render/render_texture.h"

namespace sp_spa {

class RenderTextureCanvas final : public FaceCanvas {
public:
    RenderTextureCanvas(sp::GlRenderer& renderer, int width, int height);
    sp::Node* node() override { return texture_.get(); }
    void clear() override;
    void begin() override;
    void draw(sp::Node* n) override;
    void end() override;
    sp::RenderTexture* texture() const { return texture_.get(); }

private:
    sp::RefPtr<sp::RenderTexture> texture_;
};

// Installs the factory that gives every new spa a render texture of `renderer`.
void useRenderTextures(sp::GlRenderer& renderer);

}  // namespace sp_spa
