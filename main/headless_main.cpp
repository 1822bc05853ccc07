// Headless runs: the session on the virtual clock, its trace, and the script, monkey or demo.
#include <stdlib.h>

#include <fstream>
#include <iostream>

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

// Settles a headless run's input and output before a session exists, then plays it. The script is
// read and parsed, the trace file opened and a data directory chosen, and a failure in any of
// these returns 2. The trace writer is attached between building the session and start(), so
// start-up is not missed. One runner serves the chosen mode, whose result becomes the exit code
// once the trace is finished.
constexpr size_t kLongestScriptBytes = 4 * 1024 * 1024;  // hours of play; anything longer is not a script
constexpr char kDemoDir[] = "demo/";

}  // namespace

int runHeadless(const Options& o) {
    Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script, std::ios::binary);
        if (!in) {
            std::cerr << "sugarplum: cannot read script " << o.script << "\n";
            return 2;
        }
        // Read one byte past the limit to tell a script of exactly the limit from a longer one.
        std::string text(kLongestScriptBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A script within the limit is shorter than the buffer, so read() meets the end and sets
        // the fail state; gcount() still tells how much arrived. A 100-byte file leaves 100
        // characters here.
        text.resize(static_cast<size_t>(in.gcount()));
        if (text.size() > kLongestScriptBytes) {
            std::cerr << "sugarplum: " << o.script << ": longer than " << kLongestScriptBytes / 1024
                      << " KiB; not a replay script\n";
            return 2;
        }
        script = parseScript(text);
        if (!script.error.empty()) {
            std::cerr << "sugarplum: " << o.script << ": " << script.error << "\n";
            return 2;
        }
    }
    std::ofstream traceFile;
    if (!openTraceFile(o.trace, traceFile)) return 2;

    SessionConfig c = sessionConfig(o, o.dataDir.empty() ? sp::makeTemporaryDirectory("sugarplum-run") : o.dataDir);
    if (c.dataDir.empty()) {
        std::cerr << "sugarplum: no writable directory\n";
        return 2;
    }

    GameSession game(c);
    std::unique_ptr<TraceWriter> trace;
    if (traceFile.is_open()) trace = std::make_unique<TraceWriter>(traceFile, game.wired());
    game.start();

    ScriptRunner runner(game);
    runner.loseGlContextAt(o.loseGlContextAt);
    int code = 0;
    // A monkey run wins over a demo, and both over a script. Zero still counts as a monkey run,
    // one with no events.
    if (o.monkey >= 0) {
        const MonkeyReport report = runMonkey(game, runner, o.monkey, o.seed);
        std::cout << summary(report);
        code = report.code;
    } else if (o.demo) {
        code = runDemo(game, runner, kDemoDir);
        if (code == 0) std::cout << "demo: screenshots and contact_sheet.png in " << kDemoDir << "\n";
    } else {
        code = runner.run(script, replayEnd(o, script));
    }
    if (trace) trace->finish();
    return code;
}

}  // namespace sp_main
