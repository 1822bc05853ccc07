// Debug log: every line the engine or the game writes goes through sp::log.
//
//   sp::log("Texture not found: %s", file.c_str());   // printf-style, no trailing newline
//   sp::logDebug("LEvel Screen1");                     // on stderr only when verbose (--verbose)
//   sp::LogCapture capture;                            // tests: collect lines while in scope
//   EXPECT_TRUE(capture.contains("Texture not found"));
//   sp::ListenerId id = sp::addLogSink([](const std::string& line) { ... });   // the trace listens here
//   sp::removeLogSink(id);
//
// Every line, debug or not, reaches every sink as it was written. stderr shows the other lines, and
// the debug ones too once setLogVerbose(true); there, bytes that are not printable UTF-8 are written
// as \xNN (SP_LOG_QUIET=1 in the environment: nothing on stderr).
//
// Sinks hear lines on the log's main thread only (setLogMainThread(), which each sp::Engine calls as
// it is made): a line written on another thread (the PNG writer's) is printed at once, and handed to
// the sinks by the main thread's next handOverLogLines(), which MainQueue::drain() calls every frame.
// So a sink never runs beside the game, and it stamps the line with the frame that handed it over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"

namespace sp {

#if defined(__GNUC__)
#define SP_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define SP_PRINTF_LIKE(fmt, args)
#endif

void log(const char* fmt, ...) SP_PRINTF_LIKE(1, 2);
// A line for whoever follows the game closely (the texts the game's design asks to log).
void logDebug(const char* fmt, ...) SP_PRINTF_LIKE(1, 2);

// Logs a line only the first time `key` is seen during the process (for fallbacks that repeat).
void logOnce(const std::string& key, const char* fmt, ...) SP_PRINTF_LIKE(2, 3);

using LogSink = std::function<void(const std::string& line)>;

ListenerId addLogSink(LogSink sink);
void removeLogSink(ListenerId id);
void setLogToStderr(bool on);
// Debug lines on stderr too.
void setLogVerbose(bool on);

// The calling thread becomes the one the sinks are called on.
void setLogMainThread();
// Main thread: hands the lines other threads wrote since the last call to the sinks, in order.
void handOverLogLines();

// Collects log lines for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    ListenerId sink_;
};

}  // namespace sp
