// Script parser.
#include "main/script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "bridge/host_natives.h"
#include "engine/core/text_escape.h"

namespace sp_main {
namespace {

using Kind = ScriptCommand::Kind;

// Latest time a command may carry: 24 * 3600 = 86400, the figure spelled out in parseLine's
// message, so change both together.
constexpr double kLongestScriptSeconds = 24 * 3600;
constexpr float kCoordinateLimit = 100000;

// Built on the first call and shared afterwards. Lookup is exact, so "Tap" is an unknown command.
const std::map<std::string, Kind>& verbs() {
    static const std::map<std::string, Kind> table = {
        {"tap", Kind::Tap},   {"down", Kind::Down},     {"move", Kind::Move},
        {"up", Kind::Up},     {"back", Kind::Back},     {"background", Kind::Background},
        {"foreground", Kind::Foreground}, {"host", Kind::Host}, {"shot", Kind::Shot},
        {"quit", Kind::Quit},
    };
    return table;
}

// Leaves *out untouched on failure. Exponents pass ("1e3" is 1000), while "inf", "nan" and an
// overflowing "1e999" are refused because the result must be finite.
bool number(const std::string& token, double* out) {
    if (token.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    // The whole token: a NUL inside it would end the number early ("1\0" + "2" read as 1).
    if (end != token.c_str() + token.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Parses one line's tokens; returns "" or the reason it is malformed.
std::string parseLine(const std::vector<std::string>& tok, ScriptCommand* c) {
    // Reading tok[0] needs at least one token; parseScript skips empty lines before calling.
    if (!number(tok[0], &c->t) || c->t < 0 || c->t > kLongestScriptSeconds)
        return "\"" + sp::printable(tok[0]) + "\" is not a time in seconds (0 to 86400)";
    if (tok.size() < 2) return "a command is missing after the time";
    auto verb = verbs().find(tok[1]);
    if (verb == verbs().end()) return "unknown command \"" + sp::printable(tok[1]) + "\"";
    c->kind = verb->second;
    // Arguments after the time and the verb: "3.5 tap 130 686" has 4 tokens, so 2 arguments.
    const size_t args = tok.size() - 2;
    switch (c->kind) {
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            double x = 0, y = 0;
            // The count is checked before tok[2] and tok[3] are read.
            if (args != 2) return tok[1] + " takes two coordinates: x y";
            if (!number(tok[2], &x) || !number(tok[3], &y) || std::fabs(x) > kCoordinateLimit ||
                std::fabs(y) > kCoordinateLimit)
                return "coordinates must be numbers in design units";
            c->point = {float(x), float(y)};
            return {};
        }
        case Kind::Host: {
            if (args < 1 || args > 2) return "host takes a native and at most one argument";
            // Checked while parsing, so a misspelt native stops the script before any of it runs.
            const auto& names = sp_bridge::hostNativeNames();
            if (std::find(names.begin(), names.end(), tok[2]) == names.end())
                return "\"" + sp::printable(tok[2]) + "\" is not a host native";
            c->name = tok[2];
            if (args == 2) c->argument = tok[3];
            return {};
        }
        case Kind::Shot:
            if (args != 1) return "shot takes one file name";
            c->name = tok[2];
            return {};
        // Back, background, foreground and quit end here. A new kind that takes arguments needs
        // its own case, or they are refused.
        default:
            if (args != 0) return tok[1] + " takes no arguments";
            return {};
    }
}

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Cuts at the first '#', even inside a word, so a file name or argument cannot hold one.
        // Without a '#', find gives npos and the whole line stays.
        const std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tok;
        // Splitting on whitespace also drops the '\r' of a CRLF file.
        for (std::string w; words >> w;) tok.push_back(w);
        if (tok.empty()) continue;
        ScriptCommand c;
        c.line = lineNo;
        const std::string why = parseLine(tok, &c);
        if (!why.empty()) {
            // One bad line voids the whole script, so a caller never gets its first half. The line
            // number counts blank and comment lines too.
            script.commands.clear();
            script.error = "line " + std::to_string(lineNo) + ": " + why;
            return script;
        }
        script.commands.push_back(c);
    }
    // Must be stable: a down and an up written for the same time would otherwise be free to swap.
    // Script::lastTime() also relies on this order.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.t < b.t; });
    return script;
}

}  // namespace sp_main
