// Option parsing.
#include "main/options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/storage/files.h"

namespace sp_main {
namespace {

// Small enough to fit an int, which the cast in parseOptions relies on. The --monkey error text
// repeats the number, so change both together.
constexpr int kMaxMonkeyEvents = 10000000;
// Comes to 86400, the figure written out in the error text of --until and --lose-gl-context-at.
constexpr double kMaxUntilSeconds = 24 * 3600;

// Leaves the output untouched on failure. A leading minus is turned away first because strtoull
// would accept it and wrap the value round to a huge number.
bool parseUnsigned(const std::string& text, uint64_t* out) {
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // The digits must run to the end of the text: "12x" stops at the x and fails.
    if (*end != '\0') return false;
    *out = v;
    return true;
}

bool parseSeconds(const std::string& text, double* out) {
    char* end = nullptr;
    const double s = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, since strtod then stops at the terminator just as it does
    // after a good number. strtod also reads "inf" and "nan"; isfinite refuses both.
    if (text.empty() || *end != '\0' || !std::isfinite(s) || s < 0 || s > kMaxUntilSeconds) return false;
    *out = s;
    return true;
}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool parseDate(const std::string& text, sp::CalendarDate* out) {
    int y = 0, m = 0, d = 0;
    char extra = 0;
    // The trailing %c must find nothing, so exactly three conversions count as success.
    // "2025-1-234" also has ten characters, but its day stops at 23 and the 4 lands in extra,
    // giving four.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3) return false;
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays, and the lower year bound keeps the stored
    // year, counted from 1900, from going negative.
    if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
    const int days = kDays[m - 1] + (m == 2 && leapYear(y) ? 1 : 0);
    if (d > days) return false;
    *out = {y - 1900, m - 1, d};
    return true;
}

// Reads the arguments left to right and returns at the first bad one, with the fields set before
// it already written. Rules between options wait until the loop is over, so the order on the
// command line doesn't matter to them. A repeated option overwrites its earlier value, except
// --lose-gl-context-at, which adds to a list.
std::string parseOptions(int argc, const char* const* argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument by advancing the loop's own index, so the loop won't read it
        // again as an option. It is taken whatever it looks like, even with leading dashes.
        auto value = [&](std::string* into) -> bool {
            if (i + 1 >= argc) return false;
            *into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o->help = true;
        } else if (arg == "--headless") {
            o->headless = true;
        } else if (arg == "--demo") {
            o->demo = true;
        } else if (arg == "--offline") {
            o->offline = true;
        } else if (arg == "--url-fails") {
            o->urlFails = true;
        } else if (arg == "--no-draw") {
            o->noDraw = true;
        } else if (arg == "--skip-unread-frames") {
            o->skipUnreadFrames = true;
        } else if (arg == "--verbose") {
            o->verbose = true;
        } else if (arg == "--parental-gate") {
            o->parentalGate = true;
        } else if (arg == "--full-redraw") {
            o->fullRedraw = true;
        } else if (arg == "--resources" || arg == "--data-dir" || arg == "--script" || arg == "--trace" ||
                   arg == "--window") {
            if (!value(&v)) return std::string(arg) + " needs a value";
            // The last branch stands for --window; an option added to the condition above needs
            // its own branch here, or its value lands in window.
            std::string* into = arg == "--resources" ? &o->resources
                                : arg == "--data-dir" ? &o->dataDir
                                : arg == "--script"   ? &o->script
                                : arg == "--trace"    ? &o->trace
                                                      : &o->window;
            *into = v;
        } else if (arg == "--seed") {
            if (!value(&v) || !parseUnsigned(v, &o->seed)) return "--seed needs a whole number";
        } else if (arg == "--monkey") {
            uint64_t n = 0;
            // The range is checked on the 64-bit number, before the cast to int.
            if (!value(&v) || !parseUnsigned(v, &n) || n > kMaxMonkeyEvents)
                return "--monkey needs a number of events (0 to 10000000)";
            o->monkey = static_cast<int>(n);
        } else if (arg == "--date") {
            sp::CalendarDate d;
            if (!value(&v) || !parseDate(v, &d)) return "--date needs a calendar date as YYYY-MM-DD";
            o->date = d;
        } else if (arg == "--until" || arg == "--lose-gl-context-at") {
            double s = 0;
            if (!value(&v) || !parseSeconds(v, &s)) return std::string(arg) + " needs seconds from 0 to 86400";
            if (arg == "--until") o->until = s;
            else o->loseGlContextAt.push_back(s);
        } else if (arg == "--ads") {
            if (!value(&v)) return "--ads needs fill, none or a file";
            // The two words are tested first, so a file named fill or none is not looked up.
            if (v != "fill" && v != "none" && !sp::Files::exists(v)) return "--ads: no such file: " + v;
            o->ads = v;
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    // These modes switch headless on by themselves. Zero events still counts as a monkey run,
    // since only -1 means none.
    if (o->monkey >= 0 || o->demo || !o->script.empty() || o->skipUnreadFrames || !o->loseGlContextAt.empty())
        o->headless = true;
    if (!o->loseGlContextAt.empty() && o->script.empty()) return "--lose-gl-context-at plays a --script";
    if (!o->loseGlContextAt.empty() && o->noDraw) return "--lose-gl-context-at needs a GL context: no --no-draw";
    // Gives the times in ascending order however they were typed: 9 then 3 becomes 3, 9.
    std::sort(o->loseGlContextAt.begin(), o->loseGlContextAt.end());
    if (o->monkey >= 0 && (o->demo || !o->script.empty())) return "--monkey runs alone: no --demo or --script";
    if (o->demo && !o->script.empty()) return "--demo runs alone: no --script";
    // The empty string means success.
    return {};
}

const char* usage() {
    return "usage: sugarplum [--resources DIR] [--data-dir DIR] [--window WxH] [--trace FILE] [--verbose]\n"
           "                 [--parental-gate] [--full-redraw]\n"
           "       sugarplum --headless [--script FILE] [--trace FILE] [--seed N] [--date YYYY-MM-DD]\n"
           "                 [--until SECONDS] [--offline] [--ads fill|none|FILE] [--url-fails] [--no-draw]\n"
           "                 [--skip-unread-frames] [--lose-gl-context-at SECONDS]... [--parental-gate]\n"
           "                 [--full-redraw]\n"
           "       sugarplum --monkey N [--seed N] [--trace FILE] ...\n"
           "       sugarplum --demo [--data-dir DIR] [--trace FILE] [--seed N]\n"
           "--verbose prints the debug lines of the log too. See docs/headless.md for the script and trace formats.\n";
}

}  // namespace sp_main
