// The spa's face snapshot: an off-screen picture drawn from nodes and rubbed away with an eraser.
//
//   std::unique_ptr<sp_spa::FaceCanvas> canvas = sp_spa::createFaceCanvas(640, 1136);
//   layer->addChild(canvas->node(), 35);  canvas->node()->setPosition(320, 568);
//   canvas->clear();                                   // transparent
//   canvas->begin();  canvas->draw(character);  canvas->end();   // drawn at once, own positions
//   sp_spa::useRenderTextures(platform.renderer());    // entry point: real render textures
//   sp_spa::setFaceCanvasFactory({});                  // back to the recording canvas
//
// Node coordinates are the canvas's pixels, origin bottom left. Without render textures (runs with
// no GPU) the recording canvas keeps what was drawn, so logic tests can still see the strokes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/render_types.h"

namespace sp_spa {

class FaceCanvas {
public:
    virtual ~FaceCanvas() = default;
    // The node that shows the picture in the scene (owned by the graph once added).
    virtual sp::Node* node() = 0;
    virtual void clear() = 0;
    virtual void begin() = 0;
    // Draws `n` and its children with `n`'s own transform (its parents ignored); inside begin/end.
    virtual void draw(sp::Node* n) = 0;
    // Executes what was drawn since begin() at once.
    virtual void end() = 0;
};

// What a recording canvas saw of one draw.
struct CanvasDraw {
    sp::Vec2 position;
    sp::BlendFunc blend;
    std::string image;  // the sprite's file, "" for other nodes
};

// Keeps the draws since the last clear (no pixels); the canvas of runs without a GPU.
class RecordingFaceCanvas final : public FaceCanvas {
public:
    RecordingFaceCanvas(int width, int height);
    sp::Node* node() override { return node_.get(); }
    void clear() override;
    void begin() override;
    void draw(sp::Node* n) override;
    void end() override;

    const std::vector<CanvasDraw>& draws() const { return draws_; }
    int clears() const { return clears_; }
    int passes() const { return passes_; }  // begin/end pairs since creation
    bool drawing() const { return drawing_; }

private:
    sp::RefPtr<sp::Node> node_;
    std::vector<CanvasDraw> draws_;
    int clears_ = 0;
    int passes_ = 0;
    bool drawing_ = false;
};

using FaceCanvasFactory = std::function<std::unique_ptr<FaceCanvas>(int width, int height)>;
// An empty factory restores the recording canvas.
void setFaceCanvasFactory(FaceCanvasFactory factory);
std::unique_ptr<FaceCanvas> createFaceCanvas(int width, int height);

}  // namespace sp_spa
