// SDL_Renderer with its GLES2 backend, drawing sprites the plain way: the yardstick the renderer
// benchmark measures our renderer against. Built into the benchmark only, not the engine.
//
//   auto sdl = sp::SdlBaseline::create(640, 1136);     // its own hidden window and context
//   int tex = sdl->addTexture(image);                  // straight alpha, blended, linear filtering
//   sdl->beginFrame();  sdl->draw(tex, {x, y, 64, 64});  sdl->endFrame();   // waits for the pixels
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace sp {

class SdlBaseline {
public:
    static std::unique_ptr<SdlBaseline> create(int width, int height);
    ~SdlBaseline();
    std::string driverName() const;
    int addTexture(const Image& straightAlpha);
    // Destroys every texture added so far; their numbers are given out again from 0.
    void clearTextures();
    void beginFrame();
    // `r` in top-left window coordinates, as SDL_Renderer takes them.
    void draw(int texture, const Rect& r);
    // Presents and reads one pixel back, so the frame's drawing is finished when it returns.
    void endFrame();

private:
    SdlBaseline() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

}  // namespace sp
