// Replay scripts: one command a line, `#` starts a comment, times in seconds since start-up,
// coordinates in design units (the full format is in docs/headless.md).
//
//   sp_main::Script s = sp_main::parseScript("3.5 tap 130 686\n4 back\n");
//   if (!s.error.empty()) { std::cerr << s.error; return 2; }   // "line 2: ..."
//   for (const sp_main::ScriptCommand& c : s.commands) ...;      // in time order
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace sp_main {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Back, Background, Foreground, Host, Shot, Quit };
    double t = 0;
    Kind kind = Kind::Tap;
    sp::Vec2 point;        // tap, down, move, up
    int finger = 0;        // tap, down, move, up: which finger (the touch id), 0 unless given
    std::string name;      // host: the native; shot: the file
    std::string argument;  // host: the optional argument
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;  // sorted by time; equal times keep file order
    std::string error;                    // "line N: why" for the first malformed line
    double lastTime() const { return commands.empty() ? 0 : commands.back().t; }
};

Script parseScript(const std::string& text);

}  // namespace sp_main
