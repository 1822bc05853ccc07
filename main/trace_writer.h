// The trace of a run, headless or in a window: one JSON object a line, each with "t" (seconds since
// start-up, three decimals: the virtual clock's, or the wall clock's in a window) and "ev". The event
// kinds and their fields are listed in docs/headless.md.
//
//   std::ofstream out("run.jsonl");
//   sp_main::TraceWriter trace(out, game.wired());   // attach before game.start(): what was logged
//                                                    // since the game was made comes first
//   trace.event("log", {{"text", sp_main::TraceWriter::str("hello")}});
//
// The AppLovin SDK key never reaches the trace: any text holding it is written with it blanked out.
#pragma once

#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "main/game_wiring.h"

namespace sp_main {

// Opens `path` for a trace, emptied; "" opens nothing. False (with a message on stderr) when it
// cannot be written.
bool openTraceFile(const std::string& path, std::ofstream& out);

class TraceWriter {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;  // name, JSON value

    TraceWriter(std::ostream& out, WiredGame& game);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void event(const char* kind, const Fields& fields);
    // Writes the stats of the scenes still running (at the end of a run).
    void finish();

    static std::string str(const std::string& text);  // a JSON string, key blanked out
    static std::string num(double v);
    static std::string boolean(bool v) { return v ? "true" : "false"; }

private:
    struct SceneStats {
        std::string name;
        long frames = 0;
        int maxDrawCalls = 0;
        double maxFrameMs = 0;
    };
    void stopped(sp::Scene* scene);

    void listen();

    std::ostream& out_;
    WiredGame& game_;
    std::map<const sp::Scene*, SceneStats> live_;
    sp::ListenerId sceneStarted_ = 0, sceneStopped_ = 0, frameEnded_ = 0, audio_ = 0, store_ = 0, host_ = 0,
                   urls_ = 0, ads_ = 0, messages_ = 0, files_ = 0, log_ = 0, journal_ = 0;
};

}  // namespace sp_main
