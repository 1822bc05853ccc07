// Level 2, the makeup: eleven category numbers (those of the buttons "Botam_makup_item_%d.png"),
// nine of them real categories of ten items whose full-size face layer shows "makeup_use_item_%d_%d.png"
// (category number, item number; item 0 is the start look). Numbers 7 and 9 are only buttons that
// open the trays of 4 and 6. The dress-up draws the same items at its figure's scale. Below the
// categories: the face's drawing order, and the zoom popup's four modes with their close-ups.
//
//   const MakeupZoomMode& eyes = sp_content::kMakeupZoomModes[3];    // opened by bar button 4
//   const MakeupCloseUp& lips = sp_content::kMakeupCloseUps[6];      // the lipstick close up, lips zoom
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

// --- the face, bottom to top ---------------------------------------------------------------------

// The fixed pictures of the face (the background and the girl are canvas-sized, at the centre).
enum class MakeupPicture { Background, EyeWhite, Girl, EyeLiner, Hair };
inline constexpr Sprite kMakeupPictures[] = {
    {"makeup_bg.png", {320, 568}, {640, 1136}},
    {"Makeup_WhiteEyePart.png", {313, 743}, {320, 100}},
    {"macup_char_1.png", {320, 568}, {540, 880}},  // leaves the irises open on the eye colour below
    {"makeup_EyeLineer.png", {312, 745}, {352, 112}},
    {"mack_Hair.png", {329, 647}, {512, 724}},
};
constexpr const Sprite& picture(MakeupPicture p) { return kMakeupPictures[static_cast<int>(p)]; }

// A row of the face: a fixed picture, or the face layer of category `category` (shown as its flag says).
struct MakeupFaceRow {
    MakeupPicture picture = MakeupPicture::Background;
    int category = 0;  // 0: the picture
};
inline constexpr MakeupFaceRow kMakeupFaceOrder[] = {
    {MakeupPicture::Background}, {MakeupPicture::EyeWhite}, {{}, 1}, {MakeupPicture::Girl},
    {{}, 3}, {{}, 5}, {{}, 8}, {MakeupPicture::EyeLiner}, {{}, 2}, {{}, 4}, {MakeupPicture::Hair},
    {{}, 6}, {{}, 10}, {{}, 11},
};

// --- the zoom popup ---------------------------------------------------------------------------

// The popup's card (each mode's frame lies at the same place, as large), the eye white under the
// eye zoom's eye colour, the close button, and the tray and strip below the card.
constexpr Sprite kMakeupPopupCard = {"MakeupView_Zoom_Popup.png", {320, 683}, {512, 400}};
constexpr Sprite kMakeupEyeWhiteCloseUp = {"eyes_popup_white_part.png", {325, 662}, {472, 220}};
constexpr Sprite kMakeupCloseButton = {"BtnDone.png", {527, 877}, {92, 92}};
constexpr Sprite kMakeupItemTray = {"makeup_side_panel.png", {320, 436}, {512, 130}};
constexpr Sprite kMakeupTrayStrip = {"makeup_side_panel1.png", {320, 337}, {512, 124}};  // under the sub-buttons
// Where the magnified face shows in the card, its corners rounded by `radius`; the face's layers
// copied into a close-up are clipped `clipInset` inside it, and the corner images
// "MakeupView_Zoom_Popup_Corner_%d.png" (1 bottom left .. 4 top right) lie in the clip's corners.
struct MakeupZoomWindow {
    float left = 0, bottom = 0, right = 0, top = 0;
    float radius = 0;
    float clipInset = 0;
};
constexpr MakeupZoomWindow kMakeupZoomWindow = {82, 500, 558, 866, 44, 4};
constexpr char kMakeupZoomCornerFormat[] = "MakeupView_Zoom_Popup_Corner_%d.png";

// How a zoom mode magnifies the face: the face point `faceAt` shows at `shownAt` in the popup, and
// everything `scale` times as large. Its frame and close-ups are drawn through it, and the scene
// copies the face's other layers through it, so they line up.
struct MakeupZoom {
    Point faceAt;
    Point shownAt;
    float scale = 1;
};

// A zoom mode, opened by a bar button: its frame "MakeupView_Zoom_Popup_%d.png" (the mode number),
// the category its item layer shows (at that category's close-up place), whether the frame lies over
// that layer, the popup's sub-category buttons and close-up layers (0 ends either list), and the
// tray opened with the popup (0: none).
constexpr int kMakeupZoomModeCount = 4;
struct MakeupZoomMode {
    const char* name = nullptr;
    int barButton = 0;
    const char* frame = nullptr;
    MakeupZoom zoom;
    int itemCategory = 0;
    bool frameOnTop = false;  // the eye zoom: the frame covers the eye colour seen through it
    int subButtons[4] = {};
    int closeUps[3] = {};     // over the frame, in this order
    int trayAtOnce = 0;
};
// By mode number: 1 lips, 2 blush, 3 eyes, 4 eyebrow; entry 0 stays empty.
inline constexpr MakeupZoomMode kMakeupZoomModes[kMakeupZoomModeCount + 1] = {
    {},
    {"lips", 6, "MakeupView_Zoom_Popup_1.png", {{312, 580}, {310, 690}, 3.2f}, 6, false, {9, 10, 11}, {10, 11}, 0},
    {"blush", 2, "MakeupView_Zoom_Popup_2.png", {{315, 634}, {323, 692}, 1.45f}, 2, false, {}, {}, 2},
    {"eyes", 4, "MakeupView_Zoom_Popup_3.png", {{317.5f, 741}, {322, 700}, 1.4f}, 1, true, {1, 5, 7, 8}, {5, 8, 4}, 0},
    {"brows", 3, "MakeupView_Zoom_Popup_4.png", {{315, 802}, {338, 750}, 1.32f}, 3, false, {}, {}, 3},
};

// A category's close-up in the popup: "MakeupView_Zoom_UseItem_..._%d.png" (the item number) at `at`,
// drawn through the magnification of mode `mode`.
struct MakeupCloseUp {
    const char* file = nullptr;  // null: the number has no category of its own
    Point at;
    Extent art;
    int mode = 0;
};
// By category number; entries 0, 7 and 9 stay empty.
inline constexpr MakeupCloseUp kMakeupCloseUps[kMakeupCategoryCount + 1] = {
    {},
    {"MakeupView_Zoom_UseItem_3_1_%d.png", {328, 673}, {480, 200}, 3},  // eyeball
    {"MakeupView_Zoom_UseItem_2_%d.png", {323, 692}, {480, 184}, 2},    // blush
    {"MakeupView_Zoom_UseItem_4_%d.png", {345, 750}, {476, 140}, 4},    // eyebrow
    {"MakeupView_Zoom_UseItem_3_2_%d.png", {321, 720}, {500, 212}, 3},  // eyelash
    {"MakeupView_Zoom_UseItem_3_3_%d.png", {310, 717}, {496, 176}, 3},  // eyeshadow
    {"MakeupView_Zoom_UseItem_1_%d.png", {310, 720}, {464, 348}, 1},    // lipstick
    {},
    {"MakeupView_Zoom_UseItem_3_4_%d.png", {332, 755}, {500, 176}, 3},  // candy eyeshadow
    {},
    {"MakeupView_Zoom_UseItem_9_%d.png", {309, 720}, {464, 348}, 1},    // fruit lips
    {"MakeupView_Zoom_UseItem_10_%d.png", {309, 720}, {464, 348}, 1},   // candy lips
};

}  // namespace sp_content
