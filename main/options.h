// Command-line options of the `sugarplum` executable (the list is in docs/headless.md).
//
//   sp_main::Options o;
//   std::string error = sp_main::parseOptions(argc, argv, &o);   // "" when fine
//   if (o.headless) ...;
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace sp_main {

struct Options {
    bool help = false;
    bool headless = false;
    bool demo = false;
    int monkey = -1;  // events; -1: no monkey
    std::string resources, dataDir, script, trace;
    uint64_t seed = 1;
    std::optional<sp::CalendarDate> date;
    std::optional<double> until;
    bool offline = false;
    bool urlFails = false;
    bool noDraw = false;       // headless: images are sized, not drawn
    bool skipUnreadFrames = false;  // headless: only frames whose pixels are read go to the GL
    bool fullRedraw = false;   // every frame drawn whole, not only where it changed
    std::string ads = "fill";  // fill, none or a file
    std::vector<double> loseGlContextAt;  // script replays: seconds at which the GL context is lost, sorted
    std::string window;        // desktop window size "WxH"
    bool verbose = false;      // debug lines of the log on stderr too
    bool parentalGate = false; // the grown-ups' question before every way out (also the build's SP_PARENTAL_GATE)
};

std::string parseOptions(int argc, const char* const* argv, Options* out);
// "2025-12-24" -> {125, 11, 24}; false for anything that is not a real calendar date.
bool parseDate(const std::string& text, sp::CalendarDate* out);
const char* usage();

}  // namespace sp_main
