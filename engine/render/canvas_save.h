// How canvases and screen captures become PNG files in the writable directory, for their backends.
//
//   std::string path = sp::canvasFilePath(engine, "Saved_Image.png");  // "" (logged): not savable
//   sp::savePngInBackground(engine, writer, path, std::move(pixels), sp::PngAlpha::Premultiplied, done);
//   sp::savePngNow(engine, path, image, done);      // encoded at once (a backend without a writer)
//   sp::reportSaveFailed(engine, path, done);       // nothing to write
//
// Every result reaches `done` and the writable directory's observer on the main thread, in the
// frame after the save when the engine runs on its virtual clock. See offscreen_canvas.h.
#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/png_write_queue.h"

namespace sp {

class Engine;

// The full path of `fileName` in the engine's writable directory; "" with a log line when there is
// no writable directory or the name is empty or holds a folder.
std::string canvasFilePath(Engine& engine, const std::string& fileName);

void savePngInBackground(Engine& engine, PngWriteQueue& writer, std::string fullPath, Image image, PngAlpha alpha,
                         CanvasSaved done);
void savePngNow(Engine& engine, const std::string& fullPath, const Image& image, CanvasSaved done);
// `path` is the full path, or the name as given when canvasFilePath() refused it.
void reportSaveFailed(Engine& engine, const std::string& path, CanvasSaved done);

}  // namespace sp
