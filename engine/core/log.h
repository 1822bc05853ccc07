// Debug log: every line the engine or the game writes goes through sp::log.
//
//   sp::log("Texture not found: %s", file.c_str());   // printf-style, no trailing newline
//   sp::LogCapture capture;                            // tests: collect lines while in scope
//   EXPECT_TRUE(capture.contains("Texture not found"));
//   sp::setLogSink([](const std::string& line) { ... });  // the trace writer listens here
//
// Lines go to stderr unless a sink is set (or SP_LOG_QUIET=1 is in the environment).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sp {

#if defined(__GNUC__)
#define SP_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define SP_PRINTF_LIKE(fmt, args)
#endif

void log(const char* fmt, ...) SP_PRINTF_LIKE(1, 2);

// Logs a line only the first time `key` is seen during the process (for fallbacks that repeat).
void logOnce(const std::string& key, const char* fmt, ...) SP_PRINTF_LIKE(2, 3);

using LogSink = std::function<void(const std::string& line)>;

// Installs a sink that receives every line (in addition to stderr unless quiet). Returns the
// previous sink so callers can chain or restore it.
LogSink setLogSink(LogSink sink);
void setLogToStderr(bool on);

// Collects log lines for as long as it lives; restores the previous sink afterwards.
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
    LogSink previous_;
};

}  // namespace sp
