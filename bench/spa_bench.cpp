// A whole-face mask stroke (600 design units, 600 eraser dots) into a render texture of the face
// snapshot's size, timed until the GPU has drawn it, and the same stroke as one move event through the spa's touch path.
// Counters: dots per stroke and heap allocations per stroke (the goal is none per dot).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "activities/mask_stroke.h"
#include "activities/spa_layout.h"
#include "activities/spa_view.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/gl_canvas.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions; GCC takes the free() of the sized delete
// for a mismatch with the replaced new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr sp::Vec2 kStrokeFrom{20, 640}, kStrokeTo{620, 640};  // 600 units across the face

struct SpaRig {
    std::unique_ptr<sp::Platform> platform = sp::Platform::createHeadless({640, 1136});
    sp::Engine engine;
    spa_View* spa = nullptr;
    sp::RenderTexture* texture = nullptr;

    SpaRig() {
        platform->attach(engine);
        platform->textures().addSearchPath(SP_GENERATED_RESOURCES);
        engine.director().runWithScene(spa_View::createScene());
        platform->frame(engine.director(), kFrame);
        spa = static_cast<spa_View*>(engine.director().getRunningScene()->getChildren().front());
        texture = static_cast<const sp::GlCanvas*>(spa->face().snapshot())->texture();
    }
    ~SpaRig() { engine.director().end(); }
    // Waits until a texture's queued drawing is done (the face snapshot's by default), by reading
    // one of its pixels back.
    void sync(sp::RenderTexture* target = nullptr) {
        if (!target) target = texture;
        target->begin();
        benchmark::DoNotOptimize(platform->renderer().readPixels(0, 0, 1, 1));
        target->end();
    }
};

void BM_WholeFaceStroke(benchmark::State& state) {
    SpaRig rig;
    // The brush's eraser on a face canvas of the spa's size: the snapshot's own drawing, by itself.
    std::unique_ptr<sp::OffscreenCanvas> canvas = rig.engine.createCanvas(640, 1136);
    sp::RefPtr<sp::Sprite> face(sp::Sprite::create(sp_spa::kCharacterImage));
    face->setPosition(sp_spa::kCharacterAt);
    sp::RefPtr<sp::Sprite> eraser(sp::Sprite::create(sp_spa::kDotImage));
    eraser->setScale(sp_spa::kDotScale);
    const sp::BlendFunc blend = rig.spa->brushes().blend();
    sp::RenderTexture* texture = static_cast<sp::GlCanvas*>(canvas.get())->texture();
    auto refill = [&] {
        canvas->clear();
        canvas->begin();
        canvas->draw(face.get());
        canvas->end();
        rig.sync(texture);
    };
    long allocations = 0, strokes = 0;
    // One stroke first: the GL driver builds and caches its code for this blend on first use.
    int dots = sp_spa::drawMaskStroke(*canvas, eraser.get(), blend, kStrokeFrom, kStrokeTo, sp_spa::kBrush1Dot, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        refill();
        state.ResumeTiming();
        const long before = gAllocations.load();
        dots = sp_spa::drawMaskStroke(*canvas, eraser.get(), blend, kStrokeFrom, kStrokeTo, sp_spa::kBrush1Dot, nullptr);
        const long after = gAllocations.load();
        rig.sync(texture);
        state.PauseTiming();
        allocations += after - before;
        ++strokes;
        state.ResumeTiming();
    }
    state.counters["dots"] = dots;
    state.counters["allocs_per_stroke"] = static_cast<double>(allocations) / static_cast<double>(strokes);
}
BENCHMARK(BM_WholeFaceStroke)->Unit(benchmark::kMillisecond);

// What the read-back that ends each timed stroke costs by itself.
void BM_ReadBackOnly(benchmark::State& state) {
    SpaRig rig;
    for (auto _ : state) rig.sync();
}
BENCHMARK(BM_ReadBackOnly)->Unit(benchmark::kMillisecond);

// The brush held on the face, one 600-unit move per frame, through input, the move handler and
// the coverage test (drawing of the screen left out).
void BM_WholeFaceMoveEvent(benchmark::State& state) {
    SpaRig rig;
    sp::Director& director = rig.engine.director();
    director.injectTouch(sp::TouchPhase::Began, 0, sp_spa::kTools[1].icon);
    director.step(kFrame);
    bool right = true;
    director.injectTouch(sp::TouchPhase::Moved, 0, kStrokeFrom);
    director.step(kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        // Page 0 re-armed: a fresh face and every coverage point to reach again, so the brush stays
        // in hand (it never reaches 21 points in one move).
        rig.spa->layer_opacity();
        rig.sync();
        state.ResumeTiming();
        director.injectTouch(sp::TouchPhase::Moved, 0, right ? kStrokeTo : kStrokeFrom);
        director.step(kFrame);
        rig.sync();
        right = !right;
    }
    if (rig.spa->selectedTool() != 1) state.SkipWithError("the brush left the hand");
}
BENCHMARK(BM_WholeFaceMoveEvent)->Unit(benchmark::kMillisecond);

}  // namespace
