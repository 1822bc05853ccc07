// The frame around the director, and the GL context's loss, over whichever backend made the context.
#include "engine/platform/gl_surface.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "engine/render/gl.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/render_texture.h"

namespace sp {

GlSurface::GlSurface() = default;
GlSurface::~GlSurface() = default;

void GlSurface::startRenderer() {
    hasContext_ = true;
    renderer_ = std::make_unique<GlRenderer>();
    textures_ = std::make_unique<TextureCache>(*renderer_);
}

void GlSurface::stopRenderer() {
    textures_.reset();
    canvases_.reset();
    renderer_.reset();
}

void GlSurface::attach(Engine& engine) {
    engine.setTextures(textures_.get());
    canvases_ = std::make_unique<GlCanvasBackend>(engine, *renderer_);
    engine.setCanvasBackend(canvases_.get());
    Director& director = engine.director();
    // The picture's pixels, not the window's: bars are no part of the frame.
    const Letterbox box = windowBox(director.getWinSize());
    director.setFrameSizeInPixels(Size(static_cast<float>(box.width), static_cast<float>(box.height)));
    auto previous = director.onSceneStop;
    director.onSceneStop = [this, previous](Scene* scene) {
        if (previous) previous(scene);
        // The old scene's sprites still hold their images now; they are gone after the frame.
        purgePending_ = true;
    };
}

// --- frames ---

bool GlSurface::frame(Director& director, float dt) {
    if (!director.isAnimating()) return false;
    beginFrame(director.getWinSize());
    director.step(dt);
    director.render(*renderer_);
    endFrame();
    return true;
}

void GlSurface::beginFrame(Size design) {
    if (!hasContext_) logOnce("surface-no-context", "GL surface: a frame without a GL context draws nothing");
    makeCurrent();
    const Size px = drawableSize();
    frameDesign_ = design;
    const Letterbox box = drawableBox(design);
    if (!box.fills(px)) {
        // The bars, once a frame: the buffer swapped in holds no known picture.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
        glClearColor(barColour_.r / 255.0f, barColour_.g / 255.0f, barColour_.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // GL counts rows from the bottom.
    renderer_->beginFrame(box.width, box.height, design, {0, 0, 0, 255}, box.x,
                          static_cast<int>(px.height) - box.y - box.height);
}

void GlSurface::endFrame() {
    renderer_->endFrame();
    if (purgePending_) {
        purgePending_ = false;
        textures_->purgeUnused();
        returnFreedMemory();
    }
    if (overlay_) overlayDrawer_.draw(*renderer_, renderer_->lastFrameStats(), frameDesign_);
    present();
}

Image GlSurface::readPixels() {
    const Size px = drawableSize();
    return renderer_->readPixels(0, 0, static_cast<int>(px.width), static_cast<int>(px.height));
}

void GlSurface::captureScreen(const std::string& directory, const std::string& fileName, PngWriteDone done) {
    Engine& engine = Engine::current();
    renderer_->captureNextFrame(joinPath(directory, fileName), engine.mainQueue(), std::move(done));
}

// --- the GL context lost and made again ---

void GlSurface::releaseGlContext() {
    if (!hasContext_) return;
    makeCurrent();
    renderer_->keepTargetPixels();
    destroyContext();
    hasContext_ = false;
}

bool GlSurface::restoreGlContext() {
    if (hasContext_) return true;
    if (!createContext()) return false;
    hasContext_ = true;
    renderer_->contextRestored();
    textures_->reloadAfterContextLoss();
    return true;
}

bool GlSurface::loseGlContext() {
    releaseGlContext();
    return restoreGlContext();
}

}  // namespace sp
