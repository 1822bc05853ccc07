// The `sugarplum` executable run as CI and the soak run it: traces that parse, survive a kill and
// repeat exactly, and scripts that are refused with a clear, printable message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "tests/game/json_line.h"

namespace {

namespace fs = std::filesystem;

// Starts the executable in `dir` with its stderr in dir/stderr.txt.
pid_t start(const std::string& dir, const std::vector<std::string>& args) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (chdir(dir.c_str()) != 0) _exit(120);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    // The system's GL driver keeps allocations until the end of the process.
    setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    setenv("SP_LOG_QUIET", "1", 1);
    std::vector<char*> argv{const_cast<char*>(SUGARPLUM_EXE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(SUGARPLUM_EXE, argv.data());
    _exit(121);
}

int exitCode(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string readOr(const std::string& path) { return sp::Files::readFile(path).value_or(""); }

class TraceRunTest : public ::testing::Test {
protected:
    std::string root = sp::makeTemporaryDirectory("sugarplum-runs");
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string dir(const std::string& name) {
        const std::string d = root + name + "/";
        fs::create_directories(d);
        return d;
    }
};

// Timing figures aside, the trace is a function of the script, seed, date and options, the completion
// of a screenshot encoded on another thread included.
TEST_F(TraceRunTest, ThreeRunsOfOneScriptGiveTheSameTrace) {
    const std::vector<std::string> args{"--script", SUGARPLUM_SOURCE_DIR "/tests/game/replay/home_map_panel.txt",
                                        "--trace",  "trace.jsonl", "--data-dir", "data/", "--ads", "none",
                                        "--seed",   "5", "--date", "2025-12-24", "--resources", SUGARPLUM_RESOURCES_DIR};
    std::vector<std::string> dirs;
    std::vector<pid_t> runs;
    for (int i = 0; i < 3; ++i) {
        dirs.push_back(dir("run" + std::to_string(i)));
        runs.push_back(start(dirs.back(), args));
    }
    std::vector<std::vector<std::string>> traces;
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(exitCode(runs[i]), 0) << readOr(dirs[i] + "stderr.txt");
        std::vector<std::string> events;
        for (const std::string& line : lines(readOr(dirs[i] + "trace.jsonl"))) {
            EXPECT_EQ(jsonLineProblem(line), "") << line;
            if (line.find("\"ev\":\"stats\"") == std::string::npos) events.push_back(line);
        }
        traces.push_back(events);
    }
    ASSERT_GT(traces[0].size(), 50u);
    EXPECT_EQ(traces[1], traces[0]);
    EXPECT_EQ(traces[2], traces[0]);
    bool screenshotReported = false;
    for (const std::string& line : traces[0])
        screenshotReported |= line.find("\"ev\":\"file\",\"path\":\"Saved_Image.png\",\"ok\":true") != std::string::npos;
    EXPECT_TRUE(screenshotReported) << "the screenshot the game writes is in the trace";
}

// With --parental-gate, More on home asks first: the close button opens nothing, and the middle answer
// opens the developer page exactly when it is the product the trace's question names.
TEST_F(TraceRunTest, TheParentalGateOptionWritesItsQuestionAndOutcomeAndGuardsTheLink) {
    const std::string d = dir("gate");
    std::ofstream(d + "gate.txt") << "7.5 tap 60 155\n"    // More
                                     "8.5 tap 552 852\n"   // the gate's close button
                                     "9.5 tap 60 155\n"    // More again
                                     "10.5 tap 320 432\n"  // the middle answer
                                     "13 quit\n";
    const pid_t run = start(d, {"--script", "gate.txt", "--trace", "trace.jsonl", "--data-dir", "data/", "--ads", "none",
                                "--seed", "4", "--parental-gate", "--no-draw", "--resources", SUGARPLUM_RESOURCES_DIR});
    ASSERT_EQ(exitCode(run), 0) << readOr(d + "stderr.txt");
    // The exact shapes of the two lines, read back with their numbers.
    const auto shownLine = [](const std::string& line, int* left, int* right, int* middle) {
        int first = 0, last = 0, end = 0;
        return std::sscanf(line.c_str(),
                           "{\"t\":%*[0-9.],\"ev\":\"gate\",\"state\":\"shown\",\"for\":\"more\",\"question\":\"%dx%d\","
                           "\"choices\":[%d,%d,%d]}%n",
                           left, right, &first, middle, &last, &end) == 5 &&
               size_t(end) == line.size() && *left >= 2 && *left <= 9 && *right >= 2 && *right <= 9;
    };
    const auto outcomeLine = [](const std::string& line, std::string* state) {
        for (const char* s : {"passed", "failed"}) {
            const std::string tail = std::string(",\"ev\":\"gate\",\"state\":\"") + s + "\",\"for\":\"more\"}";
            if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
                *state = s;
                return true;
            }
        }
        return false;
    };
    std::vector<std::string> states;
    bool middleIsRight = false;
    int urlsAfterClose = 0, urls = 0;
    for (const std::string& line : lines(readOr(d + "trace.jsonl"))) {
        EXPECT_EQ(jsonLineProblem(line), "") << line;
        int left = 0, right = 0, middle = 0;
        std::string state;
        if (shownLine(line, &left, &right, &middle)) {
            states.push_back("shown");
            middleIsRight = middle == left * right;
        } else if (outcomeLine(line, &state)) {
            states.push_back(state);
        } else if (line.find("\"ev\":\"gate\"") != std::string::npos) {
            ADD_FAILURE() << "a gate line of another shape: " << line;
        } else if (line.find("\"ev\":\"url\"") != std::string::npos) {
            ++urls;
            urlsAfterClose += states.size() == 2;
        }
    }
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0], "shown");
    EXPECT_EQ(states[1], "failed") << "the close button";
    EXPECT_EQ(states[2], "shown");
    EXPECT_EQ(states[3], middleIsRight ? "passed" : "failed");
    EXPECT_EQ(urlsAfterClose, 0);
    EXPECT_EQ(urls, middleIsRight ? 1 : 0);
}

// A monkey run is killed as soon as its trace shows some stores: every line written by then is whole
// and parses, and every value the trace says was stored is in the store (but for one write that may
// have been committed and not yet traced when the kill landed).
TEST_F(TraceRunTest, AKilledRunsTraceHoldsEveryEventUpToItsLastStore) {
    constexpr int kStoresBeforeKill = 30;
    const std::string d = dir("killed");
    const pid_t run = start(d, {"--monkey", "1000000", "--seed", "3", "--trace", "trace.jsonl", "--data-dir",
                                "data/", "--resources", SUGARPLUM_RESOURCES_DIR});
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int stores = 0;
    while (stores < kStoresBeforeKill && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // polling the file, not timing the game
        const std::string text = readOr(d + "trace.jsonl");
        stores = 0;
        for (size_t at = text.find("\"ev\":\"store\""); at != std::string::npos; at = text.find("\"ev\":\"store\"", at + 1))
            ++stores;
    }
    kill(run, SIGKILL);
    EXPECT_EQ(exitCode(run), 128 + SIGKILL);
    ASSERT_GE(stores, kStoresBeforeKill) << "the trace did not grow while the game ran";

    const std::string text = readOr(d + "trace.jsonl");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "the trace ends with a whole line";
    std::map<std::string, std::string> lastValue;  // key -> the "value" field as written
    for (const std::string& line : lines(text)) {
        ASSERT_EQ(jsonLineProblem(line), "") << line;
        if (line.find("\"ev\":\"store\"") == std::string::npos) continue;
        const size_t key = line.find("\"key\":\"") + 7;
        const size_t value = line.find("\"value\":") + 8;
        lastValue[line.substr(key, line.find('"', key) - key)] = line.substr(value, line.size() - 1 - value);
    }
    sp::VirtualClock clock;
    sp::SettingsStore store(d + "data/" + sp::SettingsStore::kFileName, clock);
    int differing = 0;
    for (const auto& [key, traced] : lastValue) {
        const std::optional<sp::SettingType> type = store.typeOf(key);
        ASSERT_TRUE(type.has_value()) << key << " is in the trace but not in the store";
        std::string stored;
        switch (*type) {
            case sp::SettingType::Bool: stored = store.getBool(key) ? "true" : "false"; break;
            case sp::SettingType::Int: stored = std::to_string(store.getInt(key)); break;
            case sp::SettingType::Float: continue;  // the text form is the trace's; the key's presence is enough
            case sp::SettingType::String: stored = "\"" + store.getString(key) + "\""; break;
        }
        differing += stored != traced ? 1 : 0;
    }
    EXPECT_LE(differing, 1);
}

// Scripts that are not scripts: refused with exit code 2 and a message of printable text only.
TEST_F(TraceRunTest, ScriptsThatAreNotScriptsAreRefusedPrintably) {
    const std::string d = dir("scripts");
    std::string garbage = "0.5 tap 1 2\n";
    for (int i = 0; i < 512; ++i) garbage += static_cast<char>((i * 151 + 7) % 256);
    ASSERT_TRUE(sp::Files::writeFileAtomic(d + "garbage.txt", garbage));
    ASSERT_TRUE(sp::Files::writeFileAtomic(d + "bad_verb.txt", "1 t\xe4p\x01\x1b[2J 3 4\n"));
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"/dev/zero", "not a replay script"},
        {"garbage.txt", "line 2"},
        {"bad_verb.txt", "unknown command \"t\\xe4p\\x01\\x1b[2J\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(exitCode(start(d, {"--script", c.script, "--data-dir", "data/"})), 2);
        const std::string err = readOr(d + "stderr.txt");
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        for (unsigned char byte : err) EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << int(byte);
    }
}

}  // namespace
