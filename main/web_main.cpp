// The game in a web page. The page passes the executable's options (docs/headless.md) as the
// module's arguments: none to play, `--script FILE` (with --seed, --date, --ads ...) for the browser
// check, which replays the script through the page's input and prints the trace on the console.
// The writable directory lives in the browser's storage; the resources are the page's data file.
#include <emscripten/emscripten.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <utility>

#include "app/game_services.h"
#include "bridge/comman_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "engine/host/web_url_opener.h"
#include "engine/platform/web_download.h"
#include "engine/storage/web_storage.h"
#include "main/game_session.h"
#include "main/headless_run.h"
#include "main/options.h"
#include "main/trace_writer.h"
#include "main/web_level_gate.h"
#include "main/web_replay.h"
#include "main/window_game.h"
#include "sugarplum_build_settings.h"

namespace sp_main {
namespace {

constexpr char kWritableDir[] = "/sugarplum/";
constexpr char kResourcesDir[] = "/resources/";

// clang-format off
EM_JS(int, sp_web_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, sp_web_replay_done, (int code), { if (Module.onReplayDone) Module.onReplayDone(code); });
// The page's data packages and its loading screen (main/web/shell.html).
EM_JS(int, sp_web_level_files_in, (int level), { return Module.spPacks.ready(level); });
EM_JS(void, sp_web_show_loading, (int level), { Module.spLoading.show(Module.spPacks.progress(level)); });
EM_JS(void, sp_web_hide_loading, (), { Module.spLoading.hide(); });
// clang-format on

Options g_options;

// Every commit reaches the browser's storage.
void saveAfterEachCommit(sp::SettingsStore& store) {
    store.addObserver([](const sp::SettingsWrite&) { sp::WebStorage::save(); });
}

// --- playing ---

// What the host activity does, done the page's way: a shared screenshot becomes a download.
void defineWebHost(sp::DesktopHostCalls& host) {
    host.defineVoid("showExitPop", [] { sp::log("Web: the page stays open; closing the tab leaves the game"); });
    host.defineVoid("showLoadingBar", [] { sp::log("Web: preparing the download"); });
    host.defineVoid("hideLoadingBar", [] {});
    host.defineBool("isConnected", [] { return sp_web_online() != 0; });
    host.defineVoidWithString("sharePhoto", [](const std::string& path) {
        sp::offerDownload(path);
        sp::postFromHost([] { CommanBridge::getInstance()->shareDone(); });
    });
}

struct PlayedGame {
    std::unique_ptr<WindowGame> game;
    std::unique_ptr<TraceWriter> trace;
};

void play() {
    auto* played = new PlayedGame;  // lives as long as the page
    auto platform = sp::Platform::createDesktop(sp::build::kAppTitle);
    if (!platform) {
        std::cerr << "sugarplum: no WebGL canvas\n";
        return;
    }
    played->game = std::make_unique<WindowGame>(g_options, std::move(platform), kWritableDir,
                                                 std::make_unique<sp::WebUrlOpener>());
    defineWebHost(played->game->host());
    saveAfterEachCommit(played->game->store());
    // --trace on the page: the trace lines go to the console (the page has no files to show).
    if (!g_options.trace.empty()) played->trace = std::make_unique<TraceWriter>(std::cout, played->game->wired());
    played->game->start();
    LevelFiles files;
    files.ready = [](int level) { return sp_web_level_files_in(level) != 0; };
    files.showWaiting = [](int level) { sp_web_show_loading(level); };
    files.hideWaiting = [] { sp_web_hide_loading(); };
    gateLevels(sp_app::services().screens, std::move(files));
    emscripten_set_main_loop_arg([](void* p) { static_cast<PlayedGame*>(p)->game->frame(); }, played, 0, 0);
}

// --- the browser check ---

struct CheckedGame {
    std::unique_ptr<GameSession> session;
    std::unique_ptr<TraceWriter> trace;
    std::unique_ptr<WebReplay> replay;
};

void replayScript() {
    std::ifstream in(g_options.script);
    std::stringstream text;
    text << in.rdbuf();
    const Script script = parseScript(text.str());
    if (!in || !script.error.empty()) {
        std::cerr << "sugarplum: " << g_options.script << ": " << (in ? script.error : "cannot be read") << "\n";
        sp_web_replay_done(2);
        return;
    }
    SessionConfig c = sessionConfig(g_options, kWritableDir);
    c.makeSurface = [] { return sp::Platform::createDesktop(sp::build::kAppTitle); };

    auto* checked = new CheckedGame;  // lives as long as the page
    checked->session = std::make_unique<GameSession>(c);
    if (!checked->session->platform()) {
        std::cerr << "sugarplum: no WebGL canvas\n";
        sp_web_replay_done(1);
        return;
    }
    checked->trace = std::make_unique<TraceWriter>(std::cout, checked->session->wired());
    saveAfterEachCommit(checked->session->store());
    checked->session->start();
    checked->replay = std::make_unique<WebReplay>(*checked->session, script, replayEnd(g_options, script));
    emscripten_set_main_loop_arg(
        [](void* p) {
            auto* checked = static_cast<CheckedGame*>(p);
            if (checked->replay->tick()) return;
            emscripten_cancel_main_loop();
            checked->trace->finish();
            std::cout << std::flush;
            sp_web_replay_done(checked->replay->exitCode());
        },
        checked, 0, 0);
}

}  // namespace
}  // namespace sp_main

int main(int argc, char** argv) {
    using namespace sp_main;
    const std::string error = parseOptions(argc, argv, &g_options);
    if (!error.empty()) {
        std::cerr << "sugarplum: " << error << "\n";
        return 2;
    }
    if (g_options.resources.empty()) g_options.resources = kResourcesDir;
    // The store opens once the browser has handed back what earlier visits saved.
    sp::WebStorage::mount(kWritableDir, [](bool) {
        if (g_options.script.empty())
            play();
        else
            replayScript();
    });
    return 0;
}
