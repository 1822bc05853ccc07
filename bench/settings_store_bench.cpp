// Settings store speed: 1,000 writes, each committed to disk on its own, 10,000 reads, and how long
// the main thread waits on a write while another process holds the file's lock (kept, not waited for).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"
#include "tests/engine_services/store_probe.h"
#include "tests/engine_services/temp_dir.h"  // the store lives in a fresh directory under $TMPDIR

namespace {

constexpr int kWrites = 1000;
constexpr int kReads = 10000;
constexpr int kKeys = 64;  // about as many keys as the game keeps

std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (int i = 0; i < kKeys; ++i) out.push_back("Level_info_" + std::to_string(i));
    return out;
}

void BM_SettingsWriteCommitted(benchmark::State& state) {
    // Everything up to the loop is set up outside the timing: a new directory, a store on its own
    // virtual clock and the key names, so that the loop measures setInt and the small cost of
    // picking a key.
    sp::test::TempDir dir;
    sp::VirtualClock clock;
    sp::SettingsStore store(dir.file(sp::SettingsStore::kFileName), clock);
    const std::vector<std::string> names = keys();
    int32_t i = 0;
    for (auto _ : state) {
        // The counter picks the key and is also the value. Write 64 returns to names[0] with 64,
        // where write 0 had put 0, so no write repeats the value its key already holds.
        if (!store.setInt(names[static_cast<size_t>(i) % names.size()], i)) state.SkipWithError("write failed");
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsWriteCommitted)->Iterations(kWrites)->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state) {
    sp::test::TempDir dir;
    sp::VirtualClock clock;
    sp::SettingsStore store(dir.file(sp::SettingsStore::kFileName), clock);
    const std::vector<std::string> names = keys();
    // Filled before timing starts, so each timed read finds a stored key.
    for (size_t k = 0; k < names.size(); ++k) store.setInt(names[k], static_cast<int32_t>(k));
    size_t i = 0;
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt(names[i++ % names.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsRead)->Iterations(kReads)->Unit(benchmark::kMicrosecond);

void BM_SettingsWriteWhileLocked(benchmark::State& state) {
    sp::test::TempDir dir;
    sp::VirtualClock clock;
    const std::string path = dir.file(sp::SettingsStore::kFileName);
    sp::SettingsStore store(path, clock);
    store.setBool("Level_info_1", true);
    sp::test::HeldLock lock(path);
    if (!lock.held()) state.SkipWithError("no lock");
    int32_t i = 0;
    for (auto _ : state)
        if (store.setInt("Level_1_open", i++)) state.SkipWithError("a write landed under the lock");
    state.counters["kept"] = static_cast<double>(store.keptWrites());
}
BENCHMARK(BM_SettingsWriteWhileLocked)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
