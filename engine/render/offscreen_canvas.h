// An offscreen canvas: a picture drawn from nodes, rubbed with brush dots, shown as a sprite, saved
// as a PNG. Made by the engine, drawn on the GPU when a GL renderer is attached, recorded otherwise.
//
//   std::unique_ptr<sp::OffscreenCanvas> c = sp::Engine::current().createCanvas(640, 1136);
//   layer->addChild(c->node(), 35);  c->node()->setPosition(320, 568);   // shown like a sprite
//   c->clear();                                                 // transparent
//   c->begin();  c->draw(character);  c->draw(dirt);  c->end();  // own transforms, parents ignored
//   c->begin();                                                  // an eraser stroke
//   for (sp::Vec2 p : stroke) c->drawDot(dot, p, {sp::blend::kZero, sp::blend::kOneMinusDstAlpha});
//   c->end();
//   c->saveToFile("Room_Photo_1.png", [](bool ok, const std::string& fullPath) { ... });
//
// A photo of a scene (the decoration levels): make the canvas as large as the background image,
// draw only the layer that holds the subject, and save it under the photo's name:
//
//   auto photo = engine.createCanvas(bgWidth, bgHeight);
//   photo->begin();  photo->draw(subjectLayer);  photo->end();
//   photo->saveToFile("Tree_Photo_1.png", done);   // PNG with alpha in the writable directory
//
// draw() uses the node's own position, scale and rotation and ignores its parents, so the banner
// shrink of the running scene (its vertical scale) never reaches the picture. Node coordinates are
// the canvas's pixels, origin bottom left.
//
// Saving reads the pixels on the main thread and encodes and writes on the PNG writer thread (the
// frame pays for the read only: bench_canvas, about 1 ms for 640 x 1136 on llvmpipe). The file is written under a temporary name in the same directory
// and renamed over the target, so a process killed mid-save leaves the old file or the new one. The
// result goes to `done` on the main thread and to the writable directory's observer
// (Files::addWriteObserver: the trace's "file" events); a failed save logs a line and reports false.
// On the engine's virtual clock the result always comes in the frame after the save, whatever the
// writer's speed, so headless runs repeat exactly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/render_types.h"
#include "engine/render/image.h"

namespace sp {

class Sprite;

// (succeeded, full path of the file in the writable directory)
using CanvasSaved = std::function<void(bool succeeded, const std::string& fullPath)>;

class OffscreenCanvas {
public:
    virtual ~OffscreenCanvas() = default;
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The node that shows the picture (anchor at its centre); owned by the graph once added, and
    // kept alive by the canvas until then.
    virtual Node* node() = 0;
    // Fills the picture (straight alpha colour), inside or outside begin()/end().
    virtual void clear(Color4B color = {0, 0, 0, 0}) = 0;
    virtual void begin() = 0;
    // Draws `n` and its children with `n`'s own transform; only between begin() and end().
    virtual void draw(Node* n) = 0;
    // Moves `dot` to `at`, gives it the blend pair and draws it: one dot of a brush stroke.
    void drawDot(Sprite* dot, Vec2 at, BlendFunc blend);
    // What was drawn since begin() is in the picture when end() returns.
    virtual void end() = 0;
    // The pixels (premultiplied alpha, rows top-down); empty when the canvas keeps none.
    virtual Image readPixels() = 0;
    // Writes the picture as `fileName` (a plain name, no folders) in the writable directory.
    virtual void saveToFile(const std::string& fileName, CanvasSaved done) = 0;

protected:
    OffscreenCanvas(int width, int height) : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

private:
    int width_, height_;
};

// What the platform attaches to the engine when it has a renderer (Engine::setCanvasBackend).
class CanvasBackend {
public:
    virtual ~CanvasBackend() = default;
    virtual std::unique_ptr<OffscreenCanvas> createCanvas(int width, int height) = 0;
    // Writes the next drawn frame as `fileName` in the writable directory; the result as for saves.
    virtual void captureScreen(const std::string& fileName, CanvasSaved done) = 0;
};

}  // namespace sp
