// Loading and seeding the ad network lists and the interstitial interval.
#include "bridge/ad_sequences.h"

#include <vector>

#include "app/globals.h"
#include "engine/storage/settings_store.h"

namespace sp_bridge {
namespace {

struct SequenceSpec {
    const char* name;
    std::vector<std::string>* list;
    std::vector<std::string> defaults;
};

void loadOne(sp::SettingsStore& store, const SequenceSpec& spec) {
    const std::string counterKey = adSequenceCounterKey(spec.name);
    if (store.getInt(counterKey) >= 1) {
        // The counter is read again before each entry, as the store may be changed under us.
        for (int i = 1; i <= store.getInt(counterKey); ++i)
            spec.list->push_back(store.getString(adSequenceEntryKey(spec.name, i)));
        return;
    }
    spec.list->insert(spec.list->end(), spec.defaults.begin(), spec.defaults.end());
    store.setInt(counterKey, static_cast<int>(spec.defaults.size()));
    for (size_t i = 0; i < spec.defaults.size(); ++i)
        store.setString(adSequenceEntryKey(spec.name, static_cast<int>(i) + 1), spec.defaults[i]);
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
    const SequenceSpec specs[] = {
        {kBannerSequenceName, &bannerAdSequence, {kAppLovin, kAdMob}},
        {kInterstitialSequenceName, &intertialAdSequence, {kUnityAds, kAppLovin, kAdMob}},
        {kRewardSequenceName, &rewardAdSequence, {kUnityAds, kAppLovin, kAdMob}},
    };
    for (const SequenceSpec& spec : specs) loadOne(store, spec);
}

}  // namespace sp_bridge
