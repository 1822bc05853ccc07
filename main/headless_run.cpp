// Script runner.
#include "main/headless_run.h"

#include <chrono>
#include <thread>

#include "bridge/host_natives.h"
#include "engine/core/log.h"

namespace sp_main {
namespace {
// Turns a parsed script into calls on a running game: run() moves the game's clock to a command's
// time, execute() makes the call, and GL context losses are woven in between. Screenshots finish
// later, through callbacks that lower the count shot() raised, so run() waits for them before it
// reports failures. Script times follow the game's clock, the wait for shots the wall clock.
constexpr double kShotWaitSeconds = 20.0;  // wall clock
constexpr double kAfterLastLineSeconds = 2.0;
}  // namespace

SessionConfig sessionConfig(const Options& o, const std::string& dataDir) {
    SessionConfig c;
    c.dataDir = dataDir;
    c.resourcesDir = o.resources;
    c.seed = o.seed;
    c.date = o.date;
    c.offline = o.offline;
    c.urlFails = o.urlFails;
    c.ads = o.ads;
    c.offscreenGl = !o.noDraw;
    c.skipUnreadFrames = o.skipUnreadFrames;
    c.parentalGate = o.parentalGate;
    c.fullRedraw = o.fullRedraw;
    return c;
}

double replayEnd(const Options& o, const Script& script) {
    // The option is tested for presence, not value, so an explicit end of 0 is kept. Without one,
    // a script whose last time is 12.5 plays to 14.5.
    return o.until ? *o.until : script.lastTime() + kAfterLastLineSeconds;
}

int ScriptRunner::run(const Script& script, double until) {
    size_t nextLoss = 0;
    const auto loseContextsUntil = [&](double t) {
        // The index outlives each call, so a loss happens once, and the times must be sorted. With
        // losses at 1.0 and 2.5 and commands at 1.0 and 3.0, the first comes just before the
        // command at 1.0, the second on the way to 3.0.
        for (; nextLoss < contextLosses_.size() && contextLosses_[nextLoss] <= t; ++nextLoss) {
            game_.advanceTo(contextLosses_[nextLoss]);
            if (!game_.platform() || !game_.platform()->loseGlContext())
                sp::log("No GL context at %.3f s to lose and make again", contextLosses_[nextLoss]);
        }
    };
    for (const ScriptCommand& c : script.commands) {
        loseContextsUntil(c.t);
        game_.advanceTo(c.t);
        execute(c);
        if (quit_) break;
    }
    // A quit skips the remaining losses and frames, but shots already asked for are still waited
    // for below.
    if (!quit_) {
        loseContextsUntil(until);
        game_.advanceTo(until);
    }
    waitForShots();
    return failedShots_ > 0 ? 1 : 0;
}

void ScriptRunner::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Tap: game_.tap(c.point, c.finger); break;
        case Kind::Down: game_.down(c.point, c.finger); break;
        case Kind::Move: game_.move(c.point, c.finger); break;
        case Kind::Up: game_.up(c.point, c.finger); break;
        case Kind::Back: game_.back(); break;
        case Kind::Background: game_.toBackground(); break;
        case Kind::Foreground: game_.toForeground(); break;
        case Kind::Host:
            if (hostThread_)
                callNativeFromHostThread(c.name, c.argument);
            else
                callNativeOnThisThread(c.name, c.argument);
            break;
        case Kind::Shot: shot(c.name); break;
        case Kind::Quit: quit_ = true; break;
    }
}

void ScriptRunner::callNativeFromHostThread(const std::string& name, const std::string& argument) {
    sp::log("Host calls native %s(%s)", name.c_str(), argument.c_str());
    // The join holds the script until the native has returned, so the next command cannot overtake
    // it.
    std::thread host([name, argument] { sp_bridge::callHostNative(name, argument); });
    host.join();
}

void ScriptRunner::callNativeOnThisThread(const std::string& name, const std::string& argument) {
    sp::log("Host calls native %s(%s)", name.c_str(), argument.c_str());
    sp_bridge::callHostNative(name, argument);
}

void ScriptRunner::shot(const std::string& path) {
    // Counted before the request, so the callback finds its shot in the count however soon it
    // comes. The callback keeps `this`: the runner must outlive its pending shots.
    ++pendingShots_;
    game_.screenshot(path, [this](bool ok, const std::string& written) {
        --pendingShots_;
        if (!ok) {
            ++failedShots_;
            sp::log("Shot %s was not written", written.c_str());
        }
    });
}

void ScriptRunner::waitForShots() {
    if (pendingShots_ == 0) return;
    // The picture is taken at the end of the next frame and encoded on a worker thread: wait on the
    // wall clock, not the game's, so the game does not move on meanwhile.
    game_.frame();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(kShotWaitSeconds);
    while (pendingShots_ > 0 && std::chrono::steady_clock::now() < limit) {
        // Runs the callbacks of finished shots on this thread; without it the count would not fall
        // during the wait.
        game_.engine().mainQueue().drain();
        if (pendingShots_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (pendingShots_ > 0) {
        sp::log("%d shot(s) still unwritten after %.0f s", pendingShots_, kShotWaitSeconds);
        failedShots_ += pendingShots_;
        pendingShots_ = 0;
    }
}

}  // namespace sp_main
