// The dress-up scene's images: the dressing room, the girl's body with her eye layers, the makeup of
// the makeup level at her scale, the six worn families, and the category buttons, panel and list
// buttons with one icon per item.
#include <cmath>
#include <cstdio>
#include <string>

#include "resources/generator/art.h"
#include "resources/generator/decor_ui.h"
#include "resources/generator/dressup_outfits.h"
#include "resources/generator/girl.h"
#include "resources/generator/makeup_looks.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;

namespace {

// --- the dressing room ----------------------------------------------------------------------------

void background(Catalog& out) {
    Image im = Image::at(kCanvasCentre, kCanvas);
    cairo_t* cr = im.cr;
    // Ten stripes of 64 units span x from 0 to 640. Everything after this is painted back to front
    // on the same image, so the order of the steps decides what covers what.
    for (int i = 0; i < 10; ++i) {
        cairo_rectangle(cr, i * 64, 0, 64, kCanvas.h);
        fillOnly(cr, i % 2 ? pal::kLilac.mix(pal::kWhite, 0.7) : pal::kLilac.mix(pal::kWhite, 0.8));
    }
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 10; ++col) {
            // Odd columns sit half a step, 32 units, higher, which staggers the hearts. The lowest
            // are at y 300, just above the floor.
            heart(cr, {float(32 + col * 64), float(300 + row * 64 + (col % 2) * 32)}, 12);
            fillOnly(cr, pal::kWhite.withAlpha(0.45));
        }
    // Floor and a round stage rug under her feet.
    cairo_rectangle(cr, 0, 0, kCanvas.w, 280);
    fillVertical(cr, 280, pal::kWood.mix(pal::kPinkPale, 0.4), 0, pal::kWood);
    // The board lines converge towards x 320: each top end keeps 0.45 of the bottom end's distance
    // from it. For i = 0 the line runs from x -20 at the bottom to 167 at the top.
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, i * 90 - 20, 0);
        cairo_line_to(cr, 320 + (i * 90 - 340) * 0.45, 280);
    }
    strokeOnly(cr, pal::kWoodDeep.withAlpha(0.35), 3);
    // This strip spans y 270 to 290 and hides the seam between wall and floor at 280.
    cairo_rectangle(cr, 0, 270, kCanvas.w, 20);
    fillOutline(cr, pal::kWhite, pal::kLilacDeep.withAlpha(0.5), 3);
    ellipse(cr, {300, 195}, 190, 58);
    fillOutline(cr, pal::kPink, pal::kPinkDeep, 6);
    ellipse(cr, {300, 195}, 160, 44);
    strokeOnly(cr, pal::kWhite.withAlpha(0.8), 5);
    // A tall arched mirror behind her, with a soft spotlight.
    const float mirrorX = dressup::kFigure.x, mirrorBottom = 300, mirrorTop = 1030, mirrorHalf = 170;
    // The lambda only builds the path, and every paint call consumes it, so the glass calls it
    // once for the fill and again for the edge. The inset shrinks the radius but not the height
    // where the arc begins, 860, so the arches stay concentric: inset 16 gives radius 154.
    const auto arch = [&](float inset) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, mirrorX - mirrorHalf + inset, mirrorBottom + inset);
        cairo_line_to(cr, mirrorX - mirrorHalf + inset, mirrorTop - mirrorHalf);
        // With y pointing up, going from pi down to 0 in the negative direction passes over the
        // top.
        cairo_arc_negative(cr, mirrorX, mirrorTop - mirrorHalf, mirrorHalf - inset, 3.14159265, 0);
        cairo_line_to(cr, mirrorX + mirrorHalf - inset, mirrorBottom + inset);
        cairo_close_path(cr);
    };
    arch(0);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 5);
    arch(16);
    fillVertical(cr, mirrorTop, pal::kSky.mix(pal::kWhite, 0.55), mirrorBottom, pal::kLilac.mix(pal::kWhite, 0.6));
    arch(16);
    strokeOnly(cr, pal::kGoldDeep, 3);
    for (int i = 0; i < 3; ++i) {  // glints on the glass
        cairo_move_to(cr, mirrorX - 120 + i * 26, 700 + i * 40);
        cairo_line_to(cr, mirrorX - 60 + i * 26, 820 + i * 40);
    }
    strokeOnly(cr, pal::kWhite.withAlpha(0.7), 8);
    for (int i = 0; i < 9; ++i) {  // pearls along the frame's arch
        // The half step keeps pearls off the two ends of the arc: they stand at 10, 30 and so on
        // up to 170 degrees. Their radius of 162 is the middle of the 16 unit frame.
        const double a = 3.14159265 * (i + 0.5) / 9;
        circle(cr, {float(mirrorX + (mirrorHalf - 8) * std::cos(a)), float(mirrorTop - mirrorHalf + (mirrorHalf - 8) * std::sin(a))}, 5);
        fillOutline(cr, pal::kWhite, pal::kGoldDeep, 1.5);
    }
    for (int side = -1; side <= 1; side += 2) bow(cr, {mirrorX + side * mirrorHalf, mirrorTop - mirrorHalf}, 30, pal::kRed);
    ellipse(cr, {300, 640}, 230, 460);
    fillRadial(cr, {300, 640}, 460, pal::kWhite.withAlpha(0.4), pal::kWhite.withAlpha(0));
    scallopedValance(cr, kCanvas.w, 1080, 40, pal::kPinkDeep);
    scatterSnow(cr, kCanvas, 30, 23, 0.5);
    im.save(out, dressup::kLevel.background);
}

// --- the girl ---------------------------------------------------------------------------------------

void girl(Catalog& out) {
    {
        Image im = Image::placed(dressup::kBody);
        drawDressupBody(im.cr);
        im.save(out, dressup::kBody.file);
    }
    {
        Image im = Image::placed(dressup::kEyeWhite);
        // The eye layers use the same face map as the head in drawDressupBody, which is what makes
        // them line up with the openings in it.
        withFaceMap(im.cr, dressup::kFace, [&] { drawEyeWhites(im.cr); });
        im.save(out, dressup::kEyeWhite.file);
    }
    {
        Image im = Image::placed(dressup::kEyeLiner);
        withFaceMap(im.cr, dressup::kFace, [&] { drawEyeLiner(im.cr); });
        im.save(out, dressup::kEyeLiner.file);
    }
    // A layer has two numbers: layer.layer goes into the file name, while layer.makeupCategory
    // picks the drawing. Its place and size are the same for all its items, so the placement
    // ignores the item.
    for (const dressup::MakeupLayer& layer : dressup::kMakeup)
        drawItems(out, dressup::kLevel.wornFormat, layer.layer, 0, dressup::kMakeupItems,
                  [&](const char* file, int) { return Placement{file, layer.pos, layer.size}; },
                  [&](cairo_t* cr, int item) {
                      withFaceMap(cr, dressup::kFace, [&] { drawMakeupItem(cr, layer.makeupCategory, item); });
                  });
}

// Image 0 of the necklace, earrings and bag: nothing worn yet, a small transparent image.
bool wornIsEmpty(int family, int item) { return item == 0 && (family == 3 || family == 4 || family == 6); }

// Families count from 1, and the same number selects the placement and the drawing in drawWorn. An
// empty item keeps its family's position but shrinks to kNothing.
void outfits(Catalog& out) {
    for (int family = 1; family <= dressup::kFamilies; ++family)
        drawItems(out, dressup::kLevel.wornFormat, family, dressup::kLevel.firstImage, dressup::kItems,
                  [&](const char* file, int item) {
                      return wornIsEmpty(family, item) ? Placement{file, dressup::kWorn[family], dressup::kNothing}
                                                       : dressup::worn(family, file);
                  },
                  [&](cairo_t* cr, int item) { drawWorn(cr, family, item); });
}

// --- buttons, panel and icons ---------------------------------------------------------------------------

// The part of the canvas each family's icon shows.
Rect iconBox(int family) {
    // These boxes are canvas coordinates and crop to the part worth showing, such as a single
    // earring of 20 by 40 units. They have to follow if the figure moves; the default case follows
    // by itself, since it uses the whole worn image's box.
    switch (family) {
    case 2: return {235, 860, 380, 1080};
    case 3: return {270, 826, 330, 886};
    case 4: return {240, 896, 260, 936};  // one earring
    case 6: return {330, 505, 406, 625};
    default: return boxOf(dressup::kWorn[family], dressup::kWornSize[family]);
    }
}

void panelAndButtons(Catalog& out) {
    // The three tables are indexed by family, so slot 0 is only a filler. A further family needs
    // an entry in each.
    const Rgba fills[7] = {{}, pal::kPink, pal::kGold, pal::kMint, pal::kLilac, pal::kSky, pal::kRed};
    const Rgba deeps[7] = {{}, pal::kPinkDeep, pal::kGoldDeep, pal::kMintDeep, pal::kLilacDeep, pal::kSkyDeep, pal::kRedDeep};
    // The item drawn on each category button, for example item 4 for family 2.
    const int iconItem[7] = {0, 1, 4, 2, 3, 1, 3};
    for (int family = 1; family <= dressup::kFamilies; ++family) {
        const std::string name = numbered(decor::kDressUpTools.format, family, 0);
        categoryButton(out, name, decor::kDressUpTools.button, fills[family], deeps[family], [&](cairo_t* cr, double r) {
            drawShrunk(cr, iconBox(family), r, [&] { drawWorn(cr, family, iconItem[family]); });
        });
        // Item 0 gets no button of its own, so the list starts at 1.
        for (int item = 1; item <= dressup::kItems; ++item) {
            Image im = Image::local(decor::kDressUpIcon);
            drawShrunk(im.cr, iconBox(family), decor::kDressUpIcon.w * 0.46, [&] { drawWorn(im.cr, family, item); });
            im.save(out, numbered(dressup::kLevel.itemButtonFormat, family, item));
        }
    }
    itemPanel(out, decor::kDressUp, pal::kPink, pal::kPinkDeep);
    itemTile(decor::kDressUp.button, pal::kPinkPale, pal::kPinkDeep).save(out, dressup::kLevel.layout.items.frame);
    // The tile is kept in a variable because the red disc and the cross are drawn on it before it
    // is saved.
    Image close = itemTile(decor::kDressUp.button, pal::kPinkPale, pal::kRedDeep);
    const double r = decor::kDressUp.button.w * 0.26;
    circle(close.cr, {0, 0}, r * 1.3);
    fillOutline(close.cr, pal::kRed, pal::kRedDeep, 4);
    // The two passes give the two diagonals of the cross, stroked together afterwards. For a
    // button 100 wide r is 26, so each arm reaches 15.6 from the centre, inside the disc of radius
    // 33.8.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(close.cr, -r * 0.6, s * r * 0.6);
        cairo_line_to(close.cr, r * 0.6, -s * r * 0.6);
    }
    strokeOnly(close.cr, pal::kWhite, r * 0.35);
    close.save(out, dressup::kLevel.layout.items.removeButton);
}
}  // namespace

void drawDressupArt(Catalog& out) {
    background(out);
    girl(out);
    outfits(out);
    panelAndButtons(out);
}

}  // namespace sp::art
