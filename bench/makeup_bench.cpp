// Entering the makeup level: the scene built and its first frame drawn, with every texture loaded
// afresh (the cache is purged between runs), timed until the GPU has drawn it. And the frames of each
// zoom with a tray gliding back, drawn where they change and drawn whole: draw calls per frame, the
// most seen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "activities/makeup_up.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct MakeupRig {
    std::unique_ptr<sp::Platform> platform = sp::Platform::createHeadless({640, 1136});
    sp::Engine engine;

    MakeupRig() {
        sp::setLogToStderr(false);
        platform->attach(engine);
        platform->textures().addSearchPath(SP_GENERATED_RESOURCES);
        engine.director().runWithScene(sp::Scene::create());
        frame();
    }
    ~MakeupRig() { engine.director().end(); }
    void frame() { platform->frame(engine.director(), kFrame); }
    // Waits until the queued drawing is done, by reading one pixel back.
    void sync() { benchmark::DoNotOptimize(platform->renderer().readPixels(0, 0, 1, 1)); }
    Makup_up* makeup() {
        return static_cast<Makup_up*>(engine.director().getRunningScene()->getChildren().front());
    }
    void tap(sp::Vec2 p) {
        engine.director().injectTouch(sp::TouchPhase::Began, 0, p);
        frame();
        engine.director().injectTouch(sp::TouchPhase::Ended, 0, p);
        frame();
    }
};

void BM_EnterMakeup(benchmark::State& state) {
    MakeupRig rig;
    sp::Director& director = rig.engine.director();
    int drawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        director.replaceScene(sp::Scene::create());
        rig.frame();
        rig.platform->textures().purgeUnused();
        rig.sync();
        state.ResumeTiming();
        director.replaceScene(Makup_up::createScene());
        rig.frame();
        rig.sync();
        state.PauseTiming();
        drawCalls = rig.platform->renderer().lastFrameStats().drawCalls;
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_EnterMakeup)->Unit(benchmark::kMillisecond);

// A zoom open (bar button range(0), then sub-category button range(1) when not 0), its tray gliding
// from its far end back to the first item, again and again.
void BM_PopupOpenTrayGliding(benchmark::State& state) {
    MakeupRig rig;
    rig.platform->renderer().setDamageDrawing(state.range(2) == 0);
    rig.engine.director().replaceScene(Makup_up::createScene());
    rig.frame();
    Makup_up* m = rig.makeup();
    for (int64_t button : {state.range(0), state.range(1)}) {
        if (button == 0) continue;
        const sp::Sprite* b = m->categoryButton[static_cast<size_t>(button)];
        rig.tap(b->getParent()->convertToWorldSpace(b->getPosition()));
    }
    sp_app::ItemTray& tray = m->itemScroll[static_cast<size_t>(m->current())];
    if (!m->zoom.isOpen() || tray.view()->getScale() != 1) state.SkipWithError("no tray opened");
    int maxCalls = 0, frames = 0;
    for (auto _ : state) {
        if (tray.view()->getContainer()->getNumberOfRunningActions() == 0) {
            state.PauseTiming();
            tray.showFarEnd();
            tray.glideToStart(sp_makeup::kTrayGlideSeconds);
            state.ResumeTiming();
        }
        rig.frame();  // ends when the GL has drawn it
        maxCalls = std::max(maxCalls, rig.platform->renderer().lastFrameStats().drawCalls);
        ++frames;
    }
    state.counters["max_draw_calls"] = maxCalls;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PopupOpenTrayGliding)
    ->ArgNames({"bar", "sub", "full_redraw"})
    ->Args({2, 0, 0})->Args({2, 0, 1})     // blush
    ->Args({3, 0, 0})->Args({3, 0, 1})     // eyebrow
    ->Args({4, 1, 0})->Args({4, 1, 1})     // eyes: eye colour
    ->Args({4, 5, 0})->Args({4, 5, 1})     // eyes: eyeshadow
    ->Args({6, 10, 0})->Args({6, 10, 1})   // lips: fruit lips
    ->Unit(benchmark::kMicrosecond);

}  // namespace
