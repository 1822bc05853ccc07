// Playing in a window: real time, real audio, the settings in the user's data directory.
#include <fstream>
#include <iostream>
#include <memory>

#include "bridge/comman_bridge.h"
#include "engine/core/log.h"
#include "engine/host/host_inbox.h"
#include "engine/host/url_opener.h"
#include "main/run_modes.h"
#include "main/trace_writer.h"
#include "main/window_game.h"
#include "sugarplum_build_settings.h"

namespace sp_main {
namespace {

// What the host activity does, done the desktop way.
void defineDesktopHost(sp::DesktopHostCalls& host, bool* quit) {
    host.defineVoid("showExitPop", [quit] { *quit = true; });
    host.defineVoid("showLoadingBar", [] { sp::log("Desktop: preparing the share"); });
    host.defineVoid("hideLoadingBar", [] {});
    host.defineBool("isConnected", [] { return true; });
    host.defineVoidWithString("sharePhoto", [](const std::string& path) {
        sp::log("Desktop: screenshot saved as %s", path.c_str());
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
    std::ofstream traceFile;
    if (!openTraceFile(o.trace, traceFile)) return 2;
    // The window exists, with the app's title, before the start-up runs.
    std::unique_ptr<sp::Platform> platform = sp::Platform::createDesktop(sp::build::kAppTitle, size);
    if (!platform) {
        std::cerr << "sugarplum: no window could be opened; running the demo instead\n";
        Options demo = o;
        demo.demo = demo.headless = true;
        return runHeadless(demo);
    }

    WindowGame game(o, std::move(platform), sp::desktopWritableDir(o.dataDir), std::make_unique<sp::DesktopUrlOpener>());
    bool quit = false;
    defineDesktopHost(game.host(), &quit);
    std::unique_ptr<TraceWriter> trace;
    if (traceFile.is_open()) trace = std::make_unique<TraceWriter>(traceFile, game.wired());
    game.start();
    while (!quit && game.frame()) {
    }
    if (trace) trace->finish();
    return 0;
}

}  // namespace sp_main
