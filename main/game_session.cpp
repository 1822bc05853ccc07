// Headless game session.
#include "main/game_session.h"

#include <chrono>

#include "app/game_app.h"
#include "app/game_services.h"
#include "app/globals.h"
#include "app/scene_conventions.h"
#include "bridge/ad_network.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "main/game_wiring.h"

namespace sp_main {

// Runs one headless game: the constructor builds the engine and its backends from the config,
// start wires and launches the app, and frame moves everything on by a sixtieth of a second.
// advance, tap and back run their frames through it, so game time follows the calls made and not
// the wall clock. Frames are either drawn by platform_ or counted by drawCalls_, and the
// statistics getters choose by whether platform_ is set. start must come before any frames are
// run, and the destructor takes the parts down in a fixed order.
GameSession::GameSession(const SessionConfig& config) : config_(config) {
    engine_ = std::make_unique<sp::Engine>();
    // The clock belongs to the engine and is passed on to the store and the audio, so the engine
    // has to be built first.
    sp::VirtualClock& clock = *engine_->virtualClock();
    engine_->random().reseed(config.seed);
    if (config.date) clock.setDate(*config.date);
    files_ = std::make_unique<sp::Files>(config.dataDir);
    if (!config.resourcesDir.empty()) files_->addSearchPath(config.resourcesDir);
    store_ = std::make_unique<sp::SettingsStore>(
        config.inMemoryStore ? std::string(sp::SettingsStore::kInMemory)
                             : files_->writablePath() + sp::SettingsStore::kFileName,
        clock);
    audio_ = std::make_unique<sp::RecordingAudio>(clock);
    host_ = std::make_unique<sp::RecordingHostCalls>();
    host_->setAnswer("isConnected", !config.offline);
    ads_ = std::make_unique<sp::SimulatedAds>(*engine_, config.ads, simulatedAdsSetup());
    // The engine is given this wrapper, built over the recording host and the ads' own host, while
    // host() still returns the recording one.
    adHost_ = std::make_unique<sp::SimulatedAdHostCalls>(*host_, ads_->host());
    urls_ = std::make_unique<sp::RecordingUrlOpener>();
    urls_->setAnswer(!config.urlFails);
    messages_ = std::make_unique<sp::RecordingMessageBox>();
    sp::Director& director = engine_->director();
    // The member is looked up at each call, so a listener may be set after construction or left
    // empty.
    director.onSceneStart = [this](sp::Scene* scene, float fade) {
        if (onSceneStart) onSceneStart(scene, fade);
    };
    director.onSceneStop = [this](sp::Scene* scene) {
        if (onSceneStop) onSceneStop(scene);
    };
    if (config.offscreenGl) {
        platform_ = config.makeSurface ? config.makeSurface() : sp::Platform::createHeadless();
        // The session carries on without a surface and takes the counting branch below, as if
        // offscreenGl were off.
        if (!platform_) sp::log("Headless: no offscreen GLES2 surface; images are sized, not drawn");
    }

    engine_->setFiles(files_.get());
    engine_->setStore(store_.get());
    engine_->setAudio(audio_.get());
    engine_->setHost(adHost_.get());
    engine_->setUrls(urls_.get());
    engine_->setMessages(messages_.get());
    if (platform_) {
        platform_->attach(*engine_);
        platform_->renderer().setSkipUnreadFrames(config.skipUnreadFrames);
        if (!config.resourcesDir.empty()) platform_->textures().addSearchPath(config.resourcesDir);
    } else {
        textures_ = std::make_unique<HeadlessTextures>(*files_);
        engine_->setTextures(textures_.get());
        director.setRenderer(&drawCalls_);
    }
    // A run is a function of its script: a screenshot's completion must not land in whichever frame
    // the encoder happens to finish.
    engine_->mainQueue().setWaitForExpected(true);
    sp::setHostInbox(&engine_->mainQueue());
}

// Order matters here. The inbox is detached before its queue dies, and the ad layer and the
// plug-in list go before ads_, which supplied the plug-ins. The app is destroyed while the engine
// still exists. The files, store, audio and other backends are released after this body, so they
// outlive the engine that was given their addresses.
GameSession::~GameSession() {
    sp::setHostInbox(nullptr);
    AdNetwork::destroyInstance();
    sp_app::services().adPlugins = {};  // the simulated plug-ins go before the engine
    engine_->director().end();
    ads_.reset();
    sp_app::destroyGameApp();
    // The renderer's PNG writer hands completions to the engine's queue: it goes first.
    platform_.reset();
    engine_.reset();
}

void GameSession::start() {
    // Shared globals outlive a session; without this reset, one game in a process would start with
    // values left by the one before.
    sp_app::resetSharedGlobals();
    RunWiring run;
    run.adPlugins = ads_->plugins();
    run.view = {[] { return true; }, nullptr};  // the offscreen surface is the view
    wireGame(*engine_, run);
    if (onWired) onWired(sp_app::services());
    ads_->host().start();
    GameApp* app = sp_app::appEntryPoint();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

void GameSession::frame() {
    const auto t0 = std::chrono::steady_clock::now();
    elapsed_ += kFrameSeconds;
    // In the background the frame loop is stopped; the world's clock still runs.
    if (!engine_->director().isAnimating()) clock().advance(kFrameSeconds);
    ads_->update();
    sp::Director& director = engine_->director();
    // The simulated ads are drawn over the scene, as the device's ad views lie over the game's.
    if (platform_) {
        if (director.isAnimating()) {
            platform_->beginFrame(director.getWinSize());
            director.step(kFrameSeconds);
            director.render(platform_->renderer());
            ads_->overlay()->visit(platform_->renderer(), sp::Affine::identity(), 255);
            platform_->endFrame();
        } else {
            // The director is still stepped once per frame in the background, but nothing is
            // drawn.
            director.step(kFrameSeconds);
        }
    } else {
        // The director submits its quads to drawCalls_ during step, so the canvas must be set
        // before it. The ads are added after the scene, and endFrame then counts both together.
        drawCalls_.setCanvas(director.getWinSize());
        director.step(kFrameSeconds);
        if (director.isAnimating()) ads_->overlay()->visit(drawCalls_, sp::Affine::identity(), 255);
        drawCalls_.endFrame();
    }
    if (onFrame) onFrame();
    // The measured time includes whatever the onFrame listener does.
    lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int GameSession::lastDrawCalls() const {
    return platform_ ? platform_->renderer().lastFrameStats().drawCalls : drawCalls_.lastFrameCalls();
}

size_t GameSession::textureBytes() const {
    return platform_ ? platform_->renderer().lastFrameStats().textureBytes : textures_->textureBytes();
}

int GameSession::liveTextures() const { return platform_ ? platform_->renderer().lastFrameStats().textures : 0; }

int GameSession::liveFramebuffers() const {
    return platform_ ? platform_->renderer().lastFrameStats().framebuffers : 0;
}

void GameSession::screenshot(const std::string& path, std::function<void(bool, const std::string&)> done) {
    if (!platform_) {
        sp::log("Screenshot %s: nothing is drawn in this run (no offscreen GLES2 surface)", path.c_str());
        // In this case done runs before the function returns, not in a later frame.
        if (done) done(false, path);
        return;
    }
    // Splits "shots/01_home.png" into "shots/" and "01_home.png"; a bare name is written to "./".
    const size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    platform_->captureScreen(dir, name, std::move(done));
}

sp::Image GameSession::readPixels() { return platform_ ? platform_->readPixels() : sp::Image(); }

void GameSession::advance(double seconds) { advanceTo(time() + seconds); }

// The tolerance keeps rounding in the summed frame times from causing an extra frame. From 0, a
// target of 0.02 takes two frames and ends near 0.033; a target already reached runs none.
void GameSession::advanceTo(double t) {
    while (time() + 1e-6 < t) frame();
}

// Press and release fall in separate frames, so the game sees the touch held for one frame, and a
// tap costs two frames of game time.
void GameSession::tap(sp::Vec2 p, int id) {
    down(p, id);
    frame();
    up(p, id);
    frame();
}

void GameSession::down(sp::Vec2 p, int id) { engine_->director().injectTouch(sp::TouchPhase::Began, id, p); }
void GameSession::move(sp::Vec2 p, int id) { engine_->director().injectTouch(sp::TouchPhase::Moved, id, p); }
void GameSession::up(sp::Vec2 p, int id) { engine_->director().injectTouch(sp::TouchPhase::Ended, id, p); }

// Both key events are queued before the single frame that follows, unlike the two frames of a tap.
void GameSession::back() {
    engine_->director().injectKey(sp::KeyCode::Back, true);
    engine_->director().injectKey(sp::KeyCode::Back, false);
    frame();
}

// Does nothing while there is no app, for example before start.
void GameSession::toBackground() {
    if (GameApp* app = sp_app::currentGameApp()) engine_->director().enterBackground(*app);
}

void GameSession::toForeground() {
    if (GameApp* app = sp_app::currentGameApp()) engine_->director().enterForeground(*app);
}

sp::Scene* GameSession::runningScene() { return engine_->director().getRunningScene(); }

std::string GameSession::runningScreen() { return sp_app::screenName(runningScene()); }

// The screen is taken to be the scene's first child; the result is null without a scene or when it
// has no children, and screen<T>() casts it.
sp::Node* GameSession::screenLayer() {
    sp::Scene* s = runningScene();
    return s && !s->getChildren().empty() ? s->getChildren().front() : nullptr;
}

}  // namespace sp_main
