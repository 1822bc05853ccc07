// One headless game: the engine with recording backends, a writable directory and GameApp started.
//
//   sp_main::SessionConfig c;  c.dataDir = "/tmp/run/";  c.seed = 7;  c.date = {125, 11, 24};
//   sp_main::GameSession game(c);
//   game.start();                          // entry point + start-up: the splash runs
//   game.advance(3.2);                     // 60 frames a second on the virtual clock
//   game.tap({130, 686});                  // touch down, and up one frame later
//   game.back();  game.toBackground();  game.toForeground();
//   game.runningScreen();                  // "Main_Scrren"
//   game.store().getBool("isMusicOn");  game.audio().records();  game.host().events();
//   game.ads().simulation().fullScreen();  // the simulated ad networks (SessionConfig::ads)
//   game.sceneStarted().add([](sp::Scene*, float fade) { ... });
//
// Tests, the headless executable, the monkey, the demo and the benchmarks all run the game this way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_services.h"
#include "engine/ads/simulated_ads.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/engine.h"
#include "engine/host/host_calls.h"
#include "engine/host/message_box.h"
#include "engine/host/url_opener.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "engine/platform/platform.h"
#include "main/game_wiring.h"

namespace sp_main {

// A headless run's settings: GameConfig's, and how its host answers and where it draws.
struct SessionConfig : GameConfig {
    bool offline = false;       // the host reports no network
    bool urlFails = false;      // the open-URL service opens nothing
    // Draw for real on an offscreen GLES2 surface (screenshots, true draw calls); otherwise images
    // are known by their PNG header only and draw calls are counted, not made.
    bool offscreenGl = false;
    // Where those frames are drawn when not offscreen: the web build's canvas ("": an offscreen surface).
    std::function<std::unique_ptr<sp::GlSurface>()> makeSurface;
};

class GameSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Scene tests start with no fill (SessionConfig's ads "none"), so no test ad covers the screen
    // they drive; the executable's --ads defaults to "fill".
    explicit GameSession(const SessionConfig& config);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Wires the game (main/game_wiring.h), calls the entry point and runs the start-up.
    void start() { game_.start(); }
    // Runs frames until `seconds` more time has passed (whole frames).
    void advance(double seconds);
    void frame() { game_.frame(kFrameSeconds); }
    // Runs frames until the game time reaches `t` seconds since start-up.
    void advanceTo(double t);
    // Seconds since start-up, frames in the background included (the game's own clock stops there).
    double time() const { return game_.time(); }

    void tap(sp::Vec2 p, int id = 0);
    void down(sp::Vec2 p, int id = 0);
    void move(sp::Vec2 p, int id = 0);
    void up(sp::Vec2 p, int id = 0);
    void back();
    void toBackground() { game_.toBackground(); }
    void toForeground() { game_.toForeground(); }

    sp::Scene* runningScene() { return game_.runningScene(); }
    // The screen class name of the running scene ("" for none).
    std::string runningScreen();
    // The screen layer of the running scene, cast to its class (null when it is another screen).
    template <class T>
    T* screen() { return runningScene() ? dynamic_cast<T*>(screenLayer()) : nullptr; }
    sp::Node* screenLayer();

    // The game as every host has it: what the trace and the listeners below attach to.
    WiredGame& wired() { return game_; }
    sp::Engine& engine() { return game_.engine(); }
    sp::VirtualClock& clock() { return *game_.engine().virtualClock(); }
    sp::Files& files() { return game_.files(); }
    sp::SettingsStore& store() { return game_.store(); }
    sp::RecordingAudio& audio() { return *audio_; }
    sp::RecordingHostCalls& host() { return *host_; }
    sp::RecordingUrlOpener& urls() { return *urls_; }
    sp::RecordingMessageBox& messages() { return *messages_; }
    sp::SimulatedAds& ads() { return game_.ads(); }
    DrawCallCounter& drawCalls() { return game_.drawCalls(); }
    double lastFrameMs() const { return game_.lastFrameMs(); }
    int lastDrawCalls() const { return game_.lastDrawCalls(); }
    size_t textureBytes() const { return game_.textureBytes(); }
    int liveTextures() const { return game_.liveTextures(); }
    int liveFramebuffers() const { return game_.liveFramebuffers(); }
    // True when frames are drawn by the GLES2 renderer.
    bool drawsForReal() { return game_.platform() != nullptr; }
    sp::GlSurface* platform() { return game_.platform(); }
    // Writes the next drawn frame to `path` (PNG); `done` runs in a later frame. Fails without GL.
    void screenshot(const std::string& path, std::function<void(bool ok, const std::string& path)> done);
    // The current picture (empty without GL).
    sp::Image readPixels();

    // Scene starts and stops and frame ends (files written reach the trace through
    // files().addWriteObserver); several listeners may listen at once.
    sp::Listeners<sp::Scene*, float>& sceneStarted() { return game_.sceneStarted; }
    sp::Listeners<sp::Scene*>& sceneStopped() { return game_.sceneStopped; }
    sp::Listeners<>& frameEnded() { return game_.frameEnded; }
    // Runs in start() once the game is wired, before its start-up: where a test puts its stand-ins.
    std::function<void(sp_app::GameServices&)>& onWired() { return game_.onWired; }

private:
    WiredGame game_;
    sp::RecordingAudio* audio_ = nullptr;
    sp::RecordingHostCalls* host_ = nullptr;
    sp::RecordingUrlOpener* urls_ = nullptr;
    sp::RecordingMessageBox* messages_ = nullptr;
};

}  // namespace sp_main
