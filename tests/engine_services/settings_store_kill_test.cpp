// A child process writes settings in a loop and is killed with SIGKILL at random moments: every write
// that returned before the kill must be in the store, and the store must open cleanly each time.
// Batches are killed the same way and must be found whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "temp_dir.h"

namespace sp {
namespace {

constexpr int kKills = 250;
constexpr int kMaxAcksBeforeKill = 8;
constexpr int kMaxSpinBeforeKill = 200000;  // busy-loop turns, to land the kill anywhere inside a write

std::string keyOf(int round, int32_t i) { return "r" + std::to_string(round) + "_" + std::to_string(i); }

// The n-th write of a round rotates through the four types so each kind of commit gets killed.
bool writeNth(SettingsStore& store, const std::string& key, int32_t i) {
    switch (i % 4) {
        case 0: return store.setBool(key, true);
        case 1: return store.setInt(key, i);
        case 2: return store.setFloat(key, static_cast<float>(i) + 0.5f);
        default: return store.setString(key, "value " + std::to_string(i));
    }
}

bool holdsNth(const SettingsStore& store, const std::string& key, int32_t i) {
    switch (i % 4) {
        case 0: return store.getBool(key);
        case 1: return store.getInt(key) == i;
        case 2: return store.getFloat(key) == static_cast<float>(i) + 0.5f;
        default: return store.getString(key) == "value " + std::to_string(i);
    }
}

[[noreturn]] void writeUntilKilled(const std::string& path, int round, int ackFd) {
    VirtualClock clock;
    SettingsStore store(path, clock);
    for (int32_t i = 0;; ++i) {
        if (!writeNth(store, keyOf(round, i), i)) _exit(2);
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(3);
    }
}

// Reads whole acks until the pipe closes or `limit` have arrived.
void readAcks(int fd, std::vector<int32_t>* acks, size_t limit) {
    int32_t i = 0;
    while (acks->size() < limit) {
        const ssize_t n = read(fd, &i, sizeof i);
        if (n < 0 && errno == EINTR) continue;
        if (n != static_cast<ssize_t>(sizeof i)) return;
        acks->push_back(i);
    }
}

// Runs `writer` in a child that acks each finished write on the descriptor it is given; after `acksFirst`
// acks and a random spin, kills it with SIGKILL. Returns every ack it wrote, those that came before
// the kill landed included.
std::vector<int32_t> killWhileWriting(Random& random, int acksFirst, const std::function<void(int ackFd)>& writer,
                                      int* status) {
    std::vector<int32_t> acks;
    int fds[2];
    if (pipe(fds) != 0) return acks;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        writer(fds[1]);
        _exit(4);
    }
    close(fds[1]);
    readAcks(fds[0], &acks, static_cast<size_t>(acksFirst));
    for (volatile int spin = random.range(0, kMaxSpinBeforeKill); spin > 0; --spin) {
    }
    kill(child, SIGKILL);
    readAcks(fds[0], &acks, SIZE_MAX);
    close(fds[0]);
    waitpid(child, status, 0);
    return acks;
}

TEST(SettingsStoreKill, EveryReturnedWriteSurvivesSigkill) {
    test::TempDir dir;
    const std::string path = dir.file(SettingsStore::kFileName);
    VirtualClock clock;
    Random random(20251223);
    LogCapture capture;
    std::vector<std::vector<int32_t>> acked(kKills);

    for (int round = 0; round < kKills; ++round) {
        int status = 0;
        acked[round] = killWhileWriting(random, random.range(1, kMaxAcksBeforeKill),
                                        [&](int ackFd) { writeUntilKilled(path, round, ackFd); }, &status);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        SettingsStore store(path, clock);
        ASSERT_EQ(store.path(), path) << "round " << round;
        for (int32_t i : acked[round])
            ASSERT_TRUE(holdsNth(store, keyOf(round, i), i)) << keyOf(round, i);
    }

    // Nothing acknowledged in an early round was lost by a later crash either.
    SettingsStore store(path, clock);
    for (int round = 0; round < kKills; ++round)
        for (int32_t i : acked[round]) EXPECT_TRUE(holdsNth(store, keyOf(round, i), i)) << keyOf(round, i);
    EXPECT_EQ(capture.count("is not a usable database"), 0);
    EXPECT_EQ(capture.count("Settings store"), 0);
}

// Batches of several keys are killed the same way: each one is in the store entirely or not at all.
constexpr int kBatchKills = 60;
constexpr int kKeysPerBatch = 16;  // as many as the first launch's seeding writes

std::string batchKey(int round, int32_t batch, int k) {
    return "b" + std::to_string(round) + "_" + std::to_string(batch) + "_" + std::to_string(k);
}

[[noreturn]] void batchUntilKilled(const std::string& path, int round, int ackFd) {
    VirtualClock clock;
    SettingsStore store(path, clock);
    for (int32_t b = 0;; ++b) {
        const bool ok = store.together([&] {
            bool wrote = true;
            for (int k = 0; k < kKeysPerBatch; ++k) wrote = store.setInt(batchKey(round, b, k), b) && wrote;
            return wrote;
        });
        if (!ok) _exit(2);
        if (write(ackFd, &b, sizeof b) != sizeof b) _exit(3);
    }
}

TEST(SettingsStoreKill, AKilledBatchLeavesAllOfItsKeysOrNone) {
    test::TempDir dir;
    const std::string path = dir.file(SettingsStore::kFileName);
    VirtualClock clock;
    Random random(20251224);
    for (int round = 0; round < kBatchKills; ++round) {
        int status = 0;
        const std::vector<int32_t> acks = killWhileWriting(
            random, random.range(0, 3), [&](int ackFd) { batchUntilKilled(path, round, ackFd); }, &status);

        SettingsStore store(path, clock);
        const int32_t unacked = acks.empty() ? 0 : acks.back() + 1;
        for (int32_t b = 0; b <= unacked; ++b) {
            int present = 0;
            for (int k = 0; k < kKeysPerBatch; ++k) present += store.getInt(batchKey(round, b, k)) == b ? 1 : 0;
            if (b < unacked) EXPECT_EQ(present, kKeysPerBatch) << "round " << round << " batch " << b;
            else EXPECT_TRUE(present == 0 || present == kKeysPerBatch) << "round " << round << ": " << present;
        }
    }
}

}  // namespace
}  // namespace sp
