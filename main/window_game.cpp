// A player's game in a window: the backends wired as desktop_main and web_main share them.
#include "main/window_game.h"

#include <algorithm>

#include "app/game_app.h"
#include "bridge/ad_network.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "main/game_wiring.h"

namespace sp_main {
namespace {
// A longer gap (a debugger stop, a hidden browser tab) moves the game on by this much only.
constexpr float kLongestFrameSeconds = 0.1f;
}  // namespace

WindowGame::WindowGame(const Options& o, std::unique_ptr<sp::Platform> platform, const std::string& writableDir,
                       sp::UrlOpener& urls)
    : files_(writableDir),
      store_(files_.writablePath() + sp::SettingsStore::kFileName, clock_),
      audio_(files_),
      ads_(engine_, o.ads, simulatedAdsSetup()),
      messages_(engine_),
      platform_(std::move(platform)) {
    engine_.setClock(&clock_);
    engine_.random().reseed(static_cast<uint64_t>(clock_.milliseconds()));
    if (!o.resources.empty()) files_.addSearchPath(o.resources);
    ads_.host().defineOn(host_);
    messages_.setObserver([](const sp::MessageEvent& m) { sp::log("Message: %s: %s", m.title.c_str(), m.text.c_str()); });
    engine_.setFiles(&files_);
    engine_.setStore(&store_);
    engine_.setAudio(&audio_);
    engine_.setHost(&host_);
    engine_.setUrls(&urls);
    engine_.setMessages(&messages_);
    platform_->attach(engine_);
    if (!o.resources.empty()) platform_->textures().addSearchPath(o.resources);
    sp::setHostInbox(&engine_.mainQueue());
}

WindowGame::~WindowGame() {
    sp::setHostInbox(nullptr);
    AdNetwork::destroyInstance();
    engine_.director().end();
    sp_app::destroyGameApp();
}

void WindowGame::start() {
    RunWiring run;
    run.adPlugins = ads_.plugins();
    run.view = {[] { return true; }, nullptr};  // the window exists before the start-up
    wireGame(engine_, run);
    ads_.host().start();
    GameApp* app = sp_app::appEntryPoint();
    platform_->onBackground = [this, app] { engine_.director().enterBackground(*app); };
    platform_->onForeground = [this, app] { engine_.director().enterForeground(*app); };
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    last_ = std::chrono::steady_clock::now();
}

bool WindowGame::frame() {
    if (!platform_->pollEvents(engine_.director())) return false;
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::min(std::chrono::duration<float>(now - last_).count(), kLongestFrameSeconds);
    last_ = now;
    sp::Director& director = engine_.director();
    if (!director.isAnimating()) {
        director.step(dt);  // the host's calls still run while the loop is stopped
        return true;
    }
    // The simulated ads lie over the scene, as the device's ad views lie over the game's.
    ads_.update();
    platform_->beginFrame(director.getWinSize());
    director.step(dt);
    director.render(platform_->renderer());
    ads_.overlay()->visit(platform_->renderer(), sp::Affine::identity(), 255);
    platform_->endFrame();
    return true;
}

}  // namespace sp_main
