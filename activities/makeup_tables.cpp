// The makeup level's category, zoom-mode and face tables.
#include "activities/makeup_tables.h"

#include "app/globals.h"

namespace sp_makeup {

using R = ApplyRule;
using C = CloseUp;

namespace {
// The face layer and the shown flag of a category come from the level's content table.
constexpr sp::Vec2 faceAt(int k) { return {sp_content::kMakeupCategories[k].face.x, sp_content::kMakeupCategories[k].face.y}; }
constexpr int flag(int k) { return sp_content::kMakeupCategories[k].flag; }
// Where the category's button stands, in the popup or on the bar, and the tray it opens.
constexpr sp::Vec2 buttonAt(int k) { return {sp_content::kMakeupCategories[k].button.x, sp_content::kMakeupCategories[k].button.y}; }
constexpr bool inPopup(int k) { return sp_content::kMakeupCategories[k].inPopup; }
constexpr int tray(int k) { return sp_content::kMakeupCategories[k].tray; }
}  // namespace

const MakeupCategory kCategories[kCategoryCount + 1] = {
    {},
    // count            face at     flag      off rule         close-up            close-up image               button, parent and tray         icons
    {kItemNumbers[1],  faceAt(1),  flag(1),  0, R::Set,        C::ItemLayer,      kEyeballCloseUpImage,        buttonAt(1), inPopup(1), tray(1), 1},
    {kItemNumbers[2],  faceAt(2),  flag(2),  9, R::Toggle,     C::ItemLayer,      nullptr,                     buttonAt(2), inPopup(2), tray(2), 2},
    {kItemNumbers[3],  faceAt(3),  flag(3),  0, R::SetOrClear, C::None,           nullptr,                     buttonAt(3), inPopup(3), tray(3), 3},
    {kItemNumbers[4],  faceAt(4),  flag(4),  0, R::Set,        C::Eyelash,        kEyelashCloseUpImage,        buttonAt(4), inPopup(4), tray(4), 4},
    {kItemNumbers[5],  faceAt(5),  flag(5),  9, R::Toggle,     C::Eyeshadow,      kEyeshadowCloseUpImage,      buttonAt(5), inPopup(5), tray(5), 5},
    {kItemNumbers[6],  faceAt(6),  flag(6),  0, R::Set,        C::ItemLayer,      kLipstickCloseUpImage,       buttonAt(6), inPopup(6), tray(6), 6},
    {nullptr,          {},         0,        0, R::Set,        C::None,           nullptr,                     buttonAt(7), inPopup(7), tray(7), 4},
    {kItemNumbers[8],  faceAt(8),  flag(8),  0, R::Toggle,     C::CandyEyeshadow, kCandyEyeshadowCloseUpImage, buttonAt(8), inPopup(8), tray(8), 8},
    {nullptr,          {},         0,        0, R::Set,        C::None,           nullptr,                     buttonAt(9), inPopup(9), tray(9), 9},
    {kItemNumbers[10], faceAt(10), flag(10), 9, R::Toggle,     C::FruitLips,      kFruitLipsCloseUpImage,      buttonAt(10), inPopup(10), tray(10), 10},
    {kItemNumbers[11], faceAt(11), flag(11), 9, R::Toggle,     C::CandyLips,      kCandyLipsCloseUpImage,      buttonAt(11), inPopup(11), tray(11), 11},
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
