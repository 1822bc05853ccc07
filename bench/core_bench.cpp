// Cost of the action system and hit testing against the same arithmetic on plain structs.
//
// The goal: 10,000 nodes, each running RepeatForever(Sequence(eased move, scale)), stepped for 600
// frames, within 3x of updating 10,000 plain structs with the same easing arithmetic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/ease.h"
#include "engine/core/engine.h"

namespace {

// Measures the action system against a hand-written loop, and bounding-box hit tests on their own.
// The first two share their node count, frame count, time step and durations, and both report
// node_frames_per_s, so their rates can be compared directly. A change to the motion in one has to
// be repeated in the other.
constexpr int kNodes = 10000;
constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60;
// A move and a scale take 0.8 s together, or 48 steps of 1/60 s, so 600 frames run 12.5 cycles.
constexpr float kMoveSeconds = 0.5f;
constexpr float kScaleSeconds = 0.3f;

void BM_EngineActions(benchmark::State& state) {
    sp::Engine engine;
    sp::Scene* scene = sp::Scene::create();
    engine.director().runWithScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        sp::Node* n = sp::Node::create();
        n->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        scene->addChild(n);
        // Repeating forever keeps the nodes busy in later iterations too, without rebuilding the
        // scene.
        n->runAction(sp::RepeatForever::create(sp::Sequence::create(
            {sp::EaseSineInOut::create(sp::MoveBy::create(kMoveSeconds, {10, 5})),
             sp::ScaleTo::create(kScaleSeconds, (i % 2) ? 0.5f : 1.5f)})));
    }
    engine.director().step(0);  // lets the release pool settle before timing
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) engine.director().step(kDt);
        benchmark::DoNotOptimize(scene->getChildren().back()->getPosition());
    }
    // One iteration is 10,000 x 600 = 6,000,000 node frames. The flag multiplies that by the
    // iteration count and divides by the time.
    state.counters["node_frames_per_s"] =
        benchmark::Counter(static_cast<double>(kNodes) * kFrames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EngineActions)->Unit(benchmark::kMillisecond);

// The same work, written by hand over plain structs: the floor the engine is measured against. Each
// item does the engine's arithmetic (both axes of the scale) and writes what a node's actions write:
// position or scale, and a dirty flag.
struct Plain {
    float x, y, sx, sy;
    float startX, startY, startSx, startSy, endScale;
    bool moving, dirty;
    double elapsed;
};

void BM_PlainStructs(benchmark::State& state) {
    std::vector<Plain> items(kNodes);
    for (auto _ : state) {
        for (int i = 0; i < kNodes; ++i) {
            Plain& p = items[static_cast<size_t>(i)];
            p = Plain{static_cast<float>(i % 640), static_cast<float>(i % 1136), 1, 1, 0, 0, 1, 1,
                      (i % 2) ? 0.5f : 1.5f, true, false, 0};
            p.startX = p.x;
            p.startY = p.y;
        }
        for (int f = 0; f < kFrames; ++f) {
            for (Plain& p : items) {
                double left = kDt;
                while (left > 0) {
                    const double d = p.moving ? kMoveSeconds : kScaleSeconds;
                    const double step = std::min(left, d - p.elapsed);
                    p.elapsed += step;
                    left -= step;
                    const float t = static_cast<float>(p.elapsed / d);
                    if (p.moving) {
                        const float e = sp::ease::sineInOut(t);
                        p.x = p.startX + 10 * e;
                        p.y = p.startY + 5 * e;
                    } else {
                        p.sx = p.startSx + (p.endScale - p.startSx) * t;
                        p.sy = p.startSy + (p.endScale - p.startSy) * t;
                    }
                    p.dirty = true;
                    if (p.elapsed >= d - 1e-6) {
                        p.elapsed = 0;
                        p.moving = !p.moving;
                        p.startX = p.x;
                        p.startY = p.y;
                        p.startSx = p.sx;
                        p.startSy = p.sy;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(items.back());
        benchmark::ClobberMemory();
    }
    state.counters["node_frames_per_s"] =
        benchmark::Counter(static_cast<double>(kNodes) * kFrames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlainStructs)->Unit(benchmark::kMillisecond);

// One frame of hit testing: a touch converted into a layer's space and checked against 1,000 nodes.
void BM_HitTest1000(benchmark::State& state) {
    sp::Engine engine;
    sp::Scene* scene = sp::Scene::create();
    engine.director().runWithScene(scene);
    sp::Layer* layer = sp::Layer::create();
    scene->addChild(layer);
    std::vector<sp::Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        sp::Node* n = sp::Node::create();
        n->setContentSize({60, 60});
        n->setAnchorPoint({0.5f, 0.5f});
        // The strides scatter the nodes over 640 x 1136: node 20 lands at x = 740 % 640 = 100 and
        // y = 1820 % 1136 = 684.
        n->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 91) % 1136));
        // Scales cycle through 0.5, 0.75 and 1, giving boxes 30, 45 and 60 wide.
        n->setScale(0.5f + (i % 3) * 0.25f);
        layer->addChild(n);
        nodes.push_back(n);
    }
    engine.director().step(kDt);
    int hits = 0;
    for (auto _ : state) {
        // One conversion serves all the nodes, since their boxes are in the space of the layer,
        // their parent.
        const sp::Vec2 p = layer->convertToNodeSpace({321, 567});
        for (sp::Node* n : nodes) hits += n->getBoundingBox().containsPoint(p);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTest1000)->Unit(benchmark::kMicrosecond);

}  // namespace
