// The SDL_Renderer yardstick.
#include "engine/platform/sdl_baseline.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace sp {

// Draws textured rectangles through SDL_Renderer in a hidden window. Textures are kept in a vector
// and named by their index, which draw() uses unchecked, so an index is good only until
// clearTextures(). A frame runs beginFrame(), draw() calls, then endFrame(), whose one-pixel
// read-back makes the timing include the drawing. A failed create() returns null after the
// destructor has released what was made.
std::unique_ptr<SdlBaseline> SdlBaseline::create(int width, int height) {
    std::unique_ptr<SdlBaseline> b(new SdlBaseline());
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming a driver by hint turns SDL's batching off by default, so it is asked for here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    b->window_ = SDL_CreateWindow("baseline", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!b->window_) {
        log("SdlBaseline: no window: %s", SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!b->renderer_) {
        log("SdlBaseline: no renderer: %s", SDL_GetError());
        return nullptr;
    }
    return b;
}

SdlBaseline::~SdlBaseline() {
    // Textures go first: destroying the renderer frees its textures too, and their pointers would
    // then dangle.
    clearTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string SdlBaseline::driverName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // A failed query leaves the zeroed info, so the name is null and the result empty.
    return info.name ? info.name : "";
}

int SdlBaseline::addTexture(const Image& img) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    // The pitch is in bytes, four a pixel: 256 for a 64 wide image.
    SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Linear, as our renderer filters: SDL's default, nearest, reads one texel a pixel instead of four.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.push_back(t);
    return static_cast<int>(textures_.size()) - 1;
}

void SdlBaseline::clearTextures() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    textures_.clear();
}

void SdlBaseline::beginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlBaseline::draw(int texture, const Rect& r) {
    const SDL_FRect dst{r.origin.x, r.origin.y, r.size.width, r.size.height};
    SDL_RenderCopyF(renderer_, textures_[static_cast<size_t>(texture)], nullptr, &dst);
}

void SdlBaseline::endFrame() {
    SDL_RenderPresent(renderer_);
    const SDL_Rect one{0, 0, 1, 1};
    uint8_t px[4];
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

}  // namespace sp
