// Playing in a window: real time, real audio, the settings in the user's data directory.
#include <chrono>
#include <iostream>

#include "app/game_app.h"
#include "bridge/ad_network.h"
#include "bridge/comman_bridge.h"
#include "engine/audio/sdl_audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/host/host_inbox.h"
#include "engine/widgets/dialog_message_box.h"
#include "engine/host/url_opener.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "main/game_wiring.h"
#include "main/run_modes.h"
#include "main/simulated_ads.h"
#include "sugarplum_build_settings.h"

namespace sp_main {
namespace {

// Runs the game in a window until the host's exit call sets the quit flag or the platform's event
// poll returns false. The services are built first and handed to the engine by address, then the
// game is wired, and only then does the app start. Each turn of the loop measures the elapsed
// time, updates the ads, steps the director and draws the scene with the ads on top. When no
// window can be opened, the same options are run as a headless demo instead.
constexpr float kLongestFrameSeconds = 0.1f;

// What the host activity does, done the desktop way.
void defineDesktopHost(sp::DesktopHostCalls& host, bool* quit) {
    // Only raises the flag, so the current frame is finished and the teardown after the loop still
    // runs.
    host.defineVoid("showExitPop", [quit] { *quit = true; });
    host.defineVoid("showLoadingBar", [] { sp::log("Desktop: preparing the share"); });
    host.defineVoid("hideLoadingBar", [] {});
    host.defineBool("isConnected", [] { return true; });
    host.defineVoidWithString("sharePhoto", [](const std::string& path) {
        sp::log("Desktop: screenshot saved as %s", path.c_str());
        // The answer goes through the host inbox, which runDesktop points at the engine's main
        // queue, rather than being called from inside sharePhoto.
        sp::postFromHost([] { CommanBridge::getInstance()->shareDone(); });
    });
}

}  // namespace

int runDesktop(const Options& o) {
    sp::Size size = sp::kDefaultWindowSize;
    if (!o.window.empty() && !sp::Platform::parseWindowSize(o.window, size)) {
        std::cerr << "sugarplum: --window needs WxH, e.g. 720x1280\n";
        return 2;
    }
    // The window exists, with the app's title, before the start-up runs.
    std::unique_ptr<sp::Platform> platform = sp::Platform::createDesktop(sp::build::kAppTitle, size);
    if (!platform) {
        std::cerr << "sugarplum: no window could be opened; running the demo instead\n";
        Options demo = o;
        demo.demo = demo.headless = true;
        return runHeadless(demo);
    }

    sp::Engine engine;
    sp::RealClock clock;
    engine.setClock(&clock);
    // The seed comes from the clock here, whereas a headless session takes it from its config so
    // that a run can be repeated.
    engine.random().reseed(static_cast<uint64_t>(clock.milliseconds()));
    sp::Files files(sp::desktopWritableDir(o.dataDir));
    if (!o.resources.empty()) files.addSearchPath(o.resources);
    sp::SettingsStore store(files.writablePath() + sp::SettingsStore::kFileName, clock);
    sp::SdlAudio audio(files);
    bool quit = false;
    sp::DesktopHostCalls host;
    defineDesktopHost(host, &quit);
    SimulatedAds ads(engine, o.ads);
    ads.host().defineOn(host);
    sp::DesktopUrlOpener urls;
    sp::DialogMessageBox messages(engine);
    messages.setObserver([](const sp::MessageEvent& m) { sp::log("Message: %s: %s", m.title.c_str(), m.text.c_str()); });
    engine.setFiles(&files);
    engine.setStore(&store);
    engine.setAudio(&audio);
    engine.setHost(&host);
    engine.setUrls(&urls);
    engine.setMessages(&messages);
    platform->attach(engine);
    if (!o.resources.empty()) platform->textures().addSearchPath(o.resources);
    sp::setHostInbox(&engine.mainQueue());

    wireGame();
    // This follows wireGame, which destroys the previous ad layer, and comes before the start-up
    // that may use the plug-ins.
    AdNetwork::setPlugins(ads.plugins());
    ads.host().start();
    sp_app::setViewHooks({[] { return true; }, nullptr});
    GameApp* app = sp_app::appEntryPoint();
    platform->onBackground = [app] { app->applicationDidEnterBackground(); };
    platform->onForeground = [app] { app->applicationWillEnterForeground(); };
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();

    // Read after the start-up, so that loading time does not count towards the first frame.
    auto last = std::chrono::steady_clock::now();
    while (!quit && platform->pollEvents(engine.director())) {
        const auto now = std::chrono::steady_clock::now();
        // A long stall must not become one huge step: after a 2 second pause the game moves on by
        // 0.1 seconds.
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
        last = now;
        sp::Director& director = engine.director();
        // Nothing is stepped or drawn in the background, but events are still polled and last has
        // already moved on, so the time away is not added up.
        if (!director.isAnimating()) continue;
        // The simulated ads lie over the scene, as the device's ad views lie over the game's.
        ads.update();
        platform->beginFrame(director.getWinSize());
        director.step(dt);
        director.render(platform->renderer());
        ads.overlay()->visit(platform->renderer(), sp::Affine::identity(), 255);
        platform->endFrame();
    }
    // The inbox is detached before the queue behind it goes away. The ad layer is destroyed while
    // the plug-ins from ads still exist, and the director ends before the app is destroyed.
    sp::setHostInbox(nullptr);
    AdNetwork::destroyInstance();
    AdNetwork::setPlugins({});
    engine.director().end();
    sp_app::destroyGameApp();
    return 0;
}

}  // namespace sp_main
