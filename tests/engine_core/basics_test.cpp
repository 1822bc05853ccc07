// Log capture, the main-thread queue and the seeded random source.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/listeners.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"

// With two captures alive at once, each gets its own copy of a line. The inner one leaves at the
// end of its block, and the outer one goes on hearing.
TEST(Log, EverySinkHearsEveryLineUntilItIsRemoved) {
    sp::LogCapture outer;
    {
        sp::LogCapture inner;
        sp::log("hello %d", 7);
        sp::logDebug("a debug line");
        EXPECT_TRUE(inner.contains("hello 7"));
        EXPECT_TRUE(inner.contains("a debug line"));
    }
    sp::log("after");
    // Exactly one: a second capture must not make the line arrive twice at the first.
    EXPECT_EQ(outer.count("hello 7"), 1);
    EXPECT_TRUE(outer.contains("a debug line"));
    EXPECT_TRUE(outer.contains("after"));
}

// stderr as a file for the length of a test.
class StderrFile {
public:
    // The order matters. dup(2) keeps the real stderr before dup2 replaces it, and the flush sends
    // text buffered earlier to the real stderr instead of into the file.
    StderrFile() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    ~StderrFile() {
        restore();
        std::fclose(file_);
    }
    // Ends the capture before reading: restore() flushes the last lines into the file, and the
    // rewind is needed because writing left the offset at the end. Anything logged later goes to
    // the real stderr.
    std::string text() {
        restore();
        std::rewind(file_);
        std::string out;
        // c is an int so that a 0xff byte is not taken for EOF.
        for (int c; (c = std::fgetc(file_)) != EOF;) out += static_cast<char>(c);
        return out;
    }

private:
    // Runs from both text() and the destructor, so saved_ set to -1 marks the work as done and the
    // second call does nothing. The flush must come before dup2, or buffered text would miss the
    // file.
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    FILE* file_;
    int saved_;
};

TEST(Log, StderrShowsDebugLinesOnlyWhenVerboseAndEscapesBytesThatAreNotPrintable) {
    sp::setLogToStderr(true);
    StderrFile err;
    // 0xff cannot occur in UTF-8 and 0x01 is a control byte, so both are escaped. 0xc3 0xa9 is one
    // valid two-byte character and passes through unchanged.
    sp::log("odd bytes: \xff\x01 and \xc3\xa9");
    sp::logDebug("quiet debug");
    sp::setLogVerbose(true);
    sp::logDebug("loud debug");
    sp::setLogVerbose(false);
    const std::string text = err.text();
    // The switch outlives this test, so it is set again from the environment: on unless
    // SP_LOG_QUIET is defined.
    sp::setLogToStderr(std::getenv("SP_LOG_QUIET") == nullptr);
    EXPECT_NE(text.find("odd bytes: \\xff\\x01 and \xc3\xa9\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("quiet debug"), std::string::npos);
    EXPECT_NE(text.find("loud debug"), std::string::npos);
}

TEST(Log, LinesOfOtherThreadsReachTheSinksOnTheMainThreadWhenHandedOver) {
    sp::setLogMainThread();
    sp::LogCapture capture;
    std::vector<std::thread::id> heardOn;
    const sp::ListenerId sink = sp::addLogSink([&](const std::string&) { heardOn.push_back(std::this_thread::get_id()); });
    std::thread t([] {
        sp::log("first from the worker");
        sp::log("second from the worker");
    });
    t.join();
    // The worker has finished, yet nothing has been heard: its lines wait for a drain, even of a
    // queue made after they were logged.
    EXPECT_TRUE(capture.lines().empty());
    sp::MainQueue q;
    q.drain();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first from the worker", "second from the worker"}));
    EXPECT_EQ(heardOn, std::vector<std::thread::id>(2, std::this_thread::get_id()));
    // The sink refers to the local heardOn, so it has to go before the test returns.
    sp::removeLogSink(sink);
}

TEST(Listeners, HearInOrderAndMayComeAndGoWhileAnEventIsTold) {
    sp::Listeners<int> listeners;
    std::vector<std::string> heard;
    // Declared ahead of the first listener because its lambda captures both by reference. second
    // gets its real id before the first notify.
    sp::ListenerId second = 0, added = 0;
    const sp::ListenerId first = listeners.add([&](int v) {
        heard.push_back("first " + std::to_string(v));
        if (v == 1) {
            listeners.remove(second);  // hears nothing more, this event included
            added = listeners.add([&](int w) { heard.push_back("added " + std::to_string(w)); });
        }
    });
    second = listeners.add([&](int v) { heard.push_back("second " + std::to_string(v)); });
    listeners.notify(0);
    // The first listener removes the second before its turn, so "second 1" is missing. The one
    // added during this event starts with the next, at "added 2".
    listeners.notify(1);
    listeners.notify(2);
    listeners.remove(first);
    listeners.remove(first);  // twice: nothing
    listeners.notify(3);
    listeners.remove(added);
    EXPECT_TRUE(listeners.empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0", "first 1", "first 2", "added 2", "added 3"}));
}

TEST(MainQueue, TasksFromOtherThreadsRunInOrderOnDrain) {
    sp::MainQueue q;
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) q.post([&seen, i] { seen.push_back(i); });
    });
    // After the join the worker no longer posts, so the order and the count of 100 are settled
    // before the drain.
    t.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(q.drain(), 100);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(MainQueue, TaskPostedWhileDrainingWaitsForNextDrain) {
    sp::MainQueue q;
    int ran = 0;
    q.post([&] { ++ran; q.post([&] { ++ran; }); });
    // The inner task is not run by the drain that posted it, so a task that keeps posting itself
    // cannot hold one drain forever.
    EXPECT_EQ(q.drain(), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(q.drain(), 1);
    EXPECT_EQ(ran, 2);
}

TEST(Random, SameSeedSameSequenceAndRangeBounds) {
    sp::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int v = a.range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        ++counts[v - 1];
    }
    // 3000 draws over three values give about 1000 each, so 800 leaves wide room. The fixed seed
    // makes the counts the same on every run.
    for (int n : counts) EXPECT_GT(n, 800);
}
