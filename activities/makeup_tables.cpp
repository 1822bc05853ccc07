// The makeup level's category, zoom-mode and face tables.
#include "activities/makeup_tables.h"

#include "activities/content_vec.h"
#include "app/globals.h"

namespace sp_makeup {

using R = ApplyRule;
using C = CloseUp;

namespace {
// The face layer and the shown flag of a category come from the level's content table.
constexpr sp::Vec2 faceAt(int k) { return sp_content::vec(sp_content::kMakeupCategories[k].face); }
constexpr int flag(int k) { return sp_content::kMakeupCategories[k].flag; }
// Where the category's button stands, in the popup or on the bar, and the tray it opens.
constexpr sp::Vec2 buttonAt(int k) { return sp_content::vec(sp_content::kMakeupCategories[k].button); }
constexpr bool inPopup(int k) { return sp_content::kMakeupCategories[k].inPopup; }
constexpr int tray(int k) { return sp_content::kMakeupCategories[k].tray; }
}  // namespace

constexpr MakeupCategory kCategories[kCategoryCount + 1] = {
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
constexpr sp::Vec2 kStripShown = sp_content::vec(sp_content::kMakeupTrayStrip.at);

using sp_content::vec;

// A zoom mode of the level's table: its item layer shows its category's close-up at that close-up's
// place, and the strip stands under the sub-category buttons while it has any.
constexpr ZoomMode mode(int n) {
    const sp_content::MakeupZoomMode& z = sp_content::kMakeupZoomModes[n];
    const sp_content::MakeupCloseUp& item = sp_content::kMakeupCloseUps[z.itemCategory];
    ZoomMode m{z.barButton, z.frame, item.file, kItemNumbers[z.itemCategory], vec(item.at), flag(z.itemCategory),
               z.frameOnTop, {}, z.subButtons[0] ? kStripShown : kStripHidden, z.trayAtOnce, {}};
    for (int i = 0; i < 4; ++i) m.subButtons[i] = z.subButtons[i];
    for (int i = 0; i < 3 && z.closeUps[i]; ++i)
        m.closeUps[i] = {kCategories[z.closeUps[i]].closeUp, vec(sp_content::kMakeupCloseUps[z.closeUps[i]].at)};
    return m;
}
constexpr FaceZoom faceZoom(int n) {
    const sp_content::MakeupZoom& z = sp_content::kMakeupZoomModes[n].zoom;
    return {vec(z.faceAt), vec(z.shownAt), z.scale};
}
}  // namespace

const ZoomMode kZoomModes[kModeCount + 1] = {{}, mode(1), mode(2), mode(3), mode(4)};
const FaceZoom kFaceZooms[kModeCount + 1] = {{}, faceZoom(1), faceZoom(2), faceZoom(3), faceZoom(4)};

int zoomModeOfButton(int button) {
    for (int mode = 1; mode <= kModeCount; ++mode)
        if (kZoomModes[mode].barButton == button) return mode;
    // 0 is also the index of the blank row, so it must not be opened as a mode.
    return 0;
}

// Returns the first match, so the answer is meaningful only for a part used by one category:
// Eyelash gives 4, but ItemLayer, shared by 1, 2 and 6, gives 1.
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

// The test for 0 comes first, so byte 0 of selectedOutfit is never read as a flag.
bool shownByFlag(int flagByte) { return flagByte == 0 || selectedOutfit[flagByte]; }

}  // namespace sp_makeup
