// What saving a 640 x 1136 offscreen canvas costs the frame that asks for it (read the pixels back,
// hand them to the writer; the goal is under 16 ms), and, for scale, the whole save until the file
// is on disk. The engine runs on the real clock, as in play, so the frame never waits for the writer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/platform.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/storage/files.h"

namespace {

constexpr int kWidth = 640, kHeight = 1136;

struct Rig {
    std::unique_ptr<sp::Platform> platform = sp::Platform::createHeadless({kWidth, kHeight});
    sp::Engine engine;
    sp::RealClock clock;
    sp::Files files{sp::makeTemporaryDirectory("sp-bench-canvas")};
    std::unique_ptr<sp::OffscreenCanvas> canvas;

    Rig() {
        engine.setClock(&clock);
        engine.setFiles(&files);
        platform->attach(engine);
        canvas = engine.createCanvas(kWidth, kHeight);
        // Something with alpha everywhere, so the encoder has real work.
        auto* half = sp::LayerColor::create({200, 80, 40, 128}, kWidth, kHeight / 2.0f);
        auto* full = sp::LayerColor::create({20, 160, 90, 255}, kWidth, kHeight / 2.0f);
        full->setPosition(0, kHeight / 2.0f);
        canvas->begin();
        canvas->draw(half);
        canvas->draw(full);
        canvas->end();
    }
    ~Rig() {
        platform->renderer().pngWriter().waitIdle();
        std::filesystem::remove_all(files.writablePath());
    }
};

void BM_CanvasSaveFrameCost(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.canvas->saveToFile("Room_Photo_1.png", {});
        state.PauseTiming();
        rig.platform->renderer().pngWriter().waitIdle();
        rig.engine.mainQueue().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CanvasSaveFrameCost)->Unit(benchmark::kMillisecond);

void BM_CanvasSaveUntilWritten(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.canvas->saveToFile("Room_Photo_1.png", {});
        rig.platform->renderer().pngWriter().waitIdle();
        rig.engine.mainQueue().drain();
    }
}
BENCHMARK(BM_CanvasSaveUntilWritten)->Unit(benchmark::kMillisecond);

}  // namespace
