// The game as a player plays it in a window: real time, real audio, the simulated ad networks lying
// over the scene, the in-game message dialog. The desktop drives its frames in a loop, the web build
// from the browser's animation frames.
//
//   sp_main::WindowGame game(options, std::move(platform), writableDir, std::make_unique<sp::DesktopUrlOpener>());
//   game.host().defineVoid("showExitPop", [&] { ... });   // the host's methods, this platform's way
//   sp_main::TraceWriter trace(traceFile, game.wired());  // --trace: wall-clock times
//   game.start();                                         // entry point and start-up
//   while (game.frame()) {}                               // false once the window is closed
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/host/host_calls.h"
#include "engine/host/url_opener.h"
#include "engine/platform/platform.h"
#include "main/game_wiring.h"
#include "main/options.h"

namespace sp_main {

class WindowGame {
public:
    WindowGame(const Options& options, std::unique_ptr<sp::Platform> platform, const std::string& writableDir,
               std::unique_ptr<sp::UrlOpener> urls);
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    WiredGame& wired() { return game_; }
    sp::DesktopHostCalls& host() { return game_.host(); }
    sp::SettingsStore& store() { return game_.store(); }
    sp::Files& files() { return game_.files(); }
    sp::Engine& engine() { return game_.engine(); }
    sp::Platform& platform() { return *platform_; }

    void start();
    // Input, then one step of the real time since the last frame, drawn. False once the window closed.
    bool frame();

private:
    sp::Platform* platform_;  // the window: the wired game owns it as its GL surface
    WiredGame game_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace sp_main
