// The GL context going and coming back, as a device's does when the app is paused and resumed:
// what the renderer and the texture cache need to look exactly as before.
#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace sp {

void Platform::releaseGlContext() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    renderer_->keepTargetPixels();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
}

bool Platform::restoreGlContext() {
    if (context_) return true;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log("Platform: no new GLES2 context after the last one was lost: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    if (!headless_) SDL_GL_SetSwapInterval(1);
    renderer_->contextRestored();
    textures_->reloadAfterContextLoss();
    return true;
}

bool Platform::loseGlContext() {
    releaseGlContext();
    return restoreGlContext();
}

}  // namespace sp
