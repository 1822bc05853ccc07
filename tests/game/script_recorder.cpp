// Replay script lines from a test's touches.
#include "tests/game/script_recorder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "main/game_session.h"

// Turns each touch into a text line as it happens and keeps the lines in call order until
// writeIfAsked() puts them in a file, so a test can record every run and pay for a file only on
// request.
void ScriptRecorder::add(double gameTime, const char* verb, sp::Vec2 p) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %s %.2f %.2f", gameTime - sp_main::GameSession::kFrameSeconds / 2, verb,
                  p.x, p.y);
    lines_.push_back(line);
}

void ScriptRecorder::writeIfAsked(const char* envVar, const std::vector<std::string>& comments,
                                  double endTime) const {
    const char* path = std::getenv(envVar);
    // An unset or empty variable writes nothing, so ordinary runs leave no file.
    if (!path || !*path) return;
    std::ofstream out(path);
    for (const std::string& c : comments) out << c << "\n";
    for (const std::string& line : lines_) out << line << "\n";
    char end[64];
    std::snprintf(end, sizeof end, "%.4f quit\n", endTime);
    out << end;
}
