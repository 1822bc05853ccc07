// Level 1, the spa: where the girl's face layers stand, the nine tools of the tray (their icons,
// where they rest, where their sprite and working point sit from the finger), the points a mask
// brush must reach, the pimples, and where the cucumber slices snap. The scene places its sprites
// here and the generator draws each image at the same place, so the layers line up on the face.
//
//   const sp_content::spa::Tool& shower = sp_content::spa::kTools[2];  // page 0, icon at (444, 150)
//   sp_content::Point p = sp_content::spa::kPimples[0];                 // a pimple on the left cheek
//
// Sizes (`art`) are the images' pixel sizes as the generator draws them; they decide every hit box
// and every reach of a tool.
#pragma once

#include "content/level_content.h"

namespace sp_content::spa {

constexpr Point kCentre = {320, 568};
constexpr Sprite kBackground = {"spa_bg.png", kCentre, {640, 1136}};
constexpr Sprite kPanel = {"Spa_Panel.png", {320, 0}, {640, 300}};  // anchored at its bottom centre
constexpr Sprite kCharacter = {"Spa_character.png", {320, 613}, {540, 800}};
constexpr Sprite kBrowLeft = {"brow_left.png", {200, 797}, {160, 80}};
constexpr Sprite kBrowRight = {"brow_right.png", {430, 800}, {160, 80}};
constexpr Sprite kHair = {"spa_hair_1.png", {315, 620}, {620, 800}};
constexpr Sprite kMask = {"mask_1.png", {309, 694}, {430, 430}};  // "mask_2.png" at the same place
constexpr Sprite kDirt1 = {"Dirt_1.png", {317, 713}, {340, 330}};
constexpr Sprite kDirt2 = {"Dirt_2.png", {310, 644}, {330, 300}};
constexpr Sprite kWaterDrops = {"Water_Drops.png", {310, 694}, {380, 400}};
constexpr Sprite kDone = {"Done_btn.png", {590, 1085}, {100, 100}};

// The tray's arrows ("Level_new_Next.png", the previous one flipped), at this scale on entry.
constexpr Point kArrowNext = {597, 240};
constexpr Point kArrowPrev = {45, 240};
constexpr Extent kArrowArt = {136, 136};  // also the body of the invisible probe
constexpr float kArrowScale = 0.7f;

// Invisible coverage samples ("use_tool_8.png" at this scale) that a mask brush must reach, and the
// brush's dot ("DOT.png") that clears them.
constexpr int kCoverageCount = 25;
constexpr float kCoverageScale = 0.4f;
inline constexpr Point kCoveragePoints[kCoverageCount] = {
    {262, 531}, {225, 572}, {191, 617}, {169, 675}, {231, 678}, {260, 625}, {147, 738},
    {152, 819}, {209, 846}, {273, 867}, {278, 801}, {339, 855}, {409, 827}, {338, 785},
    {373, 679}, {456, 678}, {411, 636}, {448, 598}, {401, 559}, {367, 521}, {312, 513},
    {297, 741}, {312, 680}, {486, 724}, {418, 679}};
constexpr Extent kDotArt = {70, 70};
constexpr float kDotScale = 0.85f;

// "spa_pimple.png": the remover's probe pops one when its centre is within the reach, per axis.
constexpr int kPimpleCount = 7;
inline constexpr Point kPimples[kPimpleCount] = {{247, 551}, {238, 669}, {205, 841}, {412, 840},
                                                 {338, 763}, {432, 664}, {411, 584}};
constexpr Extent kPimpleArt = {34, 34};
constexpr float kPimpleReach = 12;

// Cucumber slices snap with their centre onto these points (lower-left of a square target), from
// the panel images "Spa_cucumber_panel.png", and fly back to the return point.
constexpr Point kEyeTargetLeft = {217, 740};
constexpr Point kEyeTargetRight = {414, 735};
constexpr float kEyeTargetSide = 10;
constexpr Extent kSliceArt = {124, 124};  // "use_tool_8.png", "use_tool_8_1.png"
constexpr Extent kPanelSliceArt = {92, 92};
constexpr Point kSlicePanel1 = {414, 151};
constexpr Point kSlicePanel2 = {465, 151};
constexpr Point kSliceReturn = {465, 188};

// The tools by number ("Spa_penal_tool_1_%d.png" the icon, "use_tool_%d.png" the sprite).
struct Tool {
    const char* name = nullptr;  // for people reading the table
    int page = 0;                // the tray page holding the icon
    Point icon;
    Extent iconArt;
    bool homeOnPanel = false;    // rests on the panel at `home`; else waits off screen
    Point home;
    Extent spriteArt;
    Point sprite;                // the sprite's centre less the finger
    Point work;                  // the probe or brush point less the finger
    float probeScale = 0;        // 0: the probe keeps the last tool's scale
};
constexpr int kToolCount = 9;
// Index 0 stays empty.
inline constexpr Tool kTools[kToolCount + 1] = {
    {},
    // name              page icon        icon art    on panel home       sprite art  sprite      work        probe
    {"mask brush 1",     0, {167, 154}, {146, 160}, true,  {167, 154}, {120, 200}, {0, 0},     {0, 15},     0.2f},
    {"shower 1",         0, {444, 150}, {150, 170}, false, {},         {230, 280}, {-50, 100}, {-180, -30}, 0.5f},
    {"pimple remover",   1, {175, 142}, {146, 150}, false, {},         {250, 90},  {0, 0},     {-105, 20},  0.1f},
    {"hair dryer",       1, {455, 190}, {160, 180}, false, {},         {170, 300}, {-20, 30},  {-1, 150},   0.2f},
    {"mask brush 2",     2, {194, 163}, {146, 160}, true,  {175, 170}, {150, 210}, {-20, 50},  {-50, 110},  0.2f},
    {"shower 2",         2, {444, 150}, {150, 170}, false, {},         {230, 280}, {-50, 100}, {-180, -30}, 0.5f},
    {"eyebrow plucker",  3, {171, 142}, {146, 150}, false, {},         {210, 80},  {-50, 10},  {-140, 30},  0.1f},
    {"cucumber slices",  3, {439, 145}, {160, 150}, false, {},         {124, 124}, {0, 0},     {0, 0},      0.5f},
    {"second drier",     4, {315, 145}, {240, 170}, true,  {370, 150}, {130, 110}, {0, 0},     {0, 0},      0},
};
constexpr Point kShowerSpray = {-80, 130};  // the spray's emitter less the finger (aims down-left at the probe)
constexpr Point kDryerSteam = {-20, 175};   // the steam's emitter less the finger (aims up)

// The clock shown while the slices rest on the eyes: its hands turn on this point of "Clock.png".
constexpr Point kClockPivot = {112, 117};

}  // namespace sp_content::spa
