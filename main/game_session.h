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
#include "main/draw_call_counter.h"
#include "main/headless_textures.h"

namespace sp_main {

struct SessionConfig {
    std::string dataDir;        // writable directory; required
    std::string resourcesDir;   // where the images, sounds and LevelInfo.plist are ("": none)
    uint64_t seed = 1;
    std::optional<sp::CalendarDate> date;  // the local date the game sees
    bool offline = false;       // the host reports no network
    bool urlFails = false;      // the open-URL service opens nothing
    bool inMemoryStore = false; // settings kept in memory only
    // Draw for real on an offscreen GLES2 surface (screenshots, true draw calls); otherwise images
    // are known by their PNG header only and draw calls are counted, not made.
    bool offscreenGl = false;
    // Where those frames are drawn when not offscreen: the web build's canvas ("": an offscreen surface).
    std::function<std::unique_ptr<sp::Platform>()> makeSurface;
    // With offscreenGl: frames whose pixels nobody reads (no shot or capture) are stepped, batched
    // and counted but not drawn; render textures still draw. The trace stays the same.
    bool skipUnreadFrames = false;
    // The simulated ad networks: "fill", "none" or a rules file. Scene tests start with no fill, so no
    // test ad covers the screen they drive; the executable's --ads defaults to "fill".
    std::string ads = "none";
};

class GameSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit GameSession(const SessionConfig& config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Wires the game (main/game_wiring.h), calls the entry point and runs the start-up.
    void start();
    // Runs frames until `seconds` more time has passed (whole frames).
    void advance(double seconds);
    void frame();
    // Runs frames until the game time reaches `t` seconds since start-up.
    void advanceTo(double t);
    // Seconds since start-up, frames in the background included (the game's own clock stops there).
    double time() const { return elapsed_; }

    void tap(sp::Vec2 p, int id = 0);
    void down(sp::Vec2 p, int id = 0);
    void move(sp::Vec2 p, int id = 0);
    void up(sp::Vec2 p, int id = 0);
    void back();
    void toBackground();
    void toForeground();

    sp::Scene* runningScene();
    // The screen class name of the running scene ("" for none).
    std::string runningScreen();
    // The screen layer of the running scene, cast to its class (null when it is another screen).
    template <class T>
    T* screen() { return runningScene() ? dynamic_cast<T*>(screenLayer()) : nullptr; }
    sp::Node* screenLayer();

    sp::Engine& engine() { return *engine_; }
    sp::VirtualClock& clock() { return *engine_->virtualClock(); }
    sp::Files& files() { return *files_; }
    sp::SettingsStore& store() { return *store_; }
    sp::RecordingAudio& audio() { return *audio_; }
    sp::RecordingHostCalls& host() { return *host_; }
    sp::RecordingUrlOpener& urls() { return *urls_; }
    sp::RecordingMessageBox& messages() { return *messages_; }
    sp::SimulatedAds& ads() { return *ads_; }
    DrawCallCounter& drawCalls() { return drawCalls_; }
    // Wall-clock milliseconds of the last frame's logic and drawing (until the GL has drawn it).
    double lastFrameMs() const { return lastFrameMs_; }
    int lastDrawCalls() const;
    size_t textureBytes() const;
    // Live GL textures and off-screen targets after the last frame (0 when nothing is drawn).
    int liveTextures() const;
    int liveFramebuffers() const;
    // True when frames are drawn by the GLES2 renderer.
    bool drawsForReal() const { return platform_ != nullptr; }
    sp::Platform* platform() { return platform_.get(); }
    // Writes the next drawn frame to `path` (PNG); `done` runs in a later frame. Fails without GL.
    void screenshot(const std::string& path, std::function<void(bool ok, const std::string& path)> done);
    // The current picture (empty without GL).
    sp::Image readPixels();

    // Called when a scene starts running (at the start of its fade) and when one stops, and after every
    // frame: what the trace listens to (files written reach it through files().setWriteObserver).
    std::function<void(sp::Scene*, float fade)> onSceneStart;
    std::function<void(sp::Scene*)> onSceneStop;
    std::function<void()> onFrame;
    // Runs in start() once the game is wired, before its start-up: where a test puts its stand-ins.
    std::function<void(sp_app::GameServices&)> onWired;

private:
    SessionConfig config_;
    std::unique_ptr<sp::Engine> engine_;
    std::unique_ptr<sp::Files> files_;
    std::unique_ptr<sp::SettingsStore> store_;
    std::unique_ptr<sp::RecordingAudio> audio_;
    std::unique_ptr<sp::RecordingHostCalls> host_;
    std::unique_ptr<sp::SimulatedAds> ads_;
    std::unique_ptr<sp::SimulatedAdHostCalls> adHost_;
    std::unique_ptr<sp::RecordingUrlOpener> urls_;
    std::unique_ptr<sp::RecordingMessageBox> messages_;
    std::unique_ptr<HeadlessTextures> textures_;
    DrawCallCounter drawCalls_;
    std::unique_ptr<sp::Platform> platform_;
    double lastFrameMs_ = 0;
    double elapsed_ = 0;
};

}  // namespace sp_main
