// Saving canvases and screen captures: path rules, the writer hand-off and the reported result.
#include "engine/render/canvas_save.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/png_io.h"
#include "engine/storage/files.h"

namespace sp {
namespace {

bool onVirtualClock(Engine& engine) { return &engine.clock() == engine.virtualClock(); }

// Runs on the main thread: the trace hears of the file before the caller does.
void deliver(Files* files, const CanvasSaved& done, bool ok, const std::string& path) {
    if (files) files->reportWritten(path, ok);
    if (done) done(ok, path);
}

}  // namespace

std::string canvasFilePath(Engine& engine, const std::string& fileName) {
    if (fileName.empty() || fileName.find('/') != std::string::npos) {
        log("Canvas: \"%s\" is not a plain file name; nothing saved", fileName.c_str());
        return std::string();
    }
    if (!engine.files()) {
        log("Canvas: no writable directory; %s not saved", fileName.c_str());
        return std::string();
    }
    return engine.files()->writablePath() + fileName;
}

void savePngInBackground(Engine& engine, PngWriteQueue& writer, std::string fullPath, Image image, PngAlpha alpha,
                         CanvasSaved done) {
    Files* files = engine.files();
    if (!onVirtualClock(engine)) {
        writer.write(std::move(fullPath), std::move(image), &engine.mainQueue(),
                     [files, done = std::move(done)](bool ok, const std::string& path) { deliver(files, done, ok, path); },
                     alpha);
        return;
    }
    // The writer thread only notes the result; the next frame waits for it, so the result comes
    // in the same frame however long the encode takes.
    auto ok = std::make_shared<bool>(false);
    writer.write(fullPath, std::move(image), nullptr, [ok](bool written, const std::string&) { *ok = written; }, alpha);
    engine.mainQueue().post([&writer, ok, files, path = std::move(fullPath), done = std::move(done)] {
        writer.waitIdle();
        deliver(files, done, *ok, path);
    });
}

void savePngNow(Engine& engine, const std::string& fullPath, const Image& image, CanvasSaved done) {
    std::string error;
    const bool ok = writePngFile(fullPath, image, error);
    if (!ok) log("PNG not saved: %s (%s)", fullPath.c_str(), error.c_str());
    Files* files = engine.files();
    engine.mainQueue().post([files, done = std::move(done), ok, fullPath] { deliver(files, done, ok, fullPath); });
}

void reportSaveFailed(Engine& engine, const std::string& path, CanvasSaved done) {
    Files* files = engine.files();
    engine.mainQueue().post([files, done = std::move(done), path] { deliver(files, done, false, path); });
}

}  // namespace sp
