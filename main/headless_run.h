// Drives a started session: a replay script, shots and host natives included; the session options
// of a headless run.
//
//   sp_main::ScriptRunner runner(game);
//   int code = runner.run(script, until);   // 0, or 1 when a shot could not be written
//   runner.shot("demo/home.png");           // also used by the demo
//   runner.waitForShots();                  // until every shot is written (at most 20 s of wall time)
#pragma once

#include <string>
#include <vector>

#include "main/game_session.h"
#include "main/options.h"
#include "main/script.h"

namespace sp_main {

// The session of a headless run with these options, drawing for real, in `dataDir`.
SessionConfig sessionConfig(const Options& options, const std::string& dataDir);
// When a replay of `script` ends: --until, else 2 s after the script's last line.
double replayEnd(const Options& options, const Script& script);

class ScriptRunner {
public:
    explicit ScriptRunner(GameSession& game) : game_(game) {}
    // Runs the commands at their times, then frames up to `until` seconds (a quit ends it early).
    int run(const Script& script, double until);
    // Times (sorted) at which run() destroys the GL context and makes a new one, before a command of
    // the same time.
    void loseGlContextAt(std::vector<double> times) { contextLosses_ = std::move(times); }
    void execute(const ScriptCommand& command);
    void shot(const std::string& path);
    void waitForShots();
    // A host native called as the host calls it: from a thread of its own, or on the main thread
    // where the host is the page's script (the web build has no other thread).
    static void callNativeFromHostThread(const std::string& name, const std::string& argument);
    static void callNativeOnThisThread(const std::string& name, const std::string& argument);
    void hostCallsOnMainThread() { hostThread_ = false; }
    bool quitRequested() const { return quit_; }
    int failedShots() const { return failedShots_; }

private:
    GameSession& game_;
    int pendingShots_ = 0;
    int failedShots_ = 0;
    bool quit_ = false;
    bool hostThread_ = true;
    std::vector<double> contextLosses_;
};

}  // namespace sp_main
