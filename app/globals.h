// The game's shared state for one run of the process: plain globals with the names every screen uses.
//
//   Which_Level = 3;                         // the card the level map shows
//   if (isMusicOn) ...;                      // mirror of the stored "isMusicOn"
//   isShareRunning = true;                   // a screenshot share is under way
//   sp_app::resetSharedGlobals();            // tests: back to the values of a fresh process
//
// Only the settings store survives a restart; these start from their initial values every run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

extern int Which_Level;
extern bool isMusicOn;
extern bool isSoundOn;
extern sp::Size screenSize;
extern sp::Size CurscreenSize;
extern bool isReviewRunning;
extern bool isShareRunning;
extern int firstTimeAvalableNoOfChanceToViewVideo;
extern int firstTimeAvalableNoOfChanceToViewVideoForSpin;
extern bool isSpinEnable;
extern int AD_SHOW_COUNTER;
extern std::vector<std::string> bannerAdSequence;
extern std::vector<std::string> intertialAdSequence;
extern std::vector<std::string> rewardAdSequence;

// Makeup choices, one item number per category.
extern int Eyeball_count, eyebrow_Count, Eyeshdow_count, Eyeshdow_Candy_count, EyeLash_Count;
extern int Lip_Count, Lip_Fruit_Count, Lip_Candy_Count, Blush_count;
// Dress-up choices.
extern int Dressup_Count, Hair_Count, Neckless_Count, Earring_Count, Shose_Count, Bag_Count;

constexpr int kOutfitLayerCount = 40;
extern bool selectedOutfit[kOutfitLayerCount];

namespace sp_app {

constexpr int kLevelCount = 5;
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;

// Puts every global back to its initial value (a new GameApp in the same process, as tests make).
void resetSharedGlobals();

}  // namespace sp_app
