// The decoration levels (3 to 5), headless on the offscreen GLES2 surface with the generated art:
//   - entering a level from the level map: its scene built and its first frame drawn (goal 150 ms),
//     its images loaded afresh as on a first visit;
//   - the frames while a list glides and a picked copy flies, with earlier copies parked off the
//     canvas (goal: at most 12 draw calls), drawn where they change and drawn whole;
//   - what the frame that takes the photo at Done costs beyond a plain frame (goal: at most 16 ms).
// Timed frames start with the GPU idle and end when it has drawn them (llvmpipe draws on the CPU):
// a headless frame ends with a one-pixel read-back, and nothing more is read inside a timed frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "activities/decoration_scene.h"
#include "app/screen_factories.h"
#include "app/settings_keys.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "main/game_session.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A game on the level map with levels 3 to 5 open.
struct MapRig {
    std::string dir = sp::makeTemporaryDirectory("sugarplum-bench");
    std::unique_ptr<sp_main::GameSession> game;

    MapRig() {
        sp::setLogToStderr(false);
        sp_main::SessionConfig c;
        c.dataDir = dir;
        c.resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
        c.offscreenGl = true;
        game = std::make_unique<sp_main::GameSession>(c);
        game->start();
        for (int n = 3; n <= sp_app::kLevelCount; ++n) game->store().setBool(sp_app::levelInfoKey(n), true);
        game->advance(7.0);
        tapOn(game->screen<Main_Scrren>()->playButton);
        game->advance(3.5);
    }
    ~MapRig() {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void tapOn(const sp::Node* node) {
        const sp::Rect box = node->getBoundingBox();
        game->tap(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    }
    sp_decor::DecorationScene* level() { return game->screen<sp_decor::DecorationScene>(); }
    // Opens `level` at once (no fade), as the map's one-shot does after its fade.
    void enter(int n) {
        game->engine().director().replaceScene(sp_app::makeLevelScene(n), 0);
        game->frame();
    }
    // Waits until the GPU has drawn everything queued, by reading one pixel back.
    void sync() { game->platform()->renderer().waitForDrawing(); }
    void backToMap() {
        game->engine().director().replaceScene(Level_Map::createScene(), 0);
        game->advance(2.0);  // the map's touch block; the level's images are released meanwhile
    }
    // The centre of button i of the open list.
    void pick(int button) {
        const sp_decor::DecorationScene* s = level();
        tapOn(s->trays[s->selectedCategory].items()[button]);
    }
};

void BM_EnterLevel(benchmark::State& state) {
    MapRig rig;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        rig.sync();
        const auto t0 = Clock::now();
        rig.enter(n);
        rig.sync();
        state.SetIterationTime(msSince(t0) / 1000);
        state.PauseTiming();
        state.counters["draw_calls"] = rig.game->lastDrawCalls();
        state.SetLabel(rig.game->runningScreen());
        rig.backToMap();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterLevel)->DenseRange(3, 5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_GlidingListAndFlyingCopy(benchmark::State& state) {
    MapRig rig;
    const int n = static_cast<int>(state.range(0));
    rig.game->platform()->renderer().setDamageDrawing(state.range(1) == 0);
    int maxCalls = 0;
    double maxFrameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig.enter(n);
        rig.tapOn(rig.level()->categoryButtons[0]);
        rig.game->advance(2.2);
        for (int b : {1, 2, 3}) {  // three copies parked off the canvas
            rig.pick(b);
            rig.game->advance(0.6);
        }
        rig.tapOn(rig.level()->categoryButtons[1]);
        rig.game->advance(1.05);  // input is back; the list glides on for another second
        rig.pick(1);
        rig.sync();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        constexpr int kFlightFrames = 28;
        for (int f = 0; f < kFlightFrames; ++f) {
            const auto f0 = Clock::now();
            rig.game->frame();  // ends when the GL has drawn it
            maxFrameMs = std::max(maxFrameMs, msSince(f0));
            maxCalls = std::max(maxCalls, rig.game->lastDrawCalls());
        }
        state.SetIterationTime(msSince(t0) / 1000 / kFlightFrames);
        state.PauseTiming();
        rig.backToMap();
        state.ResumeTiming();
    }
    state.counters["max_draw_calls"] = maxCalls;
    state.counters["max_frame_ms"] = maxFrameMs;
}
BENCHMARK(BM_GlidingListAndFlyingCopy)
    ->ArgNames({"level", "full_redraw"})
    ->ArgsProduct({{3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The photo is read on the main thread and encoded on the writer thread; with the real clock, as in
// play, its result comes back whenever the writer is done. Timed: what the frame that takes it costs
// beyond a plain frame of the same scene just before (both drawn to the end); counters: the worst
// Done frame and the worst frame after it, while the writer encodes.
void BM_PhotoAtDone(benchmark::State& state) {
    MapRig rig;
    sp::RealClock wall;
    const int n = static_cast<int>(state.range(0));
    double doneMs = 0, nextMs = 0;
    auto timedFrame = [&rig] {
        const auto t0 = Clock::now();
        rig.game->frame();
        rig.sync();
        return msSince(t0);
    };
    for (auto _ : state) {
        state.PauseTiming();
        rig.enter(n);
        for (int c = 0; c < rig.level()->content().categoryCount; ++c) {
            rig.tapOn(rig.level()->categoryButtons[c]);
            rig.game->advance(2.2);
            rig.pick(1);
            rig.game->advance(0.6);
        }
        if (!rig.level()->done.shown()) {
            state.SkipWithError("the level did not complete");
            break;
        }
        const sp::Rect box = rig.level()->done.sprite()->getBoundingBox();
        rig.game->engine().setClock(&wall);
        rig.sync();
        const double plainMs = timedFrame();
        rig.game->down({box.midX(), box.midY()});
        const double frameMs = timedFrame();
        const double secondMs = timedFrame();
        state.SetIterationTime(std::max(0.0, frameMs - plainMs) / 1000);
        doneMs = std::max(doneMs, frameMs);
        nextMs = std::max(nextMs, secondMs);
        rig.game->up({box.midX(), box.midY()});
        rig.game->advance(0.5);
        rig.game->engine().setClock(nullptr);
        rig.backToMap();
        state.ResumeTiming();
    }
    state.counters["max_done_frame_ms"] = doneMs;
    state.counters["max_next_frame_ms"] = nextMs;
}
BENCHMARK(BM_PhotoAtDone)->DenseRange(3, 5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
