// Start-up to the first drawn frame (empty and seeded store) and one frame of each menu screen,
// headless on the offscreen GLES2 surface with the generated art.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/storage/files.h"
#include "app/settings_keys.h"
#include "engine/core/log.h"
#include "main/game_session.h"
#include "engine/core/director.h"
#include "screens/last_view.h"
#include "screens/level_map.h"
#include "screens/main_scrren.h"
#include "screens/setting_panel.h"

namespace {

// Times a headless game session in two ways: start() with the first frame, and single frames on a
// chosen screen. Both work in a fresh temporary directory that is removed at the end. Screens are
// reached by advancing the game and tapping its nodes, all before the timed loop begins.
std::string freshDir() {
    std::string dir = sp::makeTemporaryDirectory("sugarplum-bench");
    // An empty name means no directory was made, and there is nowhere to run a session.
    if (dir.empty()) std::abort();
    return dir;
}

sp_main::SessionConfig config(const std::string& dir) {
    sp_main::SessionConfig c;
    c.dataDir = dir;
    c.resourcesDir = SUGARPLUM_RESOURCES_DIR "/";
    c.offscreenGl = true;
    return c;
}

void tapOn(sp_main::GameSession& game, const sp::Node* node) {
    // The box is in the parent's space, so the parent converts its centre to world space, not the
    // node itself.
    const sp::Rect box = node->getBoundingBox();
    game.tap(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
}

// The surface exists before the start-up, as on the phone: only start-up and first frame are timed.
void startUp(benchmark::State& state, bool seeded) {
    sp::setLogToStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshDir();
        // A complete earlier session leaves its data behind. The braces end it before the timed
        // session opens the same directory.
        if (seeded) {
            sp_main::GameSession first(config(dir));
            first.start();
            first.frame();
        }
        auto game = std::make_unique<sp_main::GameSession>(config(dir));
        state.ResumeTiming();
        game->start();
        game->frame();
        state.PauseTiming();
        state.counters["draw_calls"] = game->lastDrawCalls();
        // The session is destroyed before its directory is removed, with the timer paused for
        // both.
        game.reset();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}

void BM_StartUpEmptyStore(benchmark::State& state) { startUp(state, false); }
void BM_StartUpSeededStore(benchmark::State& state) { startUp(state, true); }
BENCHMARK(BM_StartUpEmptyStore)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpSeededStore)->Unit(benchmark::kMillisecond)->Iterations(10);

enum class Screen { Splash, Home, LevelMap, Level, LevelWithPanelOpen, FinalView };

// Brings a game to a screen at rest, then times its frames: drawn where they change (range(0) 0) or
// drawn whole (1), the same frames either way.
void screenFrame(benchmark::State& state, Screen screen) {
    sp::setLogToStderr(false);
    const std::string dir = freshDir();
    sp_main::GameSession game(config(dir));
    game.platform()->renderer().setDamageDrawing(state.range(0) == 0);
    game.start();
    game.advance(1.0);
    if (screen != Screen::Splash) game.advance(6.0);
    if (screen == Screen::FinalView) {
        game.engine().director().replaceScene(Last_View::createScene(), 0);
        game.advance(4.0);
    }
    if (screen >= Screen::LevelMap && screen != Screen::FinalView) {
        tapOn(game, game.screen<Main_Scrren>()->playButton);
        game.advance(3.5);
    }
    if (screen == Screen::Level || screen == Screen::LevelWithPanelOpen) {
        tapOn(game, game.screen<Level_Map>()->cards[1]);
        game.advance(1.5);
    }
    if (screen == Screen::LevelWithPanelOpen) {
        for (sp::Node* child : game.screenLayer()->getChildren())
            if (auto* panel = dynamic_cast<SettingPanel*>(child)) tapOn(game, panel->settingButton[0]);
        game.advance(1.0);
    }
    state.SetLabel(game.runningScreen());
    int maxCalls = 0;
    double pixels = 0;
    for (auto _ : state) {
        game.frame();
        maxCalls = std::max(maxCalls, game.lastDrawCalls());
        pixels += static_cast<double>(game.platform()->renderer().lastFrameStats().screenPixelsDrawn);
    }
    state.counters["draw_calls"] = maxCalls;
    // The share of the screen's pixels drawn again, over the timed frames.
    const sp::Size px = game.platform()->drawableSize();
    state.counters["drawn"] = pixels / std::max<double>(1, state.iterations()) / (px.width * px.height);
    std::filesystem::remove_all(dir);
}

void BM_FrameSplash(benchmark::State& s) { screenFrame(s, Screen::Splash); }
void BM_FrameHome(benchmark::State& s) { screenFrame(s, Screen::Home); }
void BM_FrameLevelMap(benchmark::State& s) { screenFrame(s, Screen::LevelMap); }
void BM_FrameSpa(benchmark::State& s) { screenFrame(s, Screen::Level); }
void BM_FrameSettingsPanelOpen(benchmark::State& s) { screenFrame(s, Screen::LevelWithPanelOpen); }
void BM_FrameFinalView(benchmark::State& s) { screenFrame(s, Screen::FinalView); }
// Each screen's frames drawn where they change (full_redraw:0) and drawn whole (full_redraw:1).
BENCHMARK(BM_FrameSplash)->ArgName("full_redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(100);  // it hands over at 3.1 s
BENCHMARK(BM_FrameHome)->ArgName("full_redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevelMap)->ArgName("full_redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSpa)->ArgName("full_redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSettingsPanelOpen)->ArgName("full_redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFinalView)->ArgName("full_redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
