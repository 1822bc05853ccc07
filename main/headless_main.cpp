// Headless runs: the session on the virtual clock, its trace, and the script, monkey or demo.
#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "main/demo.h"
#include "main/game_session.h"
#include "main/headless_run.h"
#include "main/monkey.h"
#include "main/run_modes.h"
#include "main/script.h"
#include "main/trace_writer.h"

namespace sp_main {
namespace {

// Runs one headless session from start to finish. Script and trace files are opened first, then
// the options become a session config, and the started session goes to one driver: monkey, demo or
// script replay. Problems found before the session is built return 2; after that the driver's code
// is the result.
constexpr double kAfterLastLineSeconds = 2.0;
constexpr char kDemoDir[] = "demo/";

}  // namespace

int runHeadless(const Options& o) {
    Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::cerr << "sugarplum: cannot read script " << o.script << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = parseScript(text.str());
        if (!script.error.empty()) {
            std::cerr << "sugarplum: " << o.script << ": " << script.error << "\n";
            return 2;
        }
    }
    std::ofstream traceFile;
    if (!o.trace.empty()) {
        traceFile.open(o.trace, std::ios::trunc);
        if (!traceFile) {
            std::cerr << "sugarplum: cannot write trace " << o.trace << "\n";
            return 2;
        }
    }

    SessionConfig c;
    c.dataDir = o.dataDir.empty() ? sp::makeTemporaryDirectory("sugarplum-run") : o.dataDir;
    c.resourcesDir = o.resources;
    c.seed = o.seed;
    c.date = o.date;
    c.offline = o.offline;
    c.urlFails = o.urlFails;
    c.ads = o.ads;
    c.offscreenGl = true;
    c.skipUnreadFrames = o.skipUnreadFrames;
    // An empty path here means that no temporary directory could be made, since an empty option
    // was already replaced above.
    if (c.dataDir.empty()) {
        std::cerr << "sugarplum: no writable directory\n";
        return 2;
    }

    GameSession game(c);
    std::unique_ptr<TraceWriter> trace;
    // Attached before start() so the writer is in place while the session starts, and declared
    // after the stream and the game so it is destroyed before both.
    if (traceFile.is_open()) trace = std::make_unique<TraceWriter>(traceFile, game);
    game.start();

    ScriptRunner runner(game);
    int code = 0;
    // Zero still selects the monkey; only a negative count leaves the choice to the demo or the
    // script.
    if (o.monkey >= 0) {
        code = runMonkey(game, runner, o.monkey, o.seed);
    } else if (o.demo) {
        code = runDemo(game, runner, kDemoDir);
        if (code == 0) std::cout << "demo: screenshots and contact_sheet.png in " << kDemoDir << "\n";
    } else {
        // With a last line at 5 s the replay runs to 7 s, unless --until gives another end.
        code = runner.run(script, o.until ? *o.until : script.lastTime() + kAfterLastLineSeconds);
    }
    if (trace) trace->finish();
    return code;
}

}  // namespace sp_main
