// Log sink, stderr output and the test capture.
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace sp {
namespace {

// Built on first use, so a log call from another file's static initialiser still finds it. The
// same lock guards the sink, the stderr flag and logOnce()'s keys.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}
bool& toStderr() {
    // The environment is read once, on first use, and just the first character counts: "1" and
    // "10" both silence stderr, "true" does not.
    static bool on = [] {
        const char* quiet = std::getenv("SP_LOG_QUIET");
        return !(quiet && quiet[0] == '1');
    }();
    return on;
}

void emit(const std::string& line) {
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        sink = sinkSlot();
        if (toStderr()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    // The sink runs from a copy after the lock is released, so it may call log() or setLogSink()
    // without deadlocking on the non-recursive mutex.
    if (sink) sink(line);
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // Measuring consumes a va_list, so the first pass uses a copy. With "a%d" and 10, n is 3 and
    // the second pass gets 4 bytes, the last for the terminator.
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(line);
}

void logOnce(const std::string& key, const char* fmt, ...) {
    {
        static std::set<std::string> seen;
        std::lock_guard<std::mutex> lock(logMutex());
        // The scope ends before emit(), which takes the same mutex.
        if (!seen.insert(key).second) return;
    }
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(line);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogSink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

void setLogToStderr(bool on) {
    std::lock_guard<std::mutex> lock(logMutex());
    toStderr() = on;
}

LogCapture::LogCapture() {
    previous_ = setLogSink([this](const std::string& line) {
        lines_.push_back(line);
        // Nested captures each see the line, as the inner one passes it outward. They must end in
        // reverse order of creation, or a destructor reinstalls the wrong sink.
        if (previous_) previous_(line);
    });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace sp
