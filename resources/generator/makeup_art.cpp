// The makeup scene's images: the vanity room, the girl with open eyes, her eye whites, liner and
// hair, the fourteen face-layer families, the zoom popup with its four close-up frames, the window's
// corners laid over them and every close-up family. The bar, the buttons and the trays are in makeup_buttons.cpp.
#include <string>

#include "resources/generator/art.h"
#include "resources/generator/girl.h"
#include "resources/generator/makeup_buttons.h"
#include "resources/generator/makeup_looks.h"
#include "resources/generator/numbered.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;
using namespace geo::makeup;

namespace {
constexpr double kPi = 3.14159265358979323846;
// The start state of a variant that is off shows nothing: a tiny clear image costs no atlas room.
constexpr Size kBlankSize = {8, 8};
constexpr Rgba kWall = hex(0xf6d6ee);
constexpr Rgba kWallStripe = hex(0xfbe6f4);
constexpr Rgba kWindowBackdrop = hex(0xfde8f1);

// Used for item 0 of a category without a start look. The file is still written, so the numbered
// family keeps an entry for 0.
void saveBlank(Catalog& out, const std::string& name) {
    Image im = Image::local(kBlankSize);
    im.save(out, name);
}

// --- the room ----------------------------------------------------------------------------------------

void vanityLights(cairo_t* cr, Pt c, double rx, double ry) {
    const Rgba bulbs[] = {pal::kGold, pal::kWhite, pal::kPink, pal::kWhite};
    for (int i = 0; i < 22; ++i) {
        // The 22 bulbs run from -27 to 207 degrees, about 11 degrees apart. With y pointing up,
        // that arc is symmetric about the top and leaves the lowest 126 degrees bare.
        const double a = kPi * (-0.15 + 1.3 * i / 21.0);
        const Pt p = {float(c.x + rx * std::cos(a)), float(c.y + ry * std::sin(a))};
        circle(cr, p, 20);
        fillRadial(cr, p, 20, pal::kGold.withAlpha(0.45), pal::kGold.withAlpha(0));
        circle(cr, p, 10);
        fillOutline(cr, bulbs[i % 4], pal::kGoldDeep, 2.5);
    }
}

void background(Catalog& out) {
    Image im = Image::placed({"makeup_bg.png", kCanvasCentre, kCanvas});
    cairo_t* cr = im.cr;
    // 16 stripes of 40 cover x from 0 to 640; a wider canvas would need more of them.
    for (int i = 0; i < 16; ++i) {
        cairo_rectangle(cr, i * 40, 0, 40, kCanvas.h);
        fillOnly(cr, i % 2 ? kWall : kWallStripe);
    }
    // Little hearts on the wallpaper.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by 40, half the column spacing, so the hearts sit staggered: row 0
            // starts at x = 40, row 1 at x = 80.
            heart(cr, {float(40 + col * 80 + (row % 2) * 40), float(260 + row * 64)}, 12);
            fillOnly(cr, pal::kPink.withAlpha(0.25));
        }
    // The vanity mirror behind the girl, ringed with light bulbs.
    const Pt mirror = {320, 700};
    // The frame is what stays visible of this ellipse once the glass is painted over it: 300
    // against 276 leaves a band 24 wide. The bulbs follow radii 288 and 388, the middle of that
    // band.
    ellipse(cr, mirror, 300, 400);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 6);
    ellipse(cr, mirror, 276, 376);
    fillRadial(cr, {mirror.x - 60, mirror.y + 120}, 420, hex(0xeaf6ff), hex(0xb9d8f0));
    ellipse(cr, {mirror.x - 150, mirror.y + 190}, 30, 110);
    fillOnly(cr, pal::kWhite.withAlpha(0.35));
    vanityLights(cr, mirror, 288, 388);
    // A garland along the top with candy canes at its ends.
    smoothOpen(cr, {{0, 1100}, {160, 1060}, {320, 1085}, {480, 1060}, {640, 1100}});
    // The dark stroke has to come first: the 9-wide one on the same curve then leaves 3.5 of dark
    // green showing along either side.
    strokeOnly(cr, pal::kGreenDeep, 16);
    smoothOpen(cr, {{0, 1100}, {160, 1060}, {320, 1085}, {480, 1060}, {640, 1100}});
    strokeOnly(cr, pal::kGreen, 9);
    for (int i = 0; i < 9; ++i) {
        circle(cr, {float(30 + i * 73), float(i % 2 ? 1066 : 1080)}, 9);
        fillOutline(cr, i % 3 ? pal::kRed : pal::kGold, pal::kLine, 2);
    }
    candyCane(cr, {40, 860}, 150, -8);
    candyCane(cr, {600, 860}, 150, 8);
    for (int i = 0; i < 6; ++i) snowflake(cr, {float(i % 2 ? 600 : 40), float(380 + i * 70)}, 14, pal::kWhite);
    im.save(out, "makeup_bg.png");
}

// --- the girl and her fixed layers -----------------------------------------------------------------

void girl(Catalog& out) {
    Image im = Image::placed(kGirlImage);
    drawGirlWithOpenEyes(im.cr);
    im.save(out, kGirlImage.file);
}

// The placement handed to Image::placed selects the region, and the draw call only receives the
// context. Take the placement and the file name from the same constant, or a layer is saved under
// another layer's name.
void eyeParts(Catalog& out) {
    {
        Image im = Image::placed(kEyeWhiteImage);
        drawEyeWhites(im.cr);
        im.save(out, kEyeWhiteImage.file);
    }
    {
        Image im = Image::placed(kEyeLinerImage);
        drawEyeLiner(im.cr);
        im.save(out, kEyeLinerImage.file);
    }
    {
        Image im = Image::placed(kHairImage);
        drawMakeupHair(im.cr);
        im.save(out, kHairImage.file);
    }
}

// Writes items 0 to kMakeupItems for each real category, so a family has kMakeupItems + 1 files.
// The numbers k and n that pick the drawing also form the file name, so renumbering a category or
// an item changes both.
void faceLayers(Catalog& out) {
    for (int k = 1; k <= 11; ++k) {
        if (!isRealCategory(k)) continue;
        for (int n = 0; n <= kMakeupItems; ++n) {
            const std::string name = numbered(kFaceLayerFile, k, n);
            if (n == 0 && !hasStartLook(k)) {
                saveBlank(out, name);
                continue;
            }
            Image im = Image::placed({"", kFaceLayer[k], kFaceLayerSize[k]});
            drawMakeupItem(im.cr, k, n);
            im.save(out, name);
        }
    }
}

// --- the zoom popup -------------------------------------------------------------------------------

void windowPath(cairo_t* cr, double grow = 0) {
    // Growing moves all four sides out and adds the same amount to the corner radius, which keeps
    // the corners concentric. With grow = 6 the window gets 12 wider and 12 taller and its radius
    // 6 larger.
    roundedRect(cr, kZoomWindow.x0 - grow, kZoomWindow.y0 - grow, kZoomWindow.x1 - kZoomWindow.x0 + 2 * grow,
                kZoomWindow.y1 - kZoomWindow.y0 + 2 * grow, kZoomWindowRadius + grow);
}

void drawCard(cairo_t* cr) {
    const Rect card = Placement{"", kPopup, kPopupSize}.box();
    const double r = 56, inset = 4;
    roundedRect(cr, card.x0 + inset, card.y0 + inset - 4, card.x1 - card.x0 - 2 * inset, card.y1 - card.y0 - 2 * inset, r);
    fillOnly(cr, pal::kShadow);
    roundedRect(cr, card.x0 + inset, card.y0 + inset, card.x1 - card.x0 - 2 * inset, card.y1 - card.y0 - 2 * inset, r);
    cairo_path_t* edge = cairo_copy_path(cr);
    fillStripes(cr, pal::kWhite, pal::kPink, 14, 45);
    cairo_append_path(cr, edge);
    strokeOnly(cr, pal::kPinkDeep, 5);
    cairo_path_destroy(edge);
    windowPath(cr, 6);
    fillOutline(cr, pal::kCream, pal::kPinkDeep.withAlpha(0.5), 3);
}

// A frosting rim around the window, reaching kRimInside into it.
constexpr double kRimInside = 2.5;
void drawRim(cairo_t* cr) {
    windowPath(cr, 2);
    strokeOnly(cr, pal::kWhite, 9);
    windowPath(cr, 2);
    strokeOnly(cr, pal::kPinkDeep.withAlpha(0.6), 2.5);
}

void popupCard(Catalog& out) {
    Image im = Image::placed({"", kPopup, kPopupSize});
    drawCard(im.cr);
    im.save(out, "MakeupView_Zoom_Popup.png");
}

// The face's layers a close-up copies are clipped to the window's rectangle 4 units inside its edge,
// clear of the rim along the sides; at the corners the rectangle reaches past the rounded window.
// Four small images laid over the close-ups draw the card and the rim again there, corner by corner:
// 1 bottom left, 2 bottom right, 3 top left, 4 top right.
void windowCorners(Catalog& out) {
    const Rect clip = {kZoomWindow.x0 + kZoomClipInset, kZoomWindow.y0 + kZoomClipInset, kZoomWindow.x1 - kZoomClipInset,
                       kZoomWindow.y1 - kZoomClipInset};
    const float side = kZoomWindowRadius - kZoomClipInset;
    for (int corner = 1; corner <= 4; ++corner) {
        const bool right = corner % 2 == 0, top = corner > 2;
        const Pt centre = {right ? clip.x1 - side / 2 : clip.x0 + side / 2, top ? clip.y1 - side / 2 : clip.y0 + side / 2};
        Image im = Image::placed({"", centre, {side, side}});
        cairo_t* cr = im.cr;
        cairo_save(cr);
        cairo_rectangle(cr, centre.x - side / 2, centre.y - side / 2, side, side);
        windowPath(cr, -kRimInside);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        drawCard(cr);
        drawRim(cr);
        cairo_restore(cr);
        im.save(out, numbered(kZoomCornerFile, corner));
    }
}

struct ZoomFrame {
    int mode;  // its file and magnification are the mode's
    FacePicture parts;
};
// A frame draws the girl alone, none of the features a player chooses (eye colour, lashes, brows,
// lips): the scene lays what the face wears over it, a mode's own categories in its close-up layers
// and the rest as the face's layers magnified. Where her eyes show in the window they are openings,
// so the eye white and colour laid under the frame show through them, as on the face.
const ZoomFrame kFrames[] = {
    {1, {Eyes::Closed, false, false}},
    {2, {Eyes::Openings, false, false}},
    {3, {Eyes::Openings, false, false}},
    {4, {Eyes::Openings, false, false}},
};

void zoomFrames(Catalog& out) {
    for (const ZoomFrame& z : kFrames) {
        const FaceMap& zoom = kZooms[z.mode];
        Image im = Image::placed({"", kPopup, kPopupSize});
        cairo_t* cr = im.cr;
        cairo_save(cr);
        windowPath(cr);
        cairo_clip(cr);
        withFaceMap(cr, zoom, [&] { drawFacePicture(cr, z.parts); });
        // The mirror's glow behind her, kept out of the eye openings the layers below show through.
        if (z.parts.eyes == Eyes::Openings) {
            withFaceMap(cr, zoom, [&] {
                cairo_rectangle(cr, 0, 0, kCanvas.w, kCanvas.h);
                eyeOpeningsPath(cr);
            });
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        setColour(cr, kWindowBackdrop);
        cairo_paint(cr);
        cairo_restore(cr);
        drawRim(cr);
        im.save(out, sp_content::kMakeupZoomModes[z.mode].frame);
    }
}

// Repeats the numbering and blank rule of faceLayers with the same drawMakeupItem, only zoomed by
// the category's map, so an item looks alike in the popup and on the girl. The eye whites use
// kZoomEyes, the map of the frame with eye openings, so that they line up behind it.
void closeUps(Catalog& out) {
    {
        Image im = Image::placed(kEyeWhiteCloseUp);
        withFaceMap(im.cr, kZoomEyes, [&] { drawEyeWhites(im.cr); });
        im.save(out, kEyeWhiteCloseUp.file);
    }
    for (int k = 1; k <= 11; ++k) {
        if (!isRealCategory(k)) continue;
        const CloseUp& c = kCloseUp[k];
        for (int n = 0; n <= kMakeupItems; ++n) {
            const std::string name = numbered(c.file, n);
            if (n == 0 && !hasStartLook(k)) {
                saveBlank(out, name);
                continue;
            }
            Image im = Image::placed({"", c.pos, c.size});
            withFaceMap(im.cr, *c.zoom, [&] { drawMakeupItem(im.cr, k, n); });
            im.save(out, name);
        }
    }
}
}  // namespace

void drawMakeupArt(Catalog& out) {
    background(out);
    girl(out);
    eyeParts(out);
    faceLayers(out);
    popupCard(out);
    zoomFrames(out);
    windowCorners(out);
    closeUps(out);
    drawMakeupBarAndTrays(out);
}

}  // namespace sp::art
