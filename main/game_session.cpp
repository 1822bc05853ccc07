// Headless game session: the wired game on the virtual clock with recording services.
#include "main/game_session.h"

#include "app/game_app.h"
#include "app/scene_conventions.h"
#include "engine/core/log.h"

namespace sp_main {
namespace {

// Null means nothing is drawn: WiredGame then sizes images through HeadlessTextures and counts
// draw calls instead of making them.
std::unique_ptr<sp::GlSurface> surfaceFor(const SessionConfig& config) {
    if (!config.offscreenGl) return nullptr;
    // makeSurface is consulted only when offscreenGl is set, and replaces the default headless
    // surface.
    std::unique_ptr<sp::GlSurface> p = config.makeSurface ? config.makeSurface() : sp::Platform::createHeadless();
    if (!p) sp::log("Headless: no offscreen GLES2 surface; images are sized, not drawn");
    return p;
}

}  // namespace

// The null clock selects the engine's virtual clock, so time() is the sum of the frames' steps.
GameSession::GameSession(const SessionConfig& config) : game_(config, nullptr, surfaceFor(config)) {
    HostServices s;
    auto audio = std::make_unique<sp::RecordingAudio>(game_.engine().clock());
    auto host = std::make_unique<sp::RecordingHostCalls>();
    auto urls = std::make_unique<sp::RecordingUrlOpener>();
    auto messages = std::make_unique<sp::RecordingMessageBox>();
    host->setAnswer("isConnected", !config.offline);
    urls->setAnswer(!config.urlFails);
    // Taken before the moves below empty the unique_ptrs; game_ owns the objects from attach() on,
    // so these pointers last as long as it does.
    audio_ = audio.get();
    host_ = host.get();
    urls_ = urls.get();
    messages_ = messages.get();
    s.audio = std::move(audio);
    s.host = std::move(host);
    s.urls = std::move(urls);
    s.messages = std::move(messages);
    game_.attach(std::move(s));
}

void GameSession::screenshot(const std::string& path, std::function<void(bool, const std::string&)> done) {
    if (!platform()) {
        sp::log("Screenshot %s: nothing is drawn in this run (no offscreen GLES2 surface)", path.c_str());
        // Here the callback runs before screenshot() returns, not in a later frame.
        if (done) done(false, path);
        return;
    }
    const size_t slash = path.find_last_of('/');
    // "out/a.png" splits into "out/" and "a.png"; a bare "a.png" gets "./".
    const std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    platform()->captureScreen(dir, name, std::move(done));
}

sp::Image GameSession::readPixels() { return platform() ? platform()->readPixels() : sp::Image(); }

void GameSession::advance(double seconds) { advanceTo(time() + seconds); }

void GameSession::advanceTo(double t) {
    while (time() + 1e-6 < t) frame();
}

void GameSession::tap(sp::Vec2 p, int id) {
    down(p, id);
    // The game steps once with the finger still down; a tap takes two frames in all.
    frame();
    up(p, id);
    frame();
}

// These three run no frame, so the caller must.
void GameSession::down(sp::Vec2 p, int id) { engine().director().injectTouch(sp::TouchPhase::Began, id, p); }
void GameSession::move(sp::Vec2 p, int id) { engine().director().injectTouch(sp::TouchPhase::Moved, id, p); }
void GameSession::up(sp::Vec2 p, int id) { engine().director().injectTouch(sp::TouchPhase::Ended, id, p); }

void GameSession::back() {
    engine().director().injectKey(sp::KeyCode::Back, true);
    engine().director().injectKey(sp::KeyCode::Back, false);
    frame();
}

std::string GameSession::runningScreen() { return sp_app::screenName(runningScene()); }

// The scene's first child, which screen<T>() casts; null without a scene or children.
sp::Node* GameSession::screenLayer() {
    sp::Scene* s = runningScene();
    return s && !s->getChildren().empty() ? s->getChildren().front() : nullptr;
}

}  // namespace sp_main
