// The spa's fixed layout and timings: tool table, face sample points, image names, node positions.
//
//   const SpaTool& shower = sp_spa::kTools[2];       // page 0, icon at (444, 150), home offscreen
//   for (sp::Vec2 c : sp_spa::kCoveragePoints) ...    // the 25 points a mask brush must reach
//   std::string icon = sp_spa::toolIconImage(5);     // "Spa_penal_tool_1_5.png"
//   sp::Vec2 away = sp_spa::offscreenPoint();         // 9000 + 0..999 on each axis, drawn afresh
//
// Positions are design units of the 640 x 1136 canvas; every number here is the scene's, the
// image sizes that decide reach are the art's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace sp_spa {

constexpr int kToolCount = 9;
constexpr int kPageCount = 5;        // pages holding tools
constexpr int kPageLayerCount = 8;   // page layers made (5 to 7 stay empty)
constexpr float kPageWidth = 768;
constexpr float kPageY = 1;
constexpr int kCoverageCount = 25;
constexpr int kCoverageToFinish = 21;
constexpr int kPimpleCount = 7;

// selectedTool values beyond the tool numbers.
constexpr int kNoTool = 0;
constexpr int kSliceOne = 100;
constexpr int kSliceTwo = 201;
constexpr int kSlicesTool = 8;

struct SpaTool {
    int page;
    sp::Vec2 icon;
    bool homeOffscreen;
    sp::Vec2 home;  // when not offscreen
};
// Index 0 unused.
extern const SpaTool kTools[kToolCount + 1];

extern const sp::Vec2 kCoveragePoints[kCoverageCount];
extern const sp::Vec2 kPimples[kPimpleCount];

constexpr sp::Vec2 kLeftEyeTarget{217, 740};
constexpr sp::Vec2 kRightEyeTarget{414, 735};
constexpr float kEyeTargetSide = 10;  // a slice snaps when the probe touches this square
constexpr sp::Vec2 kSliceReturn{465, 188};

// --- opacity and tag marks ---
constexpr uint8_t kCurrent = 255;    // icon or tool of the page shown
constexpr uint8_t kOtherPage = 254;  // looks the same, cannot be picked
constexpr uint8_t kDimmed = 150;
constexpr int kTagNone = 0;         // the drops before a drier has dried them
constexpr int kTagFresh = 1;
constexpr int kTagDone = 10;
constexpr int kTagReset = 100;
constexpr int kTagClockHidden = 0;
constexpr int kTagClockShown = 1;

// --- images, effects, sounds ---
constexpr char kBackgroundImage[] = "spa_bg.png";
constexpr char kDotImage[] = "DOT.png";
constexpr char kPanelBoardImage[] = "Spa_Panel.png";
constexpr char kCharacterImage[] = "Spa_character.png";
constexpr char kBrowLeftImage[] = "brow_left.png";
constexpr char kBrowRightImage[] = "brow_right.png";
constexpr char kHairImage[] = "spa_hair_1.png";
constexpr char kArrowImage[] = "Level_new_Next.png";
constexpr char kCoverageImage[] = "use_tool_8.png";
constexpr char kPimpleImage[] = "spa_pimple.png";
constexpr char kMask1Image[] = "mask_1.png";
constexpr char kMask2Image[] = "mask_2.png";
constexpr char kDirtImageFormat[] = "Dirt_%d.png";
constexpr char kFallingHairImage[] = "right_hair_1.png";
constexpr char kWaterDropsImage[] = "Water_Drops.png";
constexpr char kSliceOneImage[] = "use_tool_8_1.png";
constexpr char kSlicePanelImage[] = "Spa_cucumber_panel.png";
constexpr char kPluckerClosedImage[] = "use_tool_7_1.png";
constexpr char kPluckerOpenImage[] = "use_tool_7.png";
constexpr char kClockImage[] = "Clock.png";
constexpr char kClockSmallImage[] = "Clock_Small.png";
constexpr char kClockBigImage[] = "Clock_Big.png";
constexpr char kClockSecondImage[] = "Clock_Second.png";
constexpr char kClockRoundImage[] = "Clock_Round.png";

constexpr char kSparkleEffect[] = "sparkel1.plist";
constexpr char kShowerEffect[] = "shower.plist";
constexpr char kSteamEffect[] = "steamWave.plist";
constexpr char kPimpleEffect[] = "pimple.plist";
constexpr char kFullCleanEffect[] = "full_clean.plist";

constexpr char kSelectSound[] = "select.mp3";
constexpr char kColorTapSound[] = "color tap.mp3";
constexpr char kShowerSound[] = "Shower.mp3";
constexpr char kDryerSound[] = "HAIR DRYER.mp3";
constexpr char kRubSound[] = "soap rub.mp3";
constexpr char kFullSound[] = "Full_Parical.mp3";
constexpr char kPraiseFormat[] = "appritation_%d.mp3";
constexpr int kPraiseCount = 7;
constexpr uint32_t kPraiseChoices = 8;  // the eighth choice plays no praise

// --- node positions ---
constexpr sp::Vec2 kCentre{320, 568};
constexpr sp::Vec2 kDotTemplateAt{100, 100000};
constexpr float kDotScale = 0.85f;
constexpr sp::Vec2 kPanelAt{-320, 570};
constexpr sp::Vec2 kPanelBoardAt{320, 0};
constexpr sp::Vec2 kCharacterAt{320, 613};
constexpr sp::Vec2 kBrowLeftAt{200, 797};
constexpr sp::Vec2 kBrowRightAt{430, 800};
constexpr sp::Vec2 kHairAt{315, 620};
constexpr sp::Vec2 kNextArrowAt{597, 240};
constexpr sp::Vec2 kPrevArrowAt{45, 240};
constexpr float kArrowStartScale = 0.7f;
constexpr float kArrowPressScale = 0.5f;
constexpr float kArrowRestScale = 0.6f;
constexpr float kCoverageScale = 0.4f;
constexpr sp::Vec2 kMaskAt{309, 694};
constexpr sp::Vec2 kDirt1At{317, 713};
constexpr sp::Vec2 kDirt2At{310, 644};
constexpr sp::Vec2 kPimpleBurstAt{365, 555};
constexpr float kProbeStartScale = 0.8f;
constexpr float kFallingHairScale = 0.8f;
constexpr sp::Vec2 kWaterDropsAt{310, 694};
constexpr sp::Vec2 kSlicePanel1At{414, 151};
constexpr sp::Vec2 kSlicePanel2At{465, 151};
constexpr sp::Vec2 kDoneAt{590, 1085};
constexpr sp::Vec2 kHidden{10000, 10000};  // the clock layer while hidden
constexpr sp::Vec2 kClockPivot{112, 117};
constexpr uint8_t kClockDim = 150;

// --- local z and draw order ---
constexpr int kDotZ = -500;
constexpr int kPanelZ = 100;
constexpr int kBrowZ = 2;
constexpr int kHairZ = 40;
constexpr int kMaskZ = 30;
constexpr int kFaceTextureZ = 35;
constexpr int kDropsShownZ = 36;  // over the snapshot, under the hair, while a drier is held
constexpr int kEffectZ = 100;
constexpr int kFullCleanZ = 500;
constexpr int kClockZ = 500;
constexpr float kBoardOrder = 20;
constexpr float kPageOrder = 30;
constexpr float kSprayOrder = 49;
constexpr float kIconOrder = 250;
constexpr float kToolOrder = 275;
constexpr float kHeldOrder = 300;
constexpr float kBrushHeldOrder = 400;
constexpr float kArrowOrder = 300;
constexpr float kCoverageOrder = 500;
constexpr float kDropsOrder = -30;

// --- tool work points relative to the finger, and probe scales ---
constexpr float kBrushProbeScale = 0.2f;
constexpr float kShowerProbeScale = 0.5f;
constexpr float kFineProbeScale = 0.1f;  // pimple remover and plucker
constexpr float kSliceProbeScale = 0.5f;
constexpr sp::Vec2 kBrush1Dot{0, 15};
constexpr sp::Vec2 kBrush5Sprite{-20, 50};
constexpr sp::Vec2 kBrush5Dot{-50, 110};
constexpr float kMinStroke = 2;  // design units between move events below which nothing is drawn
constexpr sp::Vec2 kShowerSprite{-50, 100};
constexpr sp::Vec2 kShowerSpray{-80, 130};
constexpr sp::Vec2 kShowerProbe{-180, -30};
constexpr uint8_t kWashedOpacity = 25;
constexpr sp::Vec2 kPimpleProbe{-105, 20};
constexpr float kPimpleReach = 12;
constexpr sp::Vec2 kDryerSprite{-20, 30};
constexpr sp::Vec2 kDryerSteam{-20, 175};
constexpr sp::Vec2 kDryerProbe{-1, 150};
constexpr uint8_t kDryOpacity = 25;
constexpr sp::Vec2 kPluckerSprite{-50, 10};
constexpr sp::Vec2 kPluckerProbe{-140, 30};
constexpr uint8_t kPluckStep = 10;
constexpr uint8_t kPluckedOpacity = 5;
constexpr int kBrowFinished = 5;   // added to browCount per finished eyebrow
constexpr float kHairFall = 100;

// --- timings (seconds) ---
constexpr float kPageSlideSeconds = 0.5f;
constexpr float kArrowPressSeconds = 0.2f;
constexpr float kRubSoundGap = 0.5f;
constexpr float kPluckGap = 0.4f;
constexpr float kPluckReopenDelay = 0.2f;
constexpr float kPluckFrameSeconds = 0.1f;
constexpr float kHairFallSeconds = 0.5f;
constexpr float kEyeBlinkAfter = 0.5f;
constexpr float kSliceFlySeconds = 0.5f;
constexpr float kSlicePanelBack = 0.5f;
constexpr float kSliceDropLock = 0.5f;
constexpr float kClockLock = 7.5f;
constexpr float kClockGrowSeconds = 0.2f;
constexpr float kClockStartDelay = 0.5f;
constexpr float kClockRunSeconds = 4.0f;
constexpr float kClockHoldSeconds = 1.0f;
constexpr float kSmallHandDegrees = 30;
constexpr int kBigHandTurns = 2;
constexpr int kSecondHandTurns = 20;
constexpr float kClockEndLock = 0.5f;
constexpr float kSliceReturnDelay = 0.5f;
constexpr float kLeaveFadeSeconds = 0.5f;

std::string toolIconImage(int tool);
std::string toolSpriteImage(int tool);
std::string dirtImage(int patch);
// "appritation_1.mp3" to "appritation_7.mp3".
std::vector<std::string> praiseSounds();
// 9000 plus a uniform integer 0..999 on each axis, from the engine's random source.
sp::Vec2 offscreenPoint();

}  // namespace sp_spa
