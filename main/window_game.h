// The game as a player plays it in a window: real time, real audio, the simulated ad networks lying
// over the scene, the in-game message dialog. The desktop drives its frames in a loop, the web build
// from the browser's animation frames.
//
//   sp_main::WindowGame game(options, std::move(platform), writableDir, std::make_unique<sp::DesktopUrlOpener>());
//   game.host().defineVoid("showExitPop", [&] { ... });   // the host's methods, this platform's way
//   sp_main::TraceWriter trace(traceFile, game.wired());  // --trace: wall-clock times
//   game.start();                                         // entry point and start-up
//   while (game.frame()) game.waitForNextFrame();         // false once the window is closed
//
// The canvas is letterboxed in the window with bars of kBarColour, the deep plum of the game's night
// sky. Without vsync (or while nothing is drawn, in the background) waitForNextFrame() sleeps until
// the display's next frame, so an idle game does not spin a core; the web page's frames come from
// the browser instead.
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

constexpr sp::Color4B kBarColour{42, 21, 56, 255};

class WindowGame {
public:
    // `clock`: the wall clock (tests give one they move themselves).
    WindowGame(const Options& options, std::unique_ptr<sp::Platform> platform, const std::string& writableDir,
               std::unique_ptr<sp::UrlOpener> urls, std::unique_ptr<sp::Clock> clock = std::make_unique<sp::RealClock>());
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
    // Sleeps until the next frame is due at the display's rate, unless presenting waited for it.
    void waitForNextFrame();

private:
    void setIcon();

    sp::Platform* platform_;  // the window: the wired game owns it as its GL surface
    WiredGame game_;
    double last_ = 0;
    std::chrono::steady_clock::time_point nextFrame_, lastPresent_;
};

}  // namespace sp_main
