// The game under a device host: the session lives on the render thread, the host's calls wait there.
#include "main/hosted_game.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "main/headless_run.h"

namespace sp_main {

std::unique_ptr<HostedGame> HostedGame::create(const std::vector<std::string>& args, std::string* error) {
    std::vector<const char*> argv{"sugarplum"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    Options o;
    std::string why = parseOptions(static_cast<int>(argv.size()), argv.data(), &o);
    if (why.empty() && (o.demo || o.monkey >= 0 || !o.script.empty()))
        why = "a host drives the game itself: no --script, --monkey or --demo";
    if (why.empty() && o.dataDir.empty()) o.dataDir = sp::makeTemporaryDirectory("sugarplum-host");
    if (why.empty() && o.dataDir.empty()) why = "no writable directory";
    std::unique_ptr<HostedGame> game;
    if (why.empty()) {
        game.reset(new HostedGame(o));
        if (!openTraceFile(o.trace, game->traceFile_)) why = "cannot write trace " + o.trace;
    }
    if (!why.empty()) {
        if (error) *error = why;
        return nullptr;
    }
    return game;
}

HostedGame::HostedGame(const Options& options) : options_(options) {}

HostedGame::~HostedGame() {
    if (trace_) trace_->finish();
    trace_.reset();
    game_.reset();
}

// --- render thread ---

void HostedGame::surfaceCreated(int widthPx, int heightPx) {
    surfacePx_ = sp::Size(static_cast<float>(widthPx), static_cast<float>(heightPx));
    if (game_) {
        // A new surface after a pause comes with a new context: the old one took every GL object.
        if (game_->platform()) game_->platform()->restoreGlContext();
        return;
    }
    // The session is made here, not when the activity is created: its GL context belongs to the
    // render thread.
    SessionConfig c = sessionConfig(options_, options_.dataDir);
    const sp::Size surface = surfacePx_;
    if (c.offscreenGl) c.makeSurface = [surface] { return sp::Platform::createHeadless(surface); };
    game_ = std::make_unique<GameSession>(c);
    game_->host().forwardTo(hostCalls_);
    if (traceFile_.is_open()) trace_ = std::make_unique<TraceWriter>(traceFile_, game_->wired());
    game_->start();
}

void HostedGame::surfaceDestroyed() {
    // A pause comes with no frame after it: its handler runs before the surface goes, and the GL
    // context goes with the surface, as a device's does.
    if (!game_) return;
    runPosted();
    if (game_->platform()) game_->platform()->releaseGlContext();
}

void HostedGame::render(double frameSeconds) {
    if (!game_) {
        sp::logOnce("hosted-frame", "Host: a frame before the surface was created; skipped");
        return;
    }
    game_->advanceTo(frameSeconds - GameSession::kFrameSeconds);
    runPosted();
    game_->frame();
}

// --- any thread ---

void HostedGame::touch(sp::TouchPhase phase, int id, double xPx, double yPx) {
    post([this, phase, id, xPx, yPx] {
        // Exact fit: each axis scaled on its own, in double so that a whole-pixel surface of the
        // design's size hands the game the very design point the host meant.
        const sp::Size design = game_->engine().director().getWinSize();
        const double w = surfacePx_.width > 0 ? surfacePx_.width : design.width;
        const double h = surfacePx_.height > 0 ? surfacePx_.height : design.height;
        const sp::Vec2 p(static_cast<float>(xPx * design.width / w),
                         static_cast<float>((h - yPx) * design.height / h));
        game_->engine().director().injectTouch(phase, id, p);
    });
}

void HostedGame::key(sp::KeyCode key, bool pressed) {
    post([this, key, pressed] { game_->engine().director().injectKey(key, pressed); });
}

// The activity resumes at its start too: only a return from a pause is the game's foreground.
void HostedGame::pause() {
    post([this] {
        if (inBackground_) return;
        inBackground_ = true;
        game_->toBackground();
    });
}

void HostedGame::resume() {
    post([this] {
        if (!inBackground_) return;
        inBackground_ = false;
        game_->toForeground();
    });
}

void HostedGame::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(task));
}

void HostedGame::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks.swap(posted_);
    }
    for (auto& task : tasks) task();
}

}  // namespace sp_main
