// Encodes and writes PNG files on a worker thread; completions run on the main thread.
//
//   sp::PngWriteQueue writer;
//   writer.write("/data/Saved_Image.png", std::move(image), &engine.mainQueue(),
//                [](bool ok, const std::string& path) { ... });   // runs in a later frame
//   writer.write(path, std::move(renderTexturePixels), &queue, done, sp::PngAlpha::Premultiplied);
//   writer.waitIdle();                                               // tests: until written
//
// A failed write reports false with the path and logs one line with the reason. Premultiplied
// pixels are turned back into straight alpha on the writer thread, sparing the frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/image.h"

namespace sp {

class MainQueue;

using PngWriteDone = std::function<void(bool succeeded, const std::string& path)>;

// How the pixels handed to the writer hold their alpha; the file always has straight alpha.
enum class PngAlpha { Straight, Premultiplied };

class PngWriteQueue {
public:
    PngWriteQueue();
    ~PngWriteQueue();  // finishes the queued writes first
    PngWriteQueue(const PngWriteQueue&) = delete;
    PngWriteQueue& operator=(const PngWriteQueue&) = delete;

    // `done` (optional) is posted to `queue`; without a queue it runs on the worker thread.
    void write(std::string path, Image image, MainQueue* queue, PngWriteDone done,
               PngAlpha alpha = PngAlpha::Straight);
    void waitIdle();

private:
    struct Job {
        std::string path;
        Image image;
        MainQueue* queue = nullptr;
        PngWriteDone done;
        PngAlpha alpha = PngAlpha::Straight;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace sp
