// Render-texture canvas: the snapshot lives in a GL framebuffer the scene shows as a sprite.
#include "activities/face_canvas_gl.h"

namespace sp_spa {

RenderTextureCanvas::RenderTextureCanvas(sp::GlRenderer& renderer, int width, int height)
    : texture_(sp::RenderTexture::create(renderer, width, height)) {}

void RenderTextureCanvas::clear() { texture_->clear({0, 0, 0, 0}); }
void RenderTextureCanvas::begin() { texture_->begin(); }
void RenderTextureCanvas::draw(sp::Node* n) { texture_->drawNode(n); }
void RenderTextureCanvas::end() { texture_->end(); }

void useRenderTextures(sp::GlRenderer& renderer) {
    sp::GlRenderer* r = &renderer;
    setFaceCanvasFactory([r](int width, int height) -> std::unique_ptr<FaceCanvas> {
        return std::make_unique<RenderTextureCanvas>(*r, width, height);
    });
}

}  // namespace sp_spa
