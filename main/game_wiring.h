// One game as every host runs it: the engine, the writable directory, the settings store, the
// simulated ad networks, the screen table and the host natives, wired in one place and torn down in
// the one order that is safe. A host states only what it does its own way: its clock, its platform
// (a window, an offscreen surface or nothing), and its services (sound, the host activity's methods,
// the open-URL service, message boxes).
//
//   sp_main::GameConfig config;  config.dataDir = dir;  config.ads = "fill";
//   sp_main::WiredGame game(config, std::make_unique<sp::RealClock>(), std::move(platform));
//   sp_main::HostServices host;
//   host.audio = std::make_unique<sp::SdlAudio>(game.files());
//   host.host = std::make_unique<sp::DesktopHostCalls>();    // its methods: exit dialog, share sheet...
//   host.urls = std::make_unique<sp::DesktopUrlOpener>();
//   host.messages = std::make_unique<sp::DialogMessageBox>(game.engine());
//   game.attach(std::move(host));
//   game.sceneStarted.add([](sp::Scene* s, float fade) { ... });   // as many listeners as wanted
//   game.start();                      // entry point and start-up: the splash runs
//   game.frame(1.0f / 60);             // each frame: ads, the director's step, drawing
//
// Headless sessions (game_session.h), the window (window_game.h) and the web page build on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "engine/ads/simulated_ads.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/listeners.h"
#include "engine/host/host_calls.h"
#include "engine/host/message_box.h"
#include "engine/host/url_opener.h"
#include "engine/platform/gl_surface.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "main/draw_call_counter.h"
#include "main/headless_textures.h"

namespace sp_main {

// What every host shares in how it is run.
struct GameConfig {
    std::string dataDir;        // writable directory; required
    std::string resourcesDir;   // where the images, sounds and LevelInfo.plist are ("": none)
    uint64_t seed = 1;          // the game's random source
    std::optional<sp::CalendarDate> date;  // the local date the game sees on the virtual clock
    bool inMemoryStore = false; // settings kept in memory only
    // Frames whose pixels nobody reads (no shot or capture) are stepped, batched and counted but not
    // drawn; render textures still draw. The trace stays the same.
    bool skipUnreadFrames = false;
    // Every frame drawn whole rather than only where it changed (the pixels are the same).
    bool fullRedraw = false;
    // The simulated ad networks: "fill", "none" or a rules file (docs/ads.md).
    std::string ads = "none";
    // The parental gate before every way out, whatever the build's SP_PARENTAL_GATE says.
    bool parentalGate = false;
};

// The host's own services, made once the game's engine and files exist; the game owns them.
struct HostServices {
    std::unique_ptr<sp::Audio> audio;
    // The host activity's methods; the game adds the simulated networks' ad methods to them.
    std::unique_ptr<sp::DesktopHostCalls> host;
    std::unique_ptr<sp::UrlOpener> urls;
    std::unique_ptr<sp::MessageBox> messages;
};

class WiredGame {
public:
    // `clock`: the host's time of day and date (null: the engine's virtual clock, which the frames
    // move). `platform`: the GL surface frames are drawn on, whoever made its context (SDL's window or
    // offscreen surface, a device's EGL; null: nowhere, images are known by their PNG header and draw
    // calls are counted).
    WiredGame(const GameConfig& config, std::unique_ptr<sp::Clock> clock, std::unique_ptr<sp::GlSurface> platform);
    ~WiredGame();
    WiredGame(const WiredGame&) = delete;
    WiredGame& operator=(const WiredGame&) = delete;

    // The host's services, once, before start().
    void attach(HostServices services);
    // Wires the game (the screen table, the seams, the host natives), calls the entry point and runs
    // the start-up.
    void start();
    // One frame of `dt` seconds: the ad networks, the director's step, the scene and the ads drawn.
    // In the background the director only runs what other threads handed over.
    void frame(float dt);
    // Draws the picture as it is, without a step: a window uncovered while the game is in the
    // background shows the frame as it was.
    void redraw();
    // Seconds since start-up: the frames' sum on the virtual clock, the clock's own time on a real one
    // (taken at each frame's start, so that everything in a frame shares its time).
    double time() const { return elapsed_; }
    bool realTime() const { return clock_ != nullptr; }

    sp::Engine& engine() { return *engine_; }
    sp::Files& files() { return *files_; }
    sp::SettingsStore& store() { return *store_; }
    sp::Audio& audio() { return *services_.audio; }
    sp::DesktopHostCalls& host() { return *services_.host; }
    sp::UrlOpener& urls() { return *services_.urls; }
    sp::MessageBox& messages() { return *services_.messages; }
    sp::SimulatedAds& ads() { return *ads_; }
    sp::GlSurface* platform() { return platform_.get(); }
    // The app goes to the background (the game's handler silences it, the frame loop stops) and
    // comes back; nothing before start().
    void toBackground();
    void toForeground();
    DrawCallCounter& drawCalls() { return drawCalls_; }

    sp::Scene* runningScene() { return engine_->director().getRunningScene(); }
    // Wall-clock milliseconds of the last frame's logic and drawing (until the GL has drawn it).
    double lastFrameMs() const { return lastFrameMs_; }
    int lastDrawCalls() const;
    size_t textureBytes() const;
    // Live GL textures and off-screen targets after the last frame (0 when nothing is drawn).
    int liveTextures() const;
    int liveFramebuffers() const;
    // The lines logged from the game's making until its start-up (the store's own, as it opened),
    // for a trace that attaches in between.
    const std::vector<std::string>& linesBeforeStart() const { return linesBeforeStart_; }

    // A scene starts running (at the start of its fade) or stops; a frame has ended.
    sp::Listeners<sp::Scene*, float> sceneStarted;
    sp::Listeners<sp::Scene*> sceneStopped;
    sp::Listeners<> frameEnded;
    // Runs in start() once the game is wired, before its start-up: where a test puts its stand-ins.
    std::function<void(sp_app::GameServices&)> onWired;

private:
    void drawFrame(float dt);

    std::unique_ptr<sp::Clock> clock_;
    std::unique_ptr<sp::Engine> engine_;
    std::unique_ptr<sp::Files> files_;
    std::unique_ptr<sp::SettingsStore> store_;
    std::unique_ptr<sp::SimulatedAds> ads_;
    HostServices services_;
    std::unique_ptr<HeadlessTextures> textures_;
    DrawCallCounter drawCalls_;
    std::unique_ptr<sp::GlSurface> platform_;
    bool parentalGate_ = false;
    std::vector<std::string> linesBeforeStart_;
    sp::ListenerId earlyLog_ = 0;
    double startedAt_ = 0;
    double elapsed_ = 0;
    double lastFrameMs_ = 0;
};

// The game's placements, host ad methods and ad natives, for the simulated networks of desktop and
// headless runs.
sp::SimulatedAdsSetup simulatedAdsSetup();

}  // namespace sp_main
