// The one geometry model of the game's art: the girl, the spa, the makeup close-ups, the room and
// the tree, in design units of the 640 x 1136 canvas (origin bottom left, y up). Every image the
// generator draws takes its shapes from here, and the scenes place the sprites at the positions
// given here, so layers line up. Tests read the same constants.
//
//   using namespace sp::art::geo;
//   Pt eye = face::kEyeLeft;                         // left eye on the full-size face
//   const Placement& c = spa::kCharacter;            // "Spa_character.png" at (320, 613)
//   Rect box = c.box();                              // the sprite's rectangle on the canvas
//   Pt px = c.toPixel(eye);                          // the same point in the PNG (top-left origin)
//   Pt small = dressup::kFace.map(face::kLips);      // a face point in the dress-up scene
//   bool in = face::contains(p);                     // inside the drawn face outline
//
// Positions fixed by the scenes keep their numbers; sizes are this model's choice and decide
// every hit box and every reach of a tool. The levels' categories, item counts, worn positions and
// sizes and drawing order are the levels' content tables (content/), which the scenes read too:
// the namespaces below take them from there and add the art's own shapes.
#pragma once

#include <array>
#include <cmath>

#include "content/dressup_content.h"
#include "content/level_content.h"
#include "content/makeup_content.h"
#include "content/room_content.h"
#include "content/spa_content.h"
#include "content/tree_content.h"

namespace sp::art::geo {

using Pt = sp_content::Point;
using Size = sp_content::Extent;
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, bottom, right, top
    constexpr bool contains(Pt p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    constexpr bool intersects(const Rect& o) const {
        return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

// A sprite as a scene places it: file, position, pixel size (= design size at scale 1), anchor.
struct Placement {
    const char* file;
    Pt pos;
    Size size;
    Pt anchor = {0.5f, 0.5f};

    constexpr Rect box(float scale = 1) const {
        const float x0 = pos.x - anchor.x * size.w * scale;
        const float y0 = pos.y - anchor.y * size.h * scale;
        return {x0, y0, x0 + size.w * scale, y0 + size.h * scale};
    }
    // Canvas point -> pixel of the image (x right, y down from the top-left corner).
    constexpr Pt toPixel(Pt p) const {
        const Rect b = box();
        return {p.x - b.x0, b.y1 - p.y};
    }
};

// A fixed sprite of a level's table as the scene places it.
constexpr Placement placed(const sp_content::Sprite& s) { return {s.file, s.at, s.art}; }

// A column of a level's table by category number (entry 0 empty), as the drawings index families.
template <int N>
constexpr std::array<Pt, N + 1> wornPositions(const sp_content::DecorLevel& level) {
    std::array<Pt, N + 1> a{};
    for (int n = 1; n <= N; ++n) a[n] = level.category(n).worn;
    return a;
}
template <int N>
constexpr std::array<Size, N + 1> wornSizes(const sp_content::DecorLevel& level) {
    std::array<Size, N + 1> a{};
    for (int n = 1; n <= N; ++n) a[n] = level.category(n).art;
    return a;
}
template <int N>
constexpr std::array<int, N + 1> itemCounts(const sp_content::DecorLevel& level) {
    std::array<int, N + 1> a{};
    for (int n = 1; n <= N; ++n) a[n] = level.category(n).items;
    return a;
}

// Uniform map from the full-size face (face space) into another scene or close-up.
struct FaceMap {
    Pt faceOrigin;  // this face-space point ...
    Pt sceneOrigin; // ... lands here
    float scale;
    constexpr Pt map(Pt f) const {
        return {sceneOrigin.x + (f.x - faceOrigin.x) * scale, sceneOrigin.y + (f.y - faceOrigin.y) * scale};
    }
};

constexpr Size kCanvas = {640, 1136};
constexpr Pt kCanvasCentre = {320, 568};

// --- the girl's full-size face (face space = spa and makeup scene coordinates) ---------------
namespace face {
constexpr Pt kCentre = {318, 692};
constexpr float kHalfWidth = 202;
constexpr float kTopHeight = 205;     // centre to the top of the forehead
constexpr float kChinHeight = 200;    // centre to the chin
constexpr float kTopExponent = 2.6f;  // squarer forehead and temples
constexpr float kChinExponent = 2.0f;
constexpr float kChinTaper = 0.12f;   // the jaw narrows towards the chin
constexpr float kOutlineWidth = 6;

constexpr Pt kEyeLeft = {219, 743};
constexpr Pt kEyeRight = {416, 739};
constexpr float kEyeHalfWidth = 50;
constexpr float kEyeHalfHeight = 40;
constexpr float kIrisRadius = 32;
constexpr float kPupilRadius = 15;

constexpr Pt kBrowLeft = {203, 801};   // the neat brow drawn on the face
constexpr Pt kBrowRight = {427, 803};
constexpr float kBrowLength = 96;
constexpr float kBrowThickness = 10;
constexpr float kBrowArch = 9;

constexpr Pt kNose = {317, 664};
constexpr float kNoseSize = 20;
constexpr Pt kLips = {312, 580};
constexpr float kLipsHalfWidth = 46;
constexpr float kLipsHalfHeight = 19;
constexpr Pt kCheekLeft = {205, 636};
constexpr Pt kCheekRight = {424, 632};
constexpr float kCheekRadius = 40;
constexpr Pt kEarLeft = {122, 705};
constexpr Pt kEarRight = {514, 705};
constexpr Size kEarHalf = {30, 44};

constexpr float kNeckHalfWidth = 62;
constexpr float kNeckBottom = 420;
constexpr float kShoulderY = 405;       // top of the shoulders
constexpr float kShoulderHalfWidth = 235;
constexpr float kHairTop = 1004;        // top of the hair dome
constexpr float kHairHalfWidth = 238;
constexpr float kSideLockInnerLeft = 136;   // side locks stay outside these x at eye level
constexpr float kSideLockInnerRight = 500;

// Half width of the face outline at height y (0 outside the face).
inline float halfWidthAt(float y) {
    const float dy = y - kCentre.y;
    if (dy >= kTopHeight || dy <= -kChinHeight) return 0;
    if (dy >= 0) {
        const float v = std::pow(dy / kTopHeight, kTopExponent);
        return kHalfWidth * std::pow(1 - v, 1 / kTopExponent);
    }
    const float s = -dy / kChinHeight;
    const float v = std::pow(s, kChinExponent);
    return kHalfWidth * std::pow(1 - v, 1 / kChinExponent) * (1 - kChinTaper * s * s);
}
inline bool contains(Pt p) { return std::fabs(p.x - kCentre.x) <= halfWidthAt(p.y); }
}  // namespace face

// --- spa (level 1) -------------------------------------------------------------------------------
namespace spa {
namespace table = sp_content::spa;
constexpr Placement kBackground = placed(table::kBackground);
constexpr Placement kPanel = {table::kPanel.file, table::kPanel.at, table::kPanel.art, {0.5f, 0}};
constexpr Placement kCharacter = placed(table::kCharacter);
constexpr Placement kBrowLeftImage = placed(table::kBrowLeft);
constexpr Placement kBrowRightImage = placed(table::kBrowRight);
constexpr Placement kHair = placed(table::kHair);
constexpr Placement kMask = placed(table::kMask);
constexpr Placement kDirt1 = placed(table::kDirt1);
constexpr Placement kDirt2 = placed(table::kDirt2);
constexpr Placement kWaterDrops = placed(table::kWaterDrops);
constexpr Size kPimpleSize = table::kPimpleArt;
constexpr Size kDotSize = table::kDotArt;          // "DOT.png": the brush clears this box x 0.85
constexpr float kBrushDotScale = table::kDotScale;
constexpr Size kArrowSize = table::kArrowArt;      // "Level_new_Next.png", also the probe's body
constexpr Pt kArrowNext = table::kArrowNext;
constexpr Pt kArrowPrev = table::kArrowPrev;
constexpr float kArrowScale = table::kArrowScale;
constexpr Placement kDone = placed(table::kDone);
constexpr Size kFallingHairSize = {56, 26};

// Invisible coverage samples ("use_tool_8.png" at scale 0.4) that a mask brush must reach.
constexpr float kCoverageScale = table::kCoverageScale;
inline constexpr const Pt (&kCoveragePoints)[table::kCoverageCount] = table::kCoveragePoints;
inline constexpr const Pt (&kPimples)[table::kPimpleCount] = table::kPimples;
constexpr float kPimpleReach = table::kPimpleReach;  // probe centre within this of a pimple, per axis

// Cucumber slices snap with their centre onto these points (lower-left of a 10 x 10 target).
constexpr Pt kEyeTargetLeft = table::kEyeTargetLeft;
constexpr Pt kEyeTargetRight = table::kEyeTargetRight;
constexpr float kEyeTargetSize = table::kEyeTargetSide;
constexpr Size kSliceSize = table::kSliceArt;      // "use_tool_8.png", "use_tool_8_1.png"
constexpr Size kPanelSliceSize = table::kPanelSliceArt;  // "Spa_cucumber_panel.png"
constexpr Pt kSlicePanel1 = table::kSlicePanel1;
constexpr Pt kSlicePanel2 = table::kSlicePanel2;
constexpr Pt kSliceReturn = table::kSliceReturn;

// The nine tools: where the icon lies, where the tool rests, and where its working point is
// relative to the finger (the scenes move the probe there); sprite = where the sprite's centre
// sits relative to the finger.
struct Tool {
    int page;
    Pt icon;
    Size iconSize;
    bool homeOnPanel;
    Pt home;
    Size spriteSize;
    Pt sprite;        // sprite centre - finger
    Pt work;          // probe / brush point - finger
    float probeScale; // 0: keeps the last tool's scale
};
constexpr std::array<Tool, table::kToolCount + 1> kTools = [] {
    std::array<Tool, table::kToolCount + 1> a{};
    for (int n = 1; n <= table::kToolCount; ++n) {
        const table::Tool& t = table::kTools[n];
        a[n] = {t.page, t.icon, t.iconArt, t.homeOnPanel, t.home, t.spriteArt, t.sprite, t.work, t.probeScale};
    }
    return a;
}();
constexpr Pt kShowerSpray = table::kShowerSpray;  // spray emitter - finger (points down-left at the probe)
constexpr Pt kDryerSteam = table::kDryerSteam;    // steam emitter - finger (points up)

// Clock shown while the slices rest on the eyes; hands pivot on the face's (112, 117).
constexpr Size kClockFace = {224, 234};
constexpr Pt kClockPivot = table::kClockPivot;
constexpr Size kClockSmall = {18, 62};    // anchor (0.5, 0)
constexpr Size kClockBig = {14, 88};      // anchor (0.5, 0)
constexpr Size kClockSecond = {8, 110};   // anchor (0.5, 0.3)
constexpr Size kClockRound = {26, 26};
}  // namespace spa

// --- makeup (level 2): full-size face layers and the zoom popup ---------------------------------
namespace makeup {
using sp_content::MakeupPicture;
constexpr Placement pictureOf(MakeupPicture p) { return placed(sp_content::picture(p)); }
constexpr Pt kGirl = pictureOf(MakeupPicture::Girl).pos;  // "macup_char_1.png", the same face as the spa
constexpr Pt kEyeWhite = pictureOf(MakeupPicture::EyeWhite).pos;
constexpr Pt kHair = pictureOf(MakeupPicture::Hair).pos;
constexpr Pt kEyeLiner = pictureOf(MakeupPicture::EyeLiner).pos;
// Face layer centres by category number (0 = unused), from the level's table.
constexpr std::array<Pt, 12> kFaceLayer = [] {
    std::array<Pt, 12> a{};
    for (int k = 1; k <= sp_content::kMakeupCategoryCount; ++k) a[k] = sp_content::kMakeupCategories[k].face;
    return a;
}();
constexpr Pt kPopup = sp_content::kMakeupPopupCard.at;  // "MakeupView_Zoom_Popup*.png"
// Every makeup image but the background, the girl, her hair and the bar stays within 512 px a side,
// the texture cache's limit for sharing an atlas page, so the popup, its close-ups, the trays and
// the face layers draw in a few batches.
constexpr Size kPopupSize = sp_content::kMakeupPopupCard.art;  // the card: x 64..576, y 483..883, above the tray
constexpr sp_content::MakeupZoomWindow kWindow = sp_content::kMakeupZoomWindow;
constexpr Rect kZoomWindow = {kWindow.left, kWindow.bottom, kWindow.right, kWindow.top};  // the close-up picture in the card
constexpr float kZoomWindowRadius = kWindow.radius;
// The scene clips the face's layers it copies into a close-up this far inside the window, and lays
// "MakeupView_Zoom_Popup_Corner_%d.png" (1 bottom left, 2 bottom right, 3 top left, 4 top right; each
// (radius - inset) a side, in the clip rectangle's corner) over them.
constexpr float kZoomClipInset = kWindow.clipInset;
constexpr const char* kZoomCornerFile = sp_content::kMakeupZoomCornerFormat;
constexpr Pt kCloseButton = sp_content::kMakeupCloseButton.at;  // "BtnDone.png" on the card's corner
constexpr Size kCloseButtonSize = sp_content::kMakeupCloseButton.art;
constexpr Size kItemCircle = {96, 96};         // "Make_Btn_Circle.png": trays step by 96 + 50
constexpr Size kItemIcon = {80, 80};           // "makup_panel_%d_%d.png", centred in the circle
constexpr float kItemGap = 50;                 // between circles along a tray
constexpr Pt kItemTrayPos = sp_content::kMakeupItemTray.at;  // "makeup_side_panel.png" once slid in
constexpr Size kItemTray = sp_content::kMakeupItemTray.art;    // view width 482: three and a third circles show
constexpr float kTrayViewHeight = 112;
constexpr float kTrayViewInset = 15;           // the list's lower-left corner in the tray
constexpr float kItemCircleY = 56;             // circle centres above the list's bottom
constexpr int kMakeupItemsShown = 3;           // circles wholly inside the tray's view at a time
constexpr Pt kTrayStripPos = sp_content::kMakeupTrayStrip.at;  // "makeup_side_panel1.png" under the sub-buttons
constexpr Size kTrayStrip = sp_content::kMakeupTrayStrip.art;
constexpr Placement kBar = {"Panel.png", {320, 0}, {640, 250}, {0.5f, 0}};
constexpr Size kBarButton = {104, 104};        // "Botam_makup_item_%d.png" of the bar (2, 3, 4, 6)
constexpr Size kSubButton = {100, 100};        // the popup's sub-category buttons
// Category buttons by category number: the bar's four and the popup's seven, from the level's table.
constexpr std::array<Pt, 12> kCategoryButton = [] {
    std::array<Pt, 12> a{};
    for (int k = 1; k <= sp_content::kMakeupCategoryCount; ++k) a[k] = sp_content::kMakeupCategories[k].button;
    return a;
}();
constexpr bool isBarButton(int k) { return !sp_content::kMakeupCategories[k].inPopup; }
// Close-ups: the face region of each zoom mode magnified into the popup's window, by mode number.
constexpr std::array<FaceMap, sp_content::kMakeupZoomModeCount + 1> kZooms = [] {
    std::array<FaceMap, sp_content::kMakeupZoomModeCount + 1> a{};
    for (int m = 1; m <= sp_content::kMakeupZoomModeCount; ++m) {
        const sp_content::MakeupZoom& z = sp_content::kMakeupZoomModes[m].zoom;
        a[m] = {z.faceAt, z.shownAt, z.scale};
    }
    return a;
}();
inline constexpr const FaceMap& kZoomLips = kZooms[1];  // the mouth in the window's middle
inline constexpr const FaceMap& kZoomBlush = kZooms[2];
inline constexpr const FaceMap& kZoomEyes = kZooms[3];
inline constexpr const FaceMap& kZoomBrows = kZooms[4];
static_assert(kZoomLips.faceOrigin.x == face::kLips.x && kZoomLips.faceOrigin.y == face::kLips.y,
              "the lips zoom centres on the drawn mouth");

// Image sizes (pixels = design units at scale 1); each image is centred on its scene position.
constexpr Placement kGirlImage = pictureOf(MakeupPicture::Girl);
constexpr Placement kEyeWhiteImage = pictureOf(MakeupPicture::EyeWhite);
constexpr Placement kHairImage = pictureOf(MakeupPicture::Hair);
constexpr Placement kEyeLinerImage = pictureOf(MakeupPicture::EyeLiner);
constexpr Placement kEyeWhiteCloseUp = placed(sp_content::kMakeupEyeWhiteCloseUp);
// Face layer "makeup_use_item_%d_%d.png" (category, item) sizes by category number.
constexpr const char* kFaceLayerFile = sp_content::kMakeupFaceLayerFormat;
constexpr std::array<Size, 12> kFaceLayerSize = [] {
    std::array<Size, 12> a{};
    for (int k = 1; k <= sp_content::kMakeupCategoryCount; ++k) a[k] = sp_content::kMakeupCategories[k].art;
    return a;
}();
// What the item drawings of a category may cover, in face space, so that the face layer and the
// close-up (its region magnified by the zoom) both hold them inside the popup's window.
constexpr Rect kItemReach[12] = {{},
                                 {165, 695, 470, 790},   // eyeball: the eye openings
                                 {153, 580, 477, 684},   // blush: both cheeks
                                 {150, 781, 480, 823},   // eyebrow
                                 {150, 698, 485, 816},   // eyelash, upper and lower
                                 {156, 694, 480, 804},   // eyeshadow: the lids and under the eyes
                                 {242, 536, 382, 624},   // lipstick
                                 {},
                                 {156, 720, 480, 818},   // candy eyeshadow
                                 {},
                                 {242, 536, 382, 624},   // fruit lips
                                 {242, 536, 382, 624}};  // candy lips
// Close-up layers by category number: position in the popup, size, and the zoom that draws them.
struct CloseUp {
    const char* file;  // with the item number
    Pt pos;
    Size size;
    const FaceMap* zoom;
};
constexpr std::array<CloseUp, 12> kCloseUp = [] {
    std::array<CloseUp, 12> a{};
    for (int k = 1; k <= sp_content::kMakeupCategoryCount; ++k) {
        const sp_content::MakeupCloseUp& c = sp_content::kMakeupCloseUps[k];
        if (c.file) a[k] = {c.file, c.at, c.art, &kZooms[c.mode]};
    }
    return a;
}();
constexpr bool isRealCategory(int k) { return k >= 1 && k <= sp_content::kMakeupCategoryCount && sp_content::kMakeupCategories[k].name; }
// The tray a category button opens: 7 and 9 are the eyelash and lipstick trays under other buttons.
constexpr int trayCategory(int k) { return sp_content::kMakeupCategories[k].tray; }
}  // namespace makeup

// A whole figure of the girl: where her face goes and the heights and half widths of her body.
struct Figure {
    FaceMap face;
    float x;                        // the body's middle
    float neckY, shoulderHalf;
    float waistY, waistHalf;
    float hemY, hemHalf;            // the skirt's hem
    float ankleY, feetY;
    float legGap, legWidth, armWidth;
    float line;                     // outline width
};

// --- dress-up (level 3): the same girl, full figure -----------------------------------------------
// Scene positions are the scene's; sizes are this model's. Every worn and makeup layer is drawn in
// canvas coordinates at its position, so it lands on the body drawn in "Dressup_character.png".
namespace dressup {
constexpr FaceMap kFace = {{317.5f, 741}, {295, 950}, 0.23f};
constexpr Figure kFigure = {kFace, 300, 872, 46, 640, 26, 470, 92, 236, 200, 17, 26, 16, 3};
inline constexpr const sp_content::DecorLevel& kLevel = sp_content::kDressup;
constexpr Placement kEyeWhite = placed(kLevel.sprites[0]);
constexpr Placement kBody = placed(kLevel.sprites[1]);
constexpr Placement kEyeLiner = placed(kLevel.sprites[2]);
constexpr Pt kHandLeft = {226, 610};          // hands hang clear of the skirt
constexpr Pt kHandRight = {374, 610};
constexpr float kHandRadius = 10;

// Layers 7 to 15 repeat a makeup category (makeup numbers, items 0..10) at the figure's scale.
struct MakeupLayer {
    int layer;            // "dressup_use_item_<layer>_%d.png"
    int makeupCategory;   // the makeup level's category number whose item it shows
    Pt pos;
    Size size;
};
constexpr std::array<MakeupLayer, sp_content::kMaxMakeupLayers> kMakeup = [] {
    std::array<MakeupLayer, sp_content::kMaxMakeupLayers> a{};
    for (int i = 0; i < sp_content::kMaxMakeupLayers; ++i) {
        const sp_content::MakeupLayer& l = kLevel.makeup[i];
        a[i] = {l.layer, l.makeupCategory, l.at, l.art};
    }
    return a;
}();
constexpr int kMakeupItems = sp_content::kMakeupItems;  // items 1..10; 0 is the face before any makeup

// Worn families by category number: 1 dress, 2 hair, 3 necklace, 4 earrings, 5 shoes, 6 bag.
constexpr int kFamilies = kLevel.categoryCount;
constexpr int kItems = kLevel.categories[0].items;  // items 1..10; 0 is the plain look before a choice
constexpr auto kWorn = wornPositions<kFamilies>(kLevel);
constexpr auto kWornSize = wornSizes<kFamilies>(kLevel);
constexpr Size kNothing = {8, 8};  // image 0 of necklace, earrings and bag: nothing is worn
inline Placement worn(int family, const char* file) { return {file, kWorn[family], kWornSize[family]}; }
}  // namespace dressup

// The girl on the home screen: a sweeter, big-headed figure with the same face.
namespace home {
constexpr Placement kCharacter = {"Main_Character_1.png", {393, 346}, {400, 700}};
constexpr Figure kFigure = {{face::kCentre, {393, 560}, 0.40f}, 393, 462, 70, 330, 46, 190, 128, 70, 22, 27, 34, 26, 4};
}  // namespace home

// --- menus: sizes of the screens' images (buttons stay at least about 90 units across) -------
namespace ui {
constexpr Size kSplashTitle = {560, 260};      // "SP_Loading_Title.png" at (320, 913)
constexpr Size kLoadingText = {330, 90};       // "LOADING.png" at (303, 409)
constexpr Size kBarBack = {480, 68};           // "SP_Loading_Back.png" at (320, 320)
constexpr Size kBarFill = {452, 42};           // "SP_Loading_Progress.png" at (321, 321)
constexpr Size kHomeTitle = {520, 250};        // "mainscreen_title.png" at (357, 926)
constexpr Size kPlay = {230, 128};             // "mainscreen_Play.png" at (130, 686)
constexpr Size kRoundButton = {94, 94};        // Sound, More, settings_%d (slide 1.2 widths apart)
constexpr Pt kHomeSoundPos = {60, 60};         // the home screen's buttons once slid in
constexpr Pt kHomeMorePos = {60, 155};
constexpr Pt kHomePlayPos = {130, 686};
constexpr Pt kHomeTitlePos = {357, 926};
constexpr Size kHomeButton = {96, 96};         // "Home.png" at (69, 1043), and in the final view at (50, 1085)
constexpr Size kLevelCard = {470, 640};        // "Level_main_new_%d.png" at (320, 568)
constexpr Size kLock = {150, 184};             // "lock.png" at the card's centre
constexpr Size kRatePanel = {582, 440};        // "RP_Back_Panel.png": stars at x = 93 + 99 i, W/2 = 291
constexpr Size kStarOff = {92, 88};            // "RP_Star_Off.png"
constexpr Size kStarOn = {80, 76};             // "RP_Star_On.png", inside the off star at (w/2, 0.49 h)
constexpr Size kRateButton = {280, 96};        // "RP_Rate.png", "RP_Contect.png" at (W/2, 0.25 H)
constexpr Size kRateTitle = {340, 100};        // "RP_Rate_Us.png" at (W/2, 0.83 H)
constexpr Size kRateClose = {84, 84};          // "Rate_Close_Button.png" at (537, 368) in the panel
constexpr Size kAdSize = {640, 150};           // "Ad_Size.png", hangs below the canvas
}  // namespace ui

// --- decoration scenes (levels 3 to 5): item panels and buttons -----------------------------------
// Open panels stay on the canvas; lists show several buttons and scroll for the rest. Positions,
// gaps and sizes are the levels' tables' (`layout`).
namespace decor {
struct Panel {
    const char* file;
    Pt open;          // where the panel sits while a category is open
    Size size;
    Size button;      // one item button
    float gap;        // between buttons along the list
    bool vertical;
    Size view;        // the list's visible window
    Pt list;          // the list's lower-left corner in the panel
};
constexpr Panel panelOf(const sp_content::DecorLevel& level) {
    const sp_content::ItemPanel& p = level.layout.items;
    return {p.file, p.open, p.art, p.button, p.gap, p.vertical, p.view(), p.listAt};
}
constexpr Panel kDressUp = panelOf(sp_content::kDressup);
constexpr Panel kRoom = panelOf(sp_content::kRoom);
constexpr Panel kTree = panelOf(sp_content::kTree);
constexpr float kListCross = sp_content::kRoom.layout.items.cross;  // buttons centred on x = 60 (vertical)
constexpr float kTreeListCross = sp_content::kTree.layout.items.cross;  // or y = 40 (horizontal)
static_assert(sp_content::kDressup.layout.items.cross == kListCross, "the vertical lists share one column");

// The category buttons: a column (y falls) or a row (x grows) from the first, stepping by size + gap.
struct Tools {
    const char* format;
    int count;
    Pt first;
    bool column;
    float gap;
    Size button;
};
constexpr Tools toolsOf(const sp_content::DecorLevel& level) {
    const sp_content::ButtonLine& b = level.layout.categoryButtons;
    return {level.categoryButtonFormat, level.categoryCount, b.first, b.column, b.gap, b.art};
}
constexpr Tools kDressUpTools = toolsOf(sp_content::kDressup);
constexpr Tools kRoomTools = toolsOf(sp_content::kRoom);
constexpr Tools kTreeTools = toolsOf(sp_content::kTree);
constexpr Pt toolPos(const Tools& t, int number) {  // number 1..count
    const float step = (t.column ? t.button.h : t.button.w) + t.gap;
    return t.column ? Pt{t.first.x, t.first.y - (number - 1) * step} : Pt{t.first.x + (number - 1) * step, t.first.y};
}
// The panel images standing behind the category buttons.
constexpr Pt kRoomBackdrop = sp_content::kRoom.layout.backdrop.at;
constexpr Pt kTreeBackdrop = sp_content::kTree.layout.backdrop.at;

// "Dressup_panel_%d_%d.png", shown at 0.7 inside "Penal_Btn.png"
constexpr Size kDressUpIcon = sp_content::kDressup.layout.items.icon;
constexpr float kDressUpIconScale = sp_content::kDressup.layout.items.iconScale;
constexpr Size kDone = {100, 100};            // "Done_btn.png"
constexpr Pt kDressUpDone = sp_content::kDressup.layout.done;
constexpr Pt kRoomDone = sp_content::kRoom.layout.done;
constexpr Pt kTreeDone = sp_content::kTree.layout.done;
}  // namespace decor

// --- room (level 4) and tree (level 5) ---------------------------------------------------------------
// Category numbers: room 1 curtains, 2 garland, 3 wreath, 4 string lights, 5 wall picture, 6 rug;
// tree 1 garlands, 2 tree topper, 3 baubles, 4 presents, 5 hanging sweets.
namespace room {
inline constexpr const sp_content::DecorLevel& kLevel = sp_content::kRoom;
constexpr Placement kBackground = {kLevel.background, kCanvasCentre, kCanvas};
constexpr int kFamilies = kLevel.categoryCount;
constexpr int kItems = kLevel.categories[0].items;
constexpr auto kWorn = wornPositions<kFamilies>(kLevel);
constexpr auto kWornSize = wornSizes<kFamilies>(kLevel);
constexpr std::array<int, kFamilies + 1> kStartItem = [] {  // what the room shows before any choice
    std::array<int, kFamilies + 1> a{};
    for (int n = 1; n <= kFamilies; ++n) a[n] = kLevel.category(n).start;
    return a;
}();
constexpr float kFloorY = 330;                 // where the back wall meets the floor
constexpr float kWindowTop = 1000;
constexpr float kWindowBottom = 680;
constexpr float kWindowHalfWidth = 100;
constexpr float kWindowX = 318;
inline Placement worn(int family, const char* file) { return {file, kWorn[family], kWornSize[family]}; }
}  // namespace room

namespace tree {
inline constexpr const sp_content::DecorLevel& kLevel = sp_content::kTree;
constexpr Placement kTreeImage = placed(kLevel.sprites[0]);  // "Tree_Decoration.png", canvas-fitted
constexpr Pt kTree = kTreeImage.pos;
constexpr Placement kBackground = {kLevel.background, kCanvasCentre, kCanvas};
constexpr int kFamilies = kLevel.categoryCount;
constexpr auto kItems = itemCounts<kFamilies>(kLevel);
constexpr auto kWorn = wornPositions<kFamilies>(kLevel);
constexpr auto kWornSize = wornSizes<kFamilies>(kLevel);
constexpr float kTopY = 790;                   // tip of the tree, under the star (category 2)
constexpr float kFoliageBottomY = 170;
constexpr float kFoliageHalfWidth = 265;       // at the bottom tier
constexpr float kTrunkHalfWidth = 40;
constexpr float kTrunkBottomY = 120;
// Half width of the foliage at height y: three stacked tiers narrowing upwards.
inline float halfWidthAt(float y) {
    if (y < kFoliageBottomY || y > kTopY) return 0;
    const float t = (y - kFoliageBottomY) / (kTopY - kFoliageBottomY);  // 0 bottom, 1 tip
    const float tier = std::fmod(t * 3, 1.0f);                         // 0 at each tier's base
    return kFoliageHalfWidth * (1 - t) * (1 - 0.28f * tier) + 6;
}
inline Placement worn(int family, const char* file) { return {file, kWorn[family], kWornSize[family]}; }
}  // namespace tree

// --- final view: the three photos (canvas-sized pictures of the subjects) placed on the room -------
namespace finale {
constexpr Pt kRoomPhoto = kCanvasCentre;
constexpr Pt kTreePhoto = {550, 554};
constexpr Pt kDressPhoto = {242, 441};
constexpr Pt kHome = {50, 1085};
constexpr Pt kMore = {590, 1085};
// Where a point of a subject's scene shows in the final view.
constexpr Pt shown(Pt photoPos, Pt scenePoint) { return scenePoint + (photoPos - kCanvasCentre); }
}  // namespace finale

}  // namespace sp::art::geo
