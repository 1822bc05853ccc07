// Log sinks, stderr output, lines handed over from other threads, and the test capture.
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/text_escape.h"

namespace sp {
namespace {

// Formats log lines and passes each one to stderr and to the registered sinks, with one mutex
// guarding the shared state. The public functions format their arguments and call emit, which
// prints at once and then either notifies the sinks or, on a thread other than the main one,
// queues the line. handOverLogLines later delivers that queue. Until setLogMainThread has been
// called there is no queueing, and sinks run on whichever thread logs.
struct LogState {
    std::mutex mutex;  // everything below
    Listeners<const std::string&> sinks;
    bool toStderr = [] {
        const char* quiet = std::getenv("SP_LOG_QUIET");
        // Only the first character counts, and it is read once, when the state is first used;
        // setLogToStderr can change the result later.
        return !(quiet && quiet[0] == '1');
    }();
    bool verbose = false;
    std::optional<std::thread::id> mainThread;
    std::vector<std::string> fromOtherThreads;
    std::set<std::string> seenOnce;
};

LogState& state() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}

void emit(std::string line, bool debug) {
    LogState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (s.toStderr && (!debug || s.verbose)) std::fprintf(stderr, "%s\n", printable(line).c_str());
    if (s.mainThread && *s.mainThread != std::this_thread::get_id()) {
        s.fromOtherThreads.push_back(std::move(line));
        return;
    }
    // The sinks run outside the lock: one of them may log in turn, or add a sink.
    Listeners<const std::string&> sinks = s.sinks;
    // The mutex is not recursive, so a sink that logged while it was held would deadlock.
    lock.unlock();
    sinks.notify(line);
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // writing pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A formatting error and an empty text both come out as an empty line.
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    // The limit includes the terminating zero: "%d px" with 42 measures 5, and the second call may
    // write 6 bytes.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(format(fmt, args), false);
    va_end(args);
}

void logDebug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(format(fmt, args), true);
    va_end(args);
}

void logOnce(const std::string& key, const char* fmt, ...) {
    {
        LogState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The key decides, not the text: a later call with the same key is dropped even if its
        // message differs. The block ends before emit, which locks the same mutex.
        if (!s.seenOnce.insert(key).second) return;
    }
    va_list args;
    va_start(args, fmt);
    emit(format(fmt, args), false);
    va_end(args);
}

ListenerId addLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.sinks.add(std::move(sink));
}

void removeLogSink(ListenerId id) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sinks.remove(id);
}

void setLogToStderr(bool on) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.toStderr = on;
}

void setLogVerbose(bool on) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.verbose = on;
}

void setLogMainThread() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

void handOverLogLines() {
    LogState& s = state();
    std::vector<std::string> lines;
    Listeners<const std::string&> sinks;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fromOtherThreads.empty()) return;
        // Taking the whole queue under the lock lets other threads go on logging while the sinks
        // run; their new lines wait for the next call.
        lines.swap(s.fromOtherThreads);
        sinks = s.sinks;
    }
    for (const std::string& line : lines) sinks.notify(line);
}

// The sink holds this object's address, which is why a capture cannot be copied.
LogCapture::LogCapture() : sink_(addLogSink([this](const std::string& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() { removeLogSink(sink_); }

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace sp
