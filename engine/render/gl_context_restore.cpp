// The GL renderer across a lost context: off-screen targets copied to memory while the context lives,
// and every object made again in the next one under the name it had.
//
// GLES 2 makes a texture or framebuffer object when an unused name is first bound, whichever context
// handed the name out: so the new context takes the old names, and every TextureFrame, render texture
// and queued quad that holds one stays valid without being told.
#include <numeric>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/gl_renderer.h"

namespace sp {

void GlRenderer::keepTargetPixels() {
    // Work kept back for a target is part of what it shows.
    flush();
    drawDeferred();
    keptTargetPixels_.clear();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (const auto& [framebuffer, texture] : framebuffers_) {
        // The screen's own canvas is drawn whole in the next context anyway.
        if (framebuffer == ownScreenFramebuffer_) continue;
        auto info = textures_.find(texture);
        if (info == textures_.end()) continue;
        std::vector<uint8_t>& pixels = keptTargetPixels_[texture];
        pixels.resize(info->second.bytes);
        // Read as GL holds them, bottom row first, to be handed back the same way.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(0, 0, info->second.width, info->second.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget().framebuffer);
}

size_t GlRenderer::keptTargetBytes() const {
    return std::accumulate(keptTargetPixels_.begin(), keptTargetPixels_.end(), size_t{0},
                           [](size_t sum, const auto& kept) { return sum + kept.second.size(); });
}

void GlRenderer::contextRestored() {
    // What was queued or kept back belongs to the old context's frame: its targets are restored
    // from their copies, which already hold it.
    discardDeferred();
    while (glGetError() != GL_NO_ERROR) {
    }
    // Textures first, by their old names, before anything asks the new context for a name of its own.
    const uint8_t white[4] = {255, 255, 255, 255};
    int unmade = 0;
    for (const auto& [texture, info] : textures_) {
        auto kept = keptTargetPixels_.find(texture);
        const uint8_t* pixels = texture == whiteTexture_                 ? white
                                : kept != keptTargetPixels_.end() ? kept->second.data()
                                                                  : nullptr;
        allocateTexture(texture, info.width, info.height, pixels, info.nearest);
        if (!glIsTexture(texture)) ++unmade;
    }
    keptTargetPixels_.clear();
    for (const auto& [framebuffer, texture] : framebuffers_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            log("GlRenderer: off-screen target %u incomplete after the new context (status 0x%x)", framebuffer, status);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (unmade > 0) log("GlRenderer: the new context refused %d texture name(s); those pictures are lost", unmade);
    makeDeviceObjects();
    // Whatever the screen (and the own canvas, made again blank above) showed is gone with the old
    // context: the next frame is drawn whole and presented.
    damage_.forget();
    presentAgain_ = true;
}

}  // namespace sp
