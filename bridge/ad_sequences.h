// The ad networks' order per ad kind and the minimum seconds between interstitials, kept in the
// settings store and seeded with the built-in defaults when the store does not hold them yet.
//
//   sp_bridge::loadAdSequences(store);     // once per process, when the ad layer starts
//   bannerAdSequence;                      // {"APPLOVIN", "ADMOB"} on a fresh install
//   AD_SHOW_COUNTER;                       // 35 unless the store says otherwise
//   store.getString(sp_bridge::adSequenceEntryKey("bannerAdSequence", 2));   // "ADMOB"
//
// A change written into the store takes effect at the next start of the app.
#pragma once

#include <string>

namespace sp {
class SettingsStore;
}

namespace sp_bridge {

constexpr char kAdMob[] = "ADMOB";
constexpr char kAppLovin[] = "APPLOVIN";
constexpr char kUnityAds[] = "UNITY";
constexpr char kStartApp[] = "STARTAPP";

constexpr char kAdShowCounterKey[] = "AD_SHOW_COUNTER";
constexpr int kDefaultAdShowCounterSeconds = 35;
constexpr char kBannerSequenceName[] = "bannerAdSequence";
constexpr char kInterstitialSequenceName[] = "intertialAdSequence";
constexpr char kRewardSequenceName[] = "rewardAdSequence";
// Entries read from one stored list at most: the lists name four networks, and a trial of each
// more than a few times over is no waterfall but a damaged counter.
constexpr int kMaxAdSequenceLength = 16;

// "<list>_counter" and "<list>_<position>" (positions from 1).
std::string adSequenceCounterKey(const std::string& list);
std::string adSequenceEntryKey(const std::string& list, int position);

// Fills AD_SHOW_COUNTER and appends to bannerAdSequence, intertialAdSequence and rewardAdSequence.
void loadAdSequences(sp::SettingsStore& store);

}  // namespace sp_bridge
