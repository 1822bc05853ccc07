// The makeup level's tables: the eleven categories and the four zoom modes, with the images,
// positions and timings the scene uses.
//
//   const MakeupCategory& blush = sp_makeup::kCategories[2];   // Blush_count, flag byte 11, off value 9
//   *blush.count = 4;  selectedOutfit[blush.flagByte] = true;
//   const ZoomMode& eyes = sp_makeup::kZoomModes[3];           // opened by bar button 4
//
// Category numbers are those of the button images "Botam_makup_item_%d.png" (1 to 11); index 0 of
// every table by category or mode stays empty. Positions are design units of the 640 x 1136 canvas.
#pragma once

#include "activities/content_vec.h"
#include "app/globals.h"
#include "content/makeup_content.h"
#include "engine/core/geometry.h"

namespace sp_makeup {

constexpr int kCategoryCount = sp_content::kMakeupCategoryCount;
constexpr int kItemsPerTray = sp_content::kMakeupItems;
constexpr int kModeCount = sp_content::kMakeupZoomModeCount;

// What a tap on item j does to a category's stored number.
enum class ApplyRule {
    Set,          // the number becomes j
    Toggle,       // a variant: put on with j, or taken off when j is already shown
    SetOrClear,   // the eyebrow: j, or 0 when j is already chosen; the layer never hides
};

// The popup sprite that shows a category close up.
enum class CloseUp { None, ItemLayer, Eyeshadow, CandyEyeshadow, Eyelash, FruitLips, CandyLips };

struct MakeupCategory {
    int* count;                 // the global item number; null for buttons 7 and 9, which only open a tray
    sp::Vec2 faceAt;            // the full-size face layer
    int flagByte;               // byte of selectedOutfit shown while the variant is on; 0 for none
    int offValue;               // the number stored when the variant is taken off
    ApplyRule rule;
    CloseUp closeUp;
    const char* closeUpImage;   // re-textured with the new number on a tap; null when the tap leaves it
    sp::Vec2 buttonAt;          // "Botam_makup_item_%d.png"
    bool inPopup;               // a sub-category button of the popup rather than a bar button
    int tray;                   // the category whose tray the button opens (and whose items it applies)
    int icons;                  // the category whose icons the tray shows, "makup_panel_%d_%d.png"
};
extern const MakeupCategory kCategories[kCategoryCount + 1];
// The global that keeps each category's item number, by category number (null for 7 and 9); the
// dress-up reads the same globals.
constexpr int* const kItemNumbers[kCategoryCount + 1] = {
    nullptr,        &Eyeball_count, &Blush_count, &eyebrow_Count,        &EyeLash_Count,   &Eyeshdow_count,
    &Lip_Count,     nullptr,        &Eyeshdow_Candy_count, nullptr, &Lip_Fruit_Count, &Lip_Candy_Count};

// The categories that must each have had an item tap in this visit before the level is done.
constexpr int kRequired[] = {1, 2, 3, 4, 5, 6, 8, 10, 11};

// A close-up layer and where a zoom mode places it.
struct CloseUpPlace {
    CloseUp part;
    sp::Vec2 at;
};

struct ZoomMode {
    int barButton;
    const char* frameImage;     // zoomFrame
    const char* itemImage;      // zoomItemLayer, with the item number
    int* itemCount;             // the global whose number zoomItemLayer shows
    sp::Vec2 itemAt;
    int itemFlagByte;           // zoomItemLayer shown only while this byte is set; 0: always shown
    bool frameOnTop;            // the eye zoom: the frame covers the eye colour seen through it
    int subButtons[4];          // the sub-category buttons shown (0 ends the list)
    sp::Vec2 stripAt;           // trayStrip
    int trayAtOnce;             // the category whose tray opens with the popup; 0 for none
    CloseUpPlace closeUps[3];   // the close-ups placed and shown in this mode (None ends the list);
                                // every other close-up is hidden
};
// Index by zoomMode: 1 lips, 2 blush, 3 eyes, 4 eyebrow, from the level's content table.
extern const ZoomMode kZoomModes[kModeCount + 1];
constexpr int kLipsZoom = 1, kBlushZoom = 2, kEyesZoom = 3, kEyebrowZoom = 4;
// The zoom mode a bar button opens, 0 for any other button.
int zoomModeOfButton(int button);
// Whether a mode shows the category in a close-up image of its own (zoomItemLayer or one of the
// close-up layers it places); the popup copies every other worn layer of the face into the mode.
bool hasOwnCloseUp(int mode, int category);

// How a zoom mode magnifies the face: the face point `faceAt` shows at `shownAt` in the popup, and
// everything `scale` times as large. The frames and the close-up images are drawn through the same
// magnification, so the face's own layers copied through it line up with them.
struct FaceZoom {
    sp::Vec2 faceAt;
    sp::Vec2 shownAt;
    float scale;
};
// Index by zoomMode, from the level's content table.
extern const FaceZoom kFaceZooms[kModeCount + 1];
// Where the magnified face shows in the popup's card (its corners rounded by 44), and the rectangle
// the face's layers copied into a close-up are clipped to: 4 units inside the window, clear of the
// frame's rim along the sides. At the corners the rectangle reaches past the rounded window; the
// corner images, laid over the close-ups in the rectangle's corners, draw the card and rim again there.
constexpr sp_content::MakeupZoomWindow kWindow = sp_content::kMakeupZoomWindow;
constexpr sp::Rect kZoomWindow{kWindow.left, kWindow.bottom, kWindow.right - kWindow.left, kWindow.top - kWindow.bottom};
constexpr float kZoomWindowRadius = kWindow.radius;
constexpr float kZoomClipInset = kWindow.clipInset;
constexpr sp::Rect kZoomClip{kZoomWindow.origin.x + kZoomClipInset, kZoomWindow.origin.y + kZoomClipInset,
                             kZoomWindow.size.width - 2 * kZoomClipInset, kZoomWindow.size.height - 2 * kZoomClipInset};
constexpr float kZoomCornerSide = kZoomWindowRadius - kZoomClipInset;
// The category whose number a close-up layer other than zoomItemLayer shows.
int ownerOf(CloseUp part);
// Whether a layer with this shown flag is shown now: always for 0, else while its byte of
// selectedOutfit is set.
bool shownByFlag(int flagByte);

// --- images and sounds ---
constexpr const char* kBackgroundImage = sp_content::picture(sp_content::MakeupPicture::Background).file;
constexpr const char* kEyeWhiteImage = sp_content::picture(sp_content::MakeupPicture::EyeWhite).file;
constexpr const char* kGirlImage = sp_content::picture(sp_content::MakeupPicture::Girl).file;
constexpr const char* kEyeLinerImage = sp_content::picture(sp_content::MakeupPicture::EyeLiner).file;
constexpr const char* kHairImage = sp_content::picture(sp_content::MakeupPicture::Hair).file;
constexpr const char* kFaceLayerImage = sp_content::kMakeupFaceLayerFormat;
constexpr char kBarImage[] = "Panel.png";
constexpr char kButtonImage[] = "Botam_makup_item_%d.png";
constexpr char kCircleImage[] = "Make_Btn_Circle.png";
constexpr char kIconImage[] = "makup_panel_%d_%d.png";
constexpr const char* kTrayStripImage = sp_content::kMakeupTrayStrip.file;
constexpr const char* kItemTrayImage = sp_content::kMakeupItemTray.file;
constexpr const char* kPopupImage = sp_content::kMakeupPopupCard.file;
constexpr const char* kEyeWhiteCloseUpImage = sp_content::kMakeupEyeWhiteCloseUp.file;
constexpr const char* kLipstickCloseUpImage = sp_content::kMakeupCloseUps[6].file;
constexpr const char* kEyeballCloseUpImage = sp_content::kMakeupCloseUps[1].file;
constexpr const char* kEyeshadowCloseUpImage = sp_content::kMakeupCloseUps[5].file;
constexpr const char* kCandyEyeshadowCloseUpImage = sp_content::kMakeupCloseUps[8].file;
constexpr const char* kEyelashCloseUpImage = sp_content::kMakeupCloseUps[4].file;
constexpr const char* kFruitLipsCloseUpImage = sp_content::kMakeupCloseUps[10].file;
constexpr const char* kCandyLipsCloseUpImage = sp_content::kMakeupCloseUps[11].file;
constexpr const char* kZoomCornerImage = sp_content::kMakeupZoomCornerFormat;  // 1 bottom left .. 4 top right
constexpr const char* kCloseButtonImage = sp_content::kMakeupCloseButton.file;

// --- sounds ---
constexpr const char* kPraiseSounds[] = {"i look so doffrents.mp3", "its amazing.mp3", "its beautiful.mp3",
                                         "its much better now.mp3", "wow.mp3"};
constexpr unsigned kPraiseChoices = 6;  // the sixth choice plays nothing

// --- positions ---
constexpr sp::Vec2 kPanelAt{-330, 570};
constexpr sp::Vec2 kDoneAt{585, 1085};
constexpr sp::Vec2 kBarAt{320, 0};              // anchored at its bottom centre
constexpr sp::Vec2 kPopupAt = sp_content::vec(sp_content::kMakeupPopupCard.at);
constexpr sp::Vec2 kEyeWhiteCloseUpAt = sp_content::vec(sp_content::kMakeupEyeWhiteCloseUp.at);
constexpr sp::Vec2 kCloseButtonAt = sp_content::vec(sp_content::kMakeupCloseButton.at);
constexpr sp::Vec2 kItemTrayAt = sp_content::vec(sp_content::kMakeupItemTray.at);
constexpr sp::Vec2 kItemTrayStart{1460, 436};   // slides in from the right once, at build
constexpr sp::Vec2 kStripHidden{320, -350};     // off screen: the modes without sub-category buttons
constexpr float kCircleY = 56;
constexpr float kCircleGap = 50;
constexpr float kTrayHeight = 112;
constexpr float kTrayInset = 15;                // the tray's view starts this far inside itemTray
constexpr float kTrayMargins = 2 * kTrayInset;

// --- local z ---
constexpr int kZoomZ = 100;
constexpr int kPanelZ = 100;
constexpr int kCloseUpZ = 2;
constexpr int kZoomCornerZ = 3;                 // over every close-up, under the close button
constexpr int kCloseButtonZ = 10;
constexpr int kIconZ = 10;

// --- timings (seconds) and scales ---
constexpr float kTraySlideSeconds = 0.1f;
constexpr float kTrayCloseSeconds = 0.1f;
constexpr float kTrayGlideSeconds = 1.0f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;           // each way
constexpr float kOpenScale = 1.0f;
constexpr float kOpenTest = 0.5f;               // the popup counts as open from this scale
constexpr float kLeaveFadeSeconds = 1.0f;
constexpr int kUnlockedLevel = 3;

}  // namespace sp_makeup
