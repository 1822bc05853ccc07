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

#include "engine/core/canvas.h"
#include "engine/render/image.h"
