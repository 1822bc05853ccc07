// The spa's fixed layout and timings: tool table, face sample points, image names, node positions.
//
//   const SpaTool& shower = sp_spa::kTools[2];       // page 0, icon at (444, 150), home offscreen
//   for (sp::Vec2 c : sp_spa::kCoveragePoints) ...    // the 25 points a mask brush must reach
//   std::string icon = sp_spa::toolIconImage(5);     // "Spa_penal_tool_1_5.png"
//   sp::Vec2 away = sp_spa::offscreenPoint();         // 9000 + 0..999 on each axis, drawn afresh
//
// Positions are design units of the 640 x 1136 canvas. Where the face's layers, the tools and the
// points on the face stand is the level's content table (content/spa_content.h), which the art
// generator draws from too; the images' names, the timings, opacities and draw order are the scene's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/content_vec.h"
#include "content/spa_content.h"
#include "engine/core/geometry.h"

namespace sp_spa {

namespace table = sp_content::spa;
using sp_content::vec;

constexpr int kToolCount = table::kToolCount;
constexpr int kPageCount = 5;        // pages holding tools
constexpr int kPageLayerCount = 8;   // page layers made (5 to 7 stay empty)
constexpr float kPageWidth = 768;
constexpr float kPageY = 1;
constexpr int kCoverageCount = table::kCoverageCount;
constexpr int kCoverageToFinish = 21;
constexpr int kPimpleCount = table::kPimpleCount;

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

template <int N>
constexpr std::array<sp::Vec2, N> vecs(const sp_content::Point (&points)[N]) {
    std::array<sp::Vec2, N> a{};
    for (int i = 0; i < N; ++i) a[static_cast<size_t>(i)] = vec(points[i]);
    return a;
}
inline constexpr std::array<sp::Vec2, kCoverageCount> kCoveragePoints = vecs(table::kCoveragePoints);
inline constexpr std::array<sp::Vec2, kPimpleCount> kPimples = vecs(table::kPimples);

constexpr sp::Vec2 kLeftEyeTarget = vec(table::kEyeTargetLeft);
constexpr sp::Vec2 kRightEyeTarget = vec(table::kEyeTargetRight);
constexpr float kEyeTargetSide = table::kEyeTargetSide;  // a slice snaps when the probe touches this square
constexpr sp::Vec2 kSliceReturn = vec(table::kSliceReturn);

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
constexpr const char* kBackgroundImage = table::kBackground.file;
constexpr char kDotImage[] = "DOT.png";
constexpr const char* kPanelBoardImage = table::kPanel.file;
constexpr const char* kCharacterImage = table::kCharacter.file;
constexpr const char* kBrowLeftImage = table::kBrowLeft.file;
constexpr const char* kBrowRightImage = table::kBrowRight.file;
constexpr const char* kHairImage = table::kHair.file;
constexpr char kArrowImage[] = "Level_new_Next.png";
constexpr char kCoverageImage[] = "use_tool_8.png";
constexpr char kPimpleImage[] = "spa_pimple.png";
constexpr const char* kMask1Image = table::kMask.file;
constexpr char kMask2Image[] = "mask_2.png";
constexpr char kDirtImageFormat[] = "Dirt_%d.png";
constexpr char kFallingHairImage[] = "right_hair_1.png";
constexpr const char* kWaterDropsImage = table::kWaterDrops.file;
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
constexpr sp::Vec2 kCentre = vec(table::kCentre);
constexpr sp::Vec2 kDotTemplateAt{100, 100000};
constexpr float kDotScale = table::kDotScale;
constexpr sp::Vec2 kPanelAt{-320, 570};
constexpr sp::Vec2 kPanelBoardAt = vec(table::kPanel.at);
constexpr sp::Vec2 kCharacterAt = vec(table::kCharacter.at);
constexpr sp::Vec2 kBrowLeftAt = vec(table::kBrowLeft.at);
constexpr sp::Vec2 kBrowRightAt = vec(table::kBrowRight.at);
constexpr sp::Vec2 kHairAt = vec(table::kHair.at);
constexpr sp::Vec2 kNextArrowAt = vec(table::kArrowNext);
constexpr sp::Vec2 kPrevArrowAt = vec(table::kArrowPrev);
constexpr float kArrowStartScale = table::kArrowScale;
constexpr float kArrowPressScale = 0.5f;
constexpr float kArrowRestScale = 0.6f;
constexpr float kCoverageScale = table::kCoverageScale;
constexpr sp::Vec2 kMaskAt = vec(table::kMask.at);
constexpr sp::Vec2 kDirt1At = vec(table::kDirt1.at);
constexpr sp::Vec2 kDirt2At = vec(table::kDirt2.at);
constexpr sp::Vec2 kPimpleBurstAt{365, 555};
constexpr float kProbeStartScale = 0.8f;
constexpr float kFallingHairScale = 0.8f;
constexpr sp::Vec2 kWaterDropsAt = vec(table::kWaterDrops.at);
constexpr sp::Vec2 kSlicePanel1At = vec(table::kSlicePanel1);
constexpr sp::Vec2 kSlicePanel2At = vec(table::kSlicePanel2);
constexpr sp::Vec2 kDoneAt = vec(table::kDone.at);
constexpr sp::Vec2 kHidden{10000, 10000};  // the clock layer while hidden
constexpr sp::Vec2 kClockPivot = vec(table::kClockPivot);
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
constexpr float kBrushProbeScale = table::kTools[1].probeScale;
constexpr float kShowerProbeScale = table::kTools[2].probeScale;
constexpr float kFineProbeScale = table::kTools[3].probeScale;  // pimple remover and plucker
// The scene moves both showers alike, and both brushes and the hair dryer share one probe scale.
static_assert(table::kTools[6].sprite.x == table::kTools[2].sprite.x && table::kTools[6].sprite.y == table::kTools[2].sprite.y &&
                  table::kTools[6].work.x == table::kTools[2].work.x && table::kTools[6].work.y == table::kTools[2].work.y,
              "the two showers work alike");
static_assert(table::kTools[4].probeScale == kBrushProbeScale && table::kTools[5].probeScale == kBrushProbeScale &&
                  table::kTools[7].probeScale == kFineProbeScale,
              "tools sharing a probe scale");
constexpr float kSliceProbeScale = table::kTools[8].probeScale;
constexpr sp::Vec2 kBrush1Dot = vec(table::kTools[1].work);
constexpr sp::Vec2 kBrush5Sprite = vec(table::kTools[5].sprite);
constexpr sp::Vec2 kBrush5Dot = vec(table::kTools[5].work);
constexpr float kMinStroke = 2;  // design units between move events below which nothing is drawn
constexpr sp::Vec2 kShowerSprite = vec(table::kTools[2].sprite);
constexpr sp::Vec2 kShowerSpray = vec(table::kShowerSpray);
constexpr sp::Vec2 kShowerProbe = vec(table::kTools[2].work);
constexpr uint8_t kWashedOpacity = 25;
constexpr sp::Vec2 kPimpleProbe = vec(table::kTools[3].work);
constexpr float kPimpleReach = table::kPimpleReach;
constexpr sp::Vec2 kDryerSprite = vec(table::kTools[4].sprite);
constexpr sp::Vec2 kDryerSteam = vec(table::kDryerSteam);
constexpr sp::Vec2 kDryerProbe = vec(table::kTools[4].work);
constexpr uint8_t kDryOpacity = 25;
constexpr sp::Vec2 kPluckerSprite = vec(table::kTools[7].sprite);
constexpr sp::Vec2 kPluckerProbe = vec(table::kTools[7].work);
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
