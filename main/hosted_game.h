// The game as a device's host activity drives it: lifecycle and input arrive on the host's threads,
// frames are made on its render thread, and the frame clock is the host's.
//
//   auto game = sp_main::HostedGame::create({"--data-dir", dir, "--resources", res}, &error);
//   // render thread:
//   game->surfaceCreated(640, 1136);   // the first one starts the game; later ones rebuild its GL objects
//   game->render(1.0 / 60);            // the host's frame time, seconds since start-up
//   // UI thread, any time: each waits for the render thread's next frame
//   game->touch(sp::TouchPhase::Began, 0, 320, 568);   // surface pixels, origin top left
//   game->key(sp::KeyCode::Back, true);
//   game->pause();                     // then, on the render thread: game->surfaceDestroyed()
//   game->resume();
//
// What the host hands in runs on the render thread in the order it came, before the next frame; a
// pause, which is followed by no frame, runs when the surface goes. A frame time more than a frame
// ahead of the game (the app was in the background) first runs the frames in between, as a headless
// run does, so the host's run of a script gives the headless run's trace. The options are those of the
// executable (docs/headless.md); a device host passes only --data-dir and --resources.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/host/host_calls.h"
#include "main/game_session.h"
#include "main/options.h"
#include "main/trace_writer.h"

namespace sp_main {

class HostedGame {
public:
    // Null, with `error` set, when the options are bad or the trace cannot be written.
    static std::unique_ptr<HostedGame> create(const std::vector<std::string>& args, std::string* error);
    ~HostedGame();
    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;

    // The host activity's own static methods (null: none); calls are recorded either way.
    void setHostCalls(sp::HostCalls* host) { hostCalls_ = host; }

    // --- render thread ---
    void surfaceCreated(int widthPx, int heightPx);
    void surfaceDestroyed();
    void render(double frameSeconds);
    bool started() const { return game_ != nullptr; }

    // --- any thread ---
    void touch(sp::TouchPhase phase, int id, double xPx, double yPx);
    void key(sp::KeyCode key, bool pressed);
    void pause();
    void resume();

private:
    explicit HostedGame(const Options& options);
    void post(std::function<void()> task);
    void runPosted();

    Options options_;
    std::ofstream traceFile_;
    std::unique_ptr<GameSession> game_;
    std::unique_ptr<TraceWriter> trace_;
    sp::HostCalls* hostCalls_ = nullptr;
    sp::Size surfacePx_;
    bool inBackground_ = false;  // render thread
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace sp_main
