// Definitions and initial values of the shared globals.
#include "app/globals.h"

#include <algorithm>

// Holds the state that all screens share for one run and the function that restores its initial
// values. Start-up overwrites part of it: both sizes come from the director and the design
// constants, and the audio flags from the settings store. The initial values stand both here and
// in resetSharedGlobals(), so the two places must change together.
int Which_Level = 1;
bool isMusicOn = true;
bool isSoundOn = true;
// Zero until start-up sets it; factorX() and factorY() take a zero side as factor 1.
sp::Size screenSize;
sp::Size CurscreenSize;
bool isReviewRunning = false;
bool isShareRunning = false;
// First-launch seeding copies this and the spin count into the store, so a new value here does not
// reach a store already seeded.
int firstTimeAvalableNoOfChanceToViewVideo = 7;
int firstTimeAvalableNoOfChanceToViewVideoForSpin = 7;
bool isSpinEnable = false;
int AD_SHOW_COUNTER = 25;
std::vector<std::string> bannerAdSequence;
std::vector<std::string> intertialAdSequence;
std::vector<std::string> rewardAdSequence;

int Eyeball_count = 0, eyebrow_Count = 0, Eyeshdow_count = 0, Eyeshdow_Candy_count = 0, EyeLash_Count = 0;
int Lip_Count = 0, Lip_Fruit_Count = 0, Lip_Candy_Count = 0, Blush_count = 0;
int Dressup_Count = 0, Hair_Count = 0, Neckless_Count = 0, Earring_Count = 0, Shose_Count = 0, Bag_Count = 0;

bool selectedOutfit[kOutfitLayerCount] = {};

namespace sp_app {

void resetSharedGlobals() {
    Which_Level = 1;
    isMusicOn = true;
    isSoundOn = true;
    screenSize = {};
    CurscreenSize = {};
    isReviewRunning = false;
    isShareRunning = false;
    firstTimeAvalableNoOfChanceToViewVideo = 7;
    firstTimeAvalableNoOfChanceToViewVideoForSpin = 7;
    isSpinEnable = false;
    AD_SHOW_COUNTER = 25;
    bannerAdSequence.clear();
    intertialAdSequence.clear();
    rewardAdSequence.clear();
    // The counters are separate ints, so a new one must be added to this list by hand.
    for (int* n : {&Eyeball_count, &eyebrow_Count, &Eyeshdow_count, &Eyeshdow_Candy_count, &EyeLash_Count,
                   &Lip_Count, &Lip_Fruit_Count, &Lip_Candy_Count, &Blush_count, &Dressup_Count, &Hair_Count,
                   &Neckless_Count, &Earring_Count, &Shose_Count, &Bag_Count})
        *n = 0;
    std::fill(std::begin(selectedOutfit), std::end(selectedOutfit), false);
}

}  // namespace sp_app
