// Log capture, the main-thread queue and the seeded random source.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"

// Exercises three utilities on their own, with no engine behind them. The log test nests two
// captures to show that they form a chain and unwind with scope. The queue tests post closures and
// count what each drain runs, since nothing posted runs before a drain. The random test compares
// generators draw by draw, then checks the limits and spread of a range.
TEST(Log, CaptureSeesLinesAndRestoresPreviousSink) {
    sp::LogCapture outer;
    {
        sp::LogCapture inner;
        sp::log("hello %d", 7);
        EXPECT_TRUE(inner.contains("hello 7"));
    }
    sp::log("after");
    EXPECT_EQ(outer.count("hello 7"), 1);  // inner forwards to the sink it replaced
    EXPECT_TRUE(outer.contains("after"));
}

TEST(MainQueue, TasksFromOtherThreadsRunInOrderOnDrain) {
    sp::MainQueue q;
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) q.post([&seen, i] { seen.push_back(i); });
    });
    t.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(q.drain(), 100);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(MainQueue, TaskPostedWhileDrainingWaitsForNextDrain) {
    sp::MainQueue q;
    int ran = 0;
    // The inner task is posted from inside a running drain, so a drain that looped until the queue
    // was empty would return 2 here.
    q.post([&] { ++ran; q.post([&] { ++ran; }); });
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
    // An even spread gives about 1000 per value; 800 leaves room for chance, and the fixed seed
    // makes the counts repeat.
    for (int n : counts) EXPECT_GT(n, 800);
}
