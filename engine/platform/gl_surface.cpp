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
    // A new drawable size may move the picture or uncover bars without changing the frame itself.
    if (px.width != lastDrawable_.width || px.height != lastDrawable_.height) renderer_->presentAgain();
    lastDrawable_ = px;
    const Letterbox box = drawableBox(design);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL counts rows from the bottom.
    renderer_->beginFrame(box.width, box.height, design, {0, 0, 0, 255}, box.x,
                          static_cast<int>(px.height) - box.y - box.height);
}

void GlSurface::endFrame() {
    // Part of the frame, so that drawing only what changed sees it: it shows the frame before's figures.
    if (overlay_) overlayDrawer_.draw(*renderer_, renderer_->lastFrameStats(), frameDesign_);
    renderer_->endFrame();
    if (purgePending_) {
        purgePending_ = false;
        textures_->purgeUnused();
        returnFreedMemory();
    }
    // A window shows the last frame presented until another is: a frame that changed nothing is
    // not presented, and costs no copy, no bars and no swap.
    if (!renderer_->lastFrameChanged() && !presentsEveryFrame()) return;
    clearBars();
    present();
}

void GlSurface::presentAgain() {
    if (renderer_) renderer_->presentAgain();
}

void GlSurface::clearBars() {
    const Size px = drawableSize();
    const Letterbox box = drawableBox(frameDesign_);
    if (box.fills(px)) return;
    // Each bar alone, through the scissor: the picture beside them is already in the buffer.
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    const int glTop = h - box.y;  // GL counts rows from the bottom
    const int bars[4][4] = {{0, 0, box.x, h},
                            {box.x + box.width, 0, w - box.x - box.width, h},
                            {box.x, glTop, box.width, box.y},
                            {box.x, 0, box.width, h - box.y - box.height}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(barColour_.r / 255.0f, barColour_.g / 255.0f, barColour_.b / 255.0f, 1.0f);
    for (const auto& b : bars) {
        if (b[2] <= 0 || b[3] <= 0) continue;
        glScissor(b[0], b[1], b[2], b[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

Image GlSurface::readPixels() {
    const Size px = drawableSize();
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    if (renderer_->screenKeepsPixels()) return renderer_->readPixels(0, 0, w, h);
    // A swapped buffer holds no known picture: what was presented is put in it again, then read.
    makeCurrent();
    renderer_->copyOwnScreen();
    clearBars();
    Image img(w, h);
    if (img.empty()) return img;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    flipRows(img);
    return img;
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
