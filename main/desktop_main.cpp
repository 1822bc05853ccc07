// Playing in a window: real time, real audio, the settings in the user's data directory.
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/host/url_opener.h"
#include "main/desktop_host.h"
#include "main/run_modes.h"
#include "main/trace_writer.h"
#include "main/window_game.h"
#include "sugarplum_build_settings.h"

namespace sp_main {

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
    DesktopHost host(game);
    std::unique_ptr<TraceWriter> trace;
    if (traceFile.is_open()) trace = std::make_unique<TraceWriter>(traceFile, game.wired());
    game.start();
    while (!host.quitRequested() && game.frame()) game.waitForNextFrame();
    if (trace) trace->finish();
    return 0;
}

}  // namespace sp_main
