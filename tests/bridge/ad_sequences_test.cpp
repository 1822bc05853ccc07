// Loading and seeding the ad network lists and the interstitial interval.
#include "bridge/ad_sequences.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/globals.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace {

using List = std::vector<std::string>;

// Checks how the ad lists and the interval travel between the settings store and the globals the
// ad layer reads. A test fills an in-memory store, calls loadAdSequences and compares both sides,
// since defaults have to reach the store while stored lists must not be rewritten. The globals are
// shared by the tests, so the constructor resets them, and tests that load several times reset
// them again before each load.
struct AdSequencesTest : ::testing::Test {
    sp::VirtualClock clock;
    sp::SettingsStore store{sp::SettingsStore::kInMemory, clock};
    AdSequencesTest() { sp_app::resetSharedGlobals(); }
};

TEST_F(AdSequencesTest, AnEmptyStoreGetsTheDefaultsInMemoryAndStored) {
    // The reset value differs from the default that loading sets, so the 35 below proves that
    // loadAdSequences wrote it.
    EXPECT_EQ(AD_SHOW_COUNTER, 25) << "before the ad layer starts";
    sp_bridge::loadAdSequences(store);
    EXPECT_EQ(AD_SHOW_COUNTER, 35);
    EXPECT_EQ(bannerAdSequence, (List{"APPLOVIN", "ADMOB"}));
    EXPECT_EQ(intertialAdSequence, (List{"UNITY", "APPLOVIN", "ADMOB"}));
    EXPECT_EQ(rewardAdSequence, (List{"UNITY", "APPLOVIN", "ADMOB"}));
    // Defaults are written back, so the next start finds them as stored values.
    EXPECT_EQ(store.getInt("AD_SHOW_COUNTER"), 35);
    EXPECT_EQ(store.getInt("bannerAdSequence_counter"), 2);
    EXPECT_EQ(store.getInt("intertialAdSequence_counter"), 3);
    EXPECT_EQ(store.getInt("rewardAdSequence_counter"), 3);
    EXPECT_EQ(store.getString("bannerAdSequence_1"), "APPLOVIN");
    EXPECT_EQ(store.getString("bannerAdSequence_2"), "ADMOB");
    EXPECT_EQ(store.getString("intertialAdSequence_1"), "UNITY");
    EXPECT_EQ(store.getString("rewardAdSequence_3"), "ADMOB");
    EXPECT_EQ(store.typeOf("bannerAdSequence_3"), std::nullopt) << "no entry beyond the counter";
}

TEST_F(AdSequencesTest, StoredListsAreUsedAsTheyStand) {
    store.setInt("bannerAdSequence_counter", 1);
    store.setString("bannerAdSequence_1", "ADMOB");
    store.setInt("intertialAdSequence_counter", 3);
    store.setString("intertialAdSequence_1", "STARTAPP");
    // The counter, not the entries found, decides the length: 3 gives three slots, and the gap
    // keeps its place instead of moving ADMOB up.
    store.setString("intertialAdSequence_3", "ADMOB");  // the second is missing
    store.setInt("rewardAdSequence_counter", 2);
    store.setString("rewardAdSequence_1", "FACEBOOK");
    store.setString("rewardAdSequence_2", "UNITY");
    store.setInt("AD_SHOW_COUNTER", 12);
    sp_bridge::loadAdSequences(store);
    EXPECT_EQ(AD_SHOW_COUNTER, 12);
    EXPECT_EQ(bannerAdSequence, (List{"ADMOB"})) << "no default added to a list of one";
    EXPECT_EQ(intertialAdSequence, (List{"STARTAPP", "", "ADMOB"}));
    EXPECT_EQ(rewardAdSequence, (List{"FACEBOOK", "UNITY"})) << "unknown names are loaded like known ones";
    EXPECT_EQ(store.getInt("bannerAdSequence_counter"), 1);
    EXPECT_EQ(store.typeOf("intertialAdSequence_2"), std::nullopt) << "loading writes no entry";
}

TEST_F(AdSequencesTest, AnIntervalOrCounterBelowOneCountsAsAbsent) {
    struct Case {
        int storedInterval;
        int storedCounter;
        // Expected results: 35 and a banner list of two are the defaults; the last row shows that
        // 1 is the smallest value accepted for both.
        int interval;
        size_t bannerLength;
    } cases[] = {{0, 0, 35, 2}, {-5, -1, 35, 2}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedInterval);
        sp_app::resetSharedGlobals();
        // A store per row, because loading writes defaults that the next row would otherwise find.
        sp::SettingsStore fresh(sp::SettingsStore::kInMemory, clock);
        fresh.setInt("AD_SHOW_COUNTER", c.storedInterval);
        fresh.setInt("bannerAdSequence_counter", c.storedCounter);
        // Present in each row, even where the counter says there is no list. A counter of 0 or -1
        // makes the default list overwrite this entry with APPLOVIN; a counter of 1 keeps it.
        fresh.setString("bannerAdSequence_1", "STARTAPP");
        sp_bridge::loadAdSequences(fresh);
        EXPECT_EQ(AD_SHOW_COUNTER, c.interval);
        EXPECT_EQ(fresh.getInt("AD_SHOW_COUNTER"), c.interval) << "replaced in the store too";
        EXPECT_EQ(bannerAdSequence.size(), c.bannerLength);
        EXPECT_EQ(fresh.getString("bannerAdSequence_1"), c.bannerLength == 1 ? "STARTAPP" : "APPLOVIN");
    }
}

TEST_F(AdSequencesTest, AHugeStoredCounterReadsABoundedListWithALogLine) {
    // The largest int, one above the limit and the limit itself: 17 is cut to 16 and logged, 16 is
    // read in full without a log line.
    struct Case {
        int32_t counter;
        size_t length;
    } cases[] = {{std::numeric_limits<int32_t>::max(), sp_bridge::kMaxAdSequenceLength},
                 {sp_bridge::kMaxAdSequenceLength + 1, sp_bridge::kMaxAdSequenceLength},
                 {sp_bridge::kMaxAdSequenceLength, sp_bridge::kMaxAdSequenceLength}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        sp_app::resetSharedGlobals();
        sp::SettingsStore fresh(sp::SettingsStore::kInMemory, clock);
        fresh.setInt("bannerAdSequence_counter", c.counter);
        // The sole entry stored. The list still gets as many slots as the bounded counter says, so
        // its length depends on the counter and the limit.
        fresh.setString("bannerAdSequence_1", "ADMOB");
        sp::LogCapture capture;
        sp_bridge::loadAdSequences(fresh);
        EXPECT_EQ(bannerAdSequence.size(), c.length);
        EXPECT_EQ(bannerAdSequence.front(), "ADMOB");
        EXPECT_EQ(capture.count("reading its first 16 entries"), c.counter > sp_bridge::kMaxAdSequenceLength ? 1 : 0);
        // The limit applies to the list in memory and is not written back, so the same log line
        // would come at the next load.
        EXPECT_EQ(fresh.getInt("bannerAdSequence_counter"), c.counter) << "the store is left as it is";
    }
}

}  // namespace
