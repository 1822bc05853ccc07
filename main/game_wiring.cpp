// The one place that wires the game for every host: the engine's backends, the screen table (levels
// whose activity is not built yet open the placeholder), the rate popup, the host natives, the frame
// and the teardown.
#include "main/game_wiring.h"

#include <chrono>

#include "activities/dressup_1.h"
#include "activities/makeup_up.h"
#include "activities/room_decoration.h"
#include "activities/spa_view.h"
#include "activities/tree_decoration.h"
#include "app/game_app.h"
#include "app/globals.h"
#include "bridge/ad_network.h"
#include "bridge/ad_sequences.h"
#include "bridge/banner_scale.h"
#include "bridge/host_natives.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "engine/render/recording_canvas.h"
#include "screens/last_view.h"
#include "screens/level_map.h"
#include "screens/level_placeholder.h"
#include "screens/main_scrren.h"
#include "screens/parental_gate.h"
#include "screens/rate_popup.h"
#include "screens/splash_screen.h"

namespace sp_main {
namespace {

std::unique_ptr<sp_app::GameServices> gameServices(const sp::AdPlugins& adPlugins, bool parentalGate) {
    auto services = std::make_unique<sp_app::GameServices>();
    sp_app::ScreenFactories& f = services->screens;
    f.splash = &SplashScreen::createScene;
    f.home = &Main_Scrren::createScene;
    f.levelMap = &Level_Map::createScene;
    f.levels[0] = &spa_View::createScene;
    f.levels[1] = &Makup_up::createScene;
    f.levels[2] = &Dressup_1::createScene;
    f.levels[3] = &Room_Decoration::createScene;
    f.levels[4] = &Tree_Decoration::createScene;
    f.finalView = &Last_View::createScene;
    f.levelPlaceholder = &LevelPlaceholder::createScene;

    // The bridge shows the screens' rate popup.
    services->reviewPopup = []() -> sp::Node* { return RatePopup::create(); };
    services->showParentalGate = &ParentalGate::show;
    if (parentalGate) services->parentalGate = true;
    services->adPlugins = adPlugins;
    services->view = {[] { return true; }, nullptr};  // every host makes its view before the start-up
    return services;
}

}  // namespace

WiredGame::WiredGame(const GameConfig& config, std::unique_ptr<sp::Clock> clock,
                     std::unique_ptr<sp::GlSurface> platform)
    : clock_(std::move(clock)), platform_(std::move(platform)), parentalGate_(config.parentalGate) {
    earlyLog_ = sp::addLogSink([this](const std::string& line) { linesBeforeStart_.push_back(line); });
    engine_ = std::make_unique<sp::Engine>();
    // Canvases are recorded where no renderer draws them: --no-draw runs and until the platform
    // attaches its own.
    engine_->setFallbackCanvasBackend(std::make_unique<sp::RecordingCanvasBackend>(*engine_));
    // Everything below reads the host's clock: the ad networks' load times and the test ad's
    // countdown run on it.
    engine_->setClock(clock_.get());
    engine_->random().reseed(config.seed);
    if (config.date) engine_->virtualClock()->setDate(*config.date);
    files_ = std::make_unique<sp::Files>(config.dataDir);
    if (!config.resourcesDir.empty()) files_->addSearchPath(config.resourcesDir);
    store_ = std::make_unique<sp::SettingsStore>(
        config.inMemoryStore ? std::string(sp::SettingsStore::kInMemory)
                             : files_->writablePath() + sp::SettingsStore::kFileName,
        engine_->clock());
    ads_ = std::make_unique<sp::SimulatedAds>(*engine_, config.ads, simulatedAdsSetup());

    sp::Director& director = engine_->director();
    director.onSceneStart = [this](sp::Scene* scene, float fade) { sceneStarted.notify(scene, fade); };
    director.onSceneStop = [this](sp::Scene* scene) { sceneStopped.notify(scene); };
    engine_->setFiles(files_.get());
    engine_->setStore(store_.get());
    if (platform_) {
        platform_->attach(*engine_);
        platform_->renderer().setSkipUnreadFrames(config.skipUnreadFrames);
        platform_->renderer().setDamageDrawing(!config.fullRedraw);
        if (!config.resourcesDir.empty()) platform_->textures().addSearchPath(config.resourcesDir);
    } else {
        textures_ = std::make_unique<HeadlessTextures>(*files_);
        engine_->setTextures(textures_.get());
        director.setRenderer(&drawCalls_);
    }
    // On the virtual clock a run is a function of its script: a screenshot's completion must not land
    // in whichever frame the encoder happens to finish.
    if (!realTime()) engine_->mainQueue().setWaitForExpected(true);
    sp::setHostInbox(&engine_->mainQueue());
}

WiredGame::~WiredGame() {
    if (earlyLog_) sp::removeLogSink(earlyLog_);
    sp::setHostInbox(nullptr);
    AdNetwork::destroyInstance();
    if (sp_app::GameServices* s = dynamic_cast<sp_app::GameServices*>(engine_->gameContext()))
        s->adPlugins = {};  // the simulated plug-ins go before the engine
    engine_->director().end();
    ads_.reset();
    sp_app::destroyGameApp();
    // The renderer's PNG writer hands completions to the engine's queue: it goes first.
    platform_.reset();
    engine_.reset();
}

void WiredGame::attach(HostServices services) {
    services_ = std::move(services);
    ads_->host().defineOn(*services_.host);
    engine_->setAudio(services_.audio.get());
    engine_->setHost(services_.host.get());
    engine_->setUrls(services_.urls.get());
    engine_->setMessages(services_.messages.get());
}

void WiredGame::start() {
    sp_app::resetSharedGlobals();
    // A new game starts a new ad layer.
    AdNetwork::destroyInstance();
    engine_->setGameContext(gameServices(ads_->plugins(), parentalGate_));
    // The host's natives reach the bridge; scenes shrink for a banner about their top edge, from
    // their start when one already shows.
    sp_bridge::installHostNatives();
    sp_bridge::fitScenesAboveBanner(engine_->director());
    if (onWired) onWired(sp_app::services());
    ads_->host().start();
    GameApp* app = sp_app::appEntryPoint();
    sp::removeLogSink(earlyLog_);
    earlyLog_ = 0;
    startedAt_ = engine_->clock().seconds();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

void WiredGame::frame(float dt) {
    const auto t0 = std::chrono::steady_clock::now();
    sp::Director& director = engine_->director();
    if (realTime()) {
        elapsed_ = clock_->seconds() - startedAt_;
    } else {
        elapsed_ += dt;
        // In the background the frame loop is stopped; the world's clock still runs.
        if (!director.isAnimating()) engine_->virtualClock()->advance(dt);
    }
    ads_->update();
    drawFrame(dt);
    frameEnded.notify();
    lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The simulated ads are drawn over the scene, as the device's ad views lie over the game's.
void WiredGame::drawFrame(float dt) {
    sp::Director& director = engine_->director();
    if (!platform_) {
        drawCalls_.setCanvas(director.getWinSize());
        director.step(dt);
        if (director.isAnimating()) ads_->overlay()->visit(drawCalls_, sp::Affine::identity(), 255);
        drawCalls_.endFrame();
        return;
    }
    if (!director.isAnimating()) {
        director.step(dt);
        return;
    }
    platform_->beginFrame(director.getWinSize());
    director.step(dt);
    director.render(platform_->renderer());
    ads_->overlay()->visit(platform_->renderer(), sp::Affine::identity(), 255);
    platform_->endFrame();
}

void WiredGame::redraw() {
    if (!platform_) return;
    sp::Director& director = engine_->director();
    platform_->beginFrame(director.getWinSize());
    director.render(platform_->renderer());
    ads_->overlay()->visit(platform_->renderer(), sp::Affine::identity(), 255);
    platform_->endFrame();
}

void WiredGame::toBackground() {
    if (GameApp* app = sp_app::currentGameApp()) engine_->director().enterBackground(*app);
}

void WiredGame::toForeground() {
    if (GameApp* app = sp_app::currentGameApp()) engine_->director().enterForeground(*app);
}

int WiredGame::lastDrawCalls() const {
    return platform_ ? platform_->renderer().lastFrameStats().drawCalls : drawCalls_.lastFrameCalls();
}

size_t WiredGame::textureBytes() const {
    return platform_ ? platform_->renderer().lastFrameStats().textureBytes : textures_->textureBytes();
}

int WiredGame::liveTextures() const { return platform_ ? platform_->renderer().lastFrameStats().textures : 0; }

int WiredGame::liveFramebuffers() const {
    return platform_ ? platform_->renderer().lastFrameStats().framebuffers : 0;
}

sp::SimulatedAdsSetup simulatedAdsSetup() {
    using sp::AdKind;
    using sp::HostAdOp;
    using namespace sp_bridge;
    sp::SimulatedAdsSetup setup;
    setup.pluginPlacements = {
        {kAdMob, AdNetwork::kBannerPlacement, AdKind::Banner},
        {kAdMob, AdNetwork::kInterstitialPlacement, AdKind::Interstitial},
        {kAdMob, AdNetwork::kRewardedPlacement, AdKind::Rewarded},
        {kUnityAds, AdNetwork::kUnityInterstitialPlacement, AdKind::Interstitial},
        {kUnityAds, AdNetwork::kUnityRewardedPlacement, AdKind::Rewarded},
    };
    setup.hostMethods = {
        {"appLovinBannerLoad", kAppLovin, HostAdOp::BannerLoad},
        {"appLovinBannerUnLoad", kAppLovin, HostAdOp::BannerUnload},
        {"showApplovinFullAd", kAppLovin, HostAdOp::FullAd},
        {"showApplovinRewardAd", kAppLovin, HostAdOp::RewardAd},
        {"startAppBannerLoad", kStartApp, HostAdOp::BannerLoad},
        {"startAppBannerUnLoad", kStartApp, HostAdOp::BannerUnload},
        {"showStartAppFullAd", kStartApp, HostAdOp::FullAd},
        {"showStartAppRewardAd", kStartApp, HostAdOp::RewardAd},
        {AdNetwork::kAppLovinChildDirected, kAppLovin, HostAdOp::ChildDirected},
        {AdNetwork::kStartAppChildDirected, kStartApp, HostAdOp::ChildDirected},
    };
    setup.natives = {"resetviewscale", "resetviewscale1", "failedToLoadBanner", "rewardAdSuccessCallback"};
    return setup;
}

}  // namespace sp_main
