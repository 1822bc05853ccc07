// The trace of a headless run: one JSON object a line, each with "t" (seconds since start-up, three
// decimals) and "ev". The event kinds and their fields are listed in docs/headless.md.
//
//   std::ofstream out("run.jsonl");
//   sp_main::TraceWriter trace(out, game);   // listens from now on: attach before game.start()
//   trace.event("log", {{"text", sp_main::TraceWriter::str("hello")}});
//
// The AppLovin SDK key never reaches the trace: any text holding it is written with it blanked out.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "main/game_session.h"

namespace sp_main {

class TraceWriter {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;  // name, JSON value

    TraceWriter(std::ostream& out, GameSession& game);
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

    std::ostream& out_;
    GameSession& game_;
    std::map<const sp::Scene*, SceneStats> live_;
    sp::LogSink previousSink_;
};

}  // namespace sp_main
