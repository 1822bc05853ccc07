// The canvas of runs without a GPU: it remembers what was drawn into it, keeps no pixels.
//
//   auto canvas = std::make_unique<sp::RecordingCanvas>(engine, 640, 1136);  // or engine.createCanvas()
//   canvas->begin();  canvas->draw(character);  canvas->end();
//   canvas->draws();        // {position, blend, image} of each draw since the last clear
//   canvas->clears();  canvas->passes();  canvas->drawing();  canvas->saves();
//
// Saving writes a transparent PNG of the canvas's size (all it knows of the picture), through the
// same temporary-file-and-rename path and with the same reported result as the GL canvas, so the
// files a scene saves and their sizes can be checked without a GPU.
//
// RecordingCanvasBackend is the engine's canvas backend where no renderer is attached: its canvases
// record, its screen captures fail (each said once in the log).
//
//   engine.setFallbackCanvasBackend(std::make_unique<sp::RecordingCanvasBackend>(engine));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/offscreen_canvas.h"

namespace sp {

class Engine;

// What a recording canvas saw of one draw.
struct CanvasDraw {
    Vec2 position;
    BlendFunc blend;
    std::string image;  // the sprite's file, "" for other nodes
};

class RecordingCanvas final : public OffscreenCanvas {
public:
    RecordingCanvas(Engine& engine, int width, int height);
    Node* node() override { return node_.get(); }
    void clear(Color4B color = {0, 0, 0, 0}) override;
    void begin() override;
    void draw(Node* n) override;
    void end() override;
    Image readPixels() override { return Image(); }
    void saveToFile(const std::string& fileName, CanvasSaved done) override;

    const std::vector<CanvasDraw>& draws() const { return draws_; }
    int clears() const { return clears_; }
    int passes() const { return passes_; }  // begin/end pairs since creation
    bool drawing() const { return drawing_; }
    const std::vector<std::string>& saves() const { return saves_; }  // file names asked for

private:
    Engine& engine_;
    RefPtr<Node> node_;
    std::vector<CanvasDraw> draws_;
    std::vector<std::string> saves_;
    int clears_ = 0;
    int passes_ = 0;
    bool drawing_ = false;
};

class RecordingCanvasBackend final : public CanvasBackend {
public:
    explicit RecordingCanvasBackend(Engine& engine) : engine_(engine) {}
    std::unique_ptr<OffscreenCanvas> createCanvas(int width, int height) override;
    void captureScreen(const std::string& fileName, CanvasSaved done) override;

private:
    Engine& engine_;
};

}  // namespace sp
