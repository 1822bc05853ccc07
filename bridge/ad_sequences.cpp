// Loading and seeding the ad network lists and the interstitial interval.
#include "bridge/ad_sequences.h"

#include <vector>

#include "app/globals.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace sp_bridge {
namespace {

struct SequenceRow {
    const char* name;
    std::vector<std::string>* list;
    std::vector<std::string> defaults;
};

void loadOne(sp::SettingsStore& store, const SequenceRow& row) {
    const std::string counterKey = adSequenceCounterKey(row.name);
    if (store.getInt(counterKey) >= 1) {
        // The counter is read again before each entry, as the store may be changed under us; but a
        // counter near 2^31 would have the start-up append empty names for ever.
        for (int i = 1; i <= store.getInt(counterKey); ++i) {
            if (i > kMaxAdSequenceLength) {
                sp::log("Ad sequences: \"%s\" holds %d; reading its first %d entries", counterKey.c_str(),
                        store.getInt(counterKey), kMaxAdSequenceLength);
                break;
            }
            row.list->push_back(store.getString(adSequenceEntryKey(row.name, i)));
        }
        return;
    }
    row.list->insert(row.list->end(), row.defaults.begin(), row.defaults.end());
    // One commit: a kill must not leave a counter that names entries never written.
    store.together([&] {
        store.setInt(counterKey, static_cast<int>(row.defaults.size()));
        for (size_t i = 0; i < row.defaults.size(); ++i)
            store.setString(adSequenceEntryKey(row.name, static_cast<int>(i) + 1), row.defaults[i]);
        return true;
    });
}

}  // namespace

std::string adSequenceCounterKey(const std::string& list) { return list + "_counter"; }

std::string adSequenceEntryKey(const std::string& list, int position) {
    return list + "_" + std::to_string(position);
}

void loadAdSequences(sp::SettingsStore& store) {
    const int stored = store.getInt(kAdShowCounterKey);
    if (stored >= 1) {
        AD_SHOW_COUNTER = stored;
    } else {
        AD_SHOW_COUNTER = kDefaultAdShowCounterSeconds;
        store.setInt(kAdShowCounterKey, kDefaultAdShowCounterSeconds);
    }
    const SequenceRow rows[] = {
        {kBannerSequenceName, &bannerAdSequence, {kAppLovin, kAdMob}},
        {kInterstitialSequenceName, &intertialAdSequence, {kUnityAds, kAppLovin, kAdMob}},
        {kRewardSequenceName, &rewardAdSequence, {kUnityAds, kAppLovin, kAdMob}},
    };
    for (const SequenceRow& row : rows) loadOne(store, row);
}

}  // namespace sp_bridge
