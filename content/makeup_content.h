// Level 2, the makeup: eleven category numbers (those of the buttons "Botam_makup_item_%d.png"),
// nine of them real categories of ten items whose full-size face layer shows "makeup_use_item_%d_%d.png"
// (category number, item number; item 0 is the start look). Numbers 7 and 9 are only buttons that
// open the trays of 4 and 6. The dress-up draws the same items at its figure's scale.
#pragma once

#include "content/level_content.h"

namespace sp_content {

struct MakeupCategory {
    const char* name = nullptr;  // null: a button only, no category of its own
    int flag = 0;                // the byte of `selectedOutfit` set while the layer is shown; 0: always shown
    Point face;                  // the full-size face layer's centre
    Extent art;                  // its images' size
    Point button;                // "Botam_makup_item_%d.png"
    bool inPopup = false;        // a sub-category button of the zoom popup, else a button of the bar
    int tray = 0;                // the category whose tray the button opens and whose items it applies
};

constexpr int kMakeupCategoryCount = 11;
constexpr int kMakeupItems = 10;  // items 1..10 of every tray; 0 is the start look
constexpr char kMakeupFaceLayerFormat[] = "makeup_use_item_%d_%d.png";

// By category number; entry 0 stays empty.
inline constexpr MakeupCategory kMakeupCategories[kMakeupCategoryCount + 1] = {
    {},
    // name              flag face layer  art (w, h)   button      in popup tray
    {"eyeball",          0,  {313, 742}, {320, 100}, {380, 330}, true,  1},
    {"blush",            11, {308, 632}, {360, 124}, {214, 177}, false, 2},
    {"eyebrow",          0,  {320, 798}, {368, 96},  {522, 192}, false, 3},
    {"eyelash",          0,  {314, 766}, {368, 144}, {360, 170}, false, 4},  // the bar's eye button
    {"eyeshadow",        9,  {312, 764}, {352, 140}, {130, 330}, true,  5},
    {"lipstick",         0,  {312, 580}, {144, 88},  {56, 201},  false, 6},  // the bar's lips button
    {nullptr,            0,  {},         {},         {245, 330}, true,  4},  // the eyelash tray
    {"candy eyeshadow",  10, {315, 772}, {352, 112}, {502, 330}, true,  8},
    {nullptr,            0,  {},         {},         {183, 330}, true,  6},  // the lipstick tray
    {"fruit lips",       1,  {312, 580}, {144, 88},  {325, 330}, true,  10},
    {"candy lips",       2,  {312, 575}, {144, 100}, {490, 330}, true,  11},
};

}  // namespace sp_content
