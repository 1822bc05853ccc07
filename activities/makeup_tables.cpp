// The makeup level's category, zoom-mode and face tables.
#include "activities/makeup_tables.h"

#include "app/globals.h"

namespace sp_makeup {

using R = ApplyRule;
using C = CloseUp;

const MakeupCategory kCategories[kCategoryCount + 1] = {
    {},
    // count                 face at     flag off rule         close-up            close-up image
    {&Eyeball_count,         {313, 742}, 0,   0, R::Set,        C::ItemLayer,      kEyeballCloseUpImage,
     {380, 330}, true, 1, 1},
    {&Blush_count,           {308, 632}, 11,  9, R::Toggle,     C::ItemLayer,      nullptr, {214, 177}, false, 2, 2},
    {&eyebrow_Count,         {320, 798}, 0,   0, R::SetOrClear, C::None,           nullptr, {522, 192}, false, 3, 3},
    {&EyeLash_Count,         {314, 766}, 0,   0, R::Set,        C::Eyelash,        kEyelashCloseUpImage,
     {360, 170}, false, 4, 4},
    {&Eyeshdow_count,        {312, 764}, 9,   9, R::Toggle,     C::Eyeshadow,      kEyeshadowCloseUpImage,
     {130, 330}, true, 5, 5},
    {&Lip_Count,             {312, 580}, 0,   0, R::Set,        C::ItemLayer,      kLipstickCloseUpImage,
     {56, 201}, false, 6, 6},
    {nullptr,                {},         0,   0, R::Set,        C::None,           nullptr, {245, 330}, true, 4, 4},
    {&Eyeshdow_Candy_count,  {315, 772}, 10,  0, R::Toggle,     C::CandyEyeshadow, kCandyEyeshadowCloseUpImage,
     {502, 330}, true, 8, 8},
    {nullptr,                {},         0,   0, R::Set,        C::None,           nullptr, {183, 330}, true, 6, 9},
    {&Lip_Fruit_Count,       {312, 580}, 1,   9, R::Toggle,     C::FruitLips,      kFruitLipsCloseUpImage,
     {325, 330}, true, 10, 10},
    {&Lip_Candy_Count,       {312, 575}, 2,   9, R::Toggle,     C::CandyLips,      kCandyLipsCloseUpImage,
     {490, 330}, true, 11, 11},
};

namespace {
constexpr sp::Vec2 kStripShown{320, 337};
}  // namespace

const ZoomMode kZoomModes[kModeCount + 1] = {
    {},
    // bar frame                         item layer image and number        at       flag frame on top
    {6, "MakeupView_Zoom_Popup_1.png", kLipstickCloseUpImage, 0, &Lip_Count, {310, 720}, 0, false,
     {9, 10, 11}, kStripShown, 0, {{C::FruitLips, {309, 720}}, {C::CandyLips, {309, 720}}}},
    {2, "MakeupView_Zoom_Popup_2.png", kZoomItemImage, kBlushZoom, &Blush_count, {323, 692}, 11, false,
     {}, kStripHidden, 2, {}},
    {4, "MakeupView_Zoom_Popup_3.png", kEyeballCloseUpImage, 0, &Eyeball_count, {328, 673}, 0, true,
     {1, 5, 7, 8}, kStripShown, 0,
     {{C::Eyeshadow, {310, 717}}, {C::CandyEyeshadow, {332, 755}}, {C::Eyelash, {321, 720}}}},
    {3, "MakeupView_Zoom_Popup_4.png", kZoomItemImage, kEyebrowZoom, &eyebrow_Count, {345, 750}, 0, false,
     {}, kStripHidden, 3, {}},
};

const FaceZoom kFaceZooms[kModeCount + 1] = {
    {},
    {{312, 580}, {310, 690}, 3.2f},     // the mouth in the window's middle
    {{315, 634}, {323, 692}, 1.45f},    // both cheeks and the mouth
    {{317.5f, 741}, {322, 700}, 1.4f},  // both eyes
    {{315, 802}, {338, 750}, 1.32f},    // the brows over the eyes
};

int zoomModeOfButton(int button) {
    for (int mode = 1; mode <= kModeCount; ++mode)
        if (kZoomModes[mode].barButton == button) return mode;
    return 0;
}

int ownerOf(CloseUp part) {
    for (int k = 1; k <= kCategoryCount; ++k)
        if (kCategories[k].count && kCategories[k].closeUp == part) return k;
    return 0;
}

bool hasOwnCloseUp(int mode, int category) {
    const ZoomMode& m = kZoomModes[mode];
    if (kCategories[category].count && kCategories[category].count == m.itemCount) return true;
    for (const CloseUpPlace& place : m.closeUps) {
        if (place.part == CloseUp::None) break;
        if (ownerOf(place.part) == category) return true;
    }
    return false;
}

bool shownByFlag(int flagByte) { return flagByte == 0 || selectedOutfit[flagByte]; }

}  // namespace sp_makeup
