// The game as a player plays it in a window: real time, real audio, the simulated ad networks lying
// over the scene, the in-game message dialog. The desktop drives its frames in a loop, the web build
// from the browser's animation frames.
//
//   sp::DesktopUrlOpener urls;
//   sp_main::WindowGame game(options, std::move(platform), writableDir, urls);
//   game.host().defineVoid("showExitPop", [&] { quit = true; });   // the host's methods, this platform's way
//   game.start();                                                   // entry point and start-up
//   while (!quit && game.frame()) {}                                // false once the window is closed
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/ads/simulated_ads.h"
#include "engine/audio/sdl_audio.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/host/host_calls.h"
#include "engine/host/url_opener.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "engine/widgets/dialog_message_box.h"
#include "main/options.h"

namespace sp_main {

class WindowGame {
public:
    WindowGame(const Options& options, std::unique_ptr<sp::Platform> platform, const std::string& writableDir,
               sp::UrlOpener& urls);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    sp::DesktopHostCalls& host() { return host_; }
    sp::SettingsStore& store() { return store_; }
    sp::Files& files() { return files_; }
    sp::Engine& engine() { return engine_; }

    void start();
    // Input, then one step of the real time since the last frame, drawn. False once the window closed.
    bool frame();

private:
    sp::Engine engine_;
    sp::RealClock clock_;
    sp::Files files_;
    sp::SettingsStore store_;
    sp::SdlAudio audio_;
    sp::DesktopHostCalls host_;
    sp::SimulatedAds ads_;
    sp::DialogMessageBox messages_;
    std::unique_ptr<sp::Platform> platform_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace sp_main
