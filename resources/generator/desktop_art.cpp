// Images of the desktop host: the exit dialog's panel and its picture-only buttons (stay: a play
// arrow; leave: an open door), and the window and launcher icon.
#include <cmath>

#include "resources/generator/art.h"
#include "resources/generator/ornaments.h"

namespace sp::art {
namespace {

constexpr Size kExitPanel{460, 300};
constexpr Size kExitButton{150, 150};
constexpr Size kIcon{256, 256};

void playArrow(cairo_t* cr, double r) {
    polygon(cr, {{float(-r * 0.26), float(-r * 0.38)}, {float(-r * 0.26), float(r * 0.38)}, {float(r * 0.42), 0}});
    fillOutline(cr, pal::kWhite, pal::kGreenDeep, r * 0.06);
}

// A door standing open, with an arrow walking out of it.
void openDoor(cairo_t* cr, double r) {
    roundedRect(cr, -r * 0.42, -r * 0.46, r * 0.5, r * 0.92, r * 0.06);
    fillOutline(cr, pal::kWoodDeep, pal::kWhite, r * 0.07);
    polygon(cr, {{float(-r * 0.42), float(-r * 0.46)}, {float(-r * 0.1), float(-r * 0.56)},
                 {float(-r * 0.1), float(r * 0.36)}, {float(-r * 0.42), float(r * 0.46)}});
    fillOutline(cr, pal::kWood, pal::kWhite, r * 0.05);
    circle(cr, {float(-r * 0.18), float(-r * 0.04)}, r * 0.05);
    fillOnly(cr, pal::kGold);
    outlinedLine(cr, {float(r * 0.02), 0}, {float(r * 0.38), 0}, r * 0.12, pal::kWhite, pal::kRedDeep, 0);
    polygon(cr, {{float(r * 0.3), float(r * 0.2)}, {float(r * 0.56), 0}, {float(r * 0.3), float(-r * 0.2)}});
    fillOnly(cr, pal::kWhite);
}

void exitDialog(Catalog& out) {
    {
        Image im = Image::local(kExitPanel);
        const Size s = kExitPanel;
        stripedCard(im.cr, {0, -6}, {s.w - 10, s.h - 12}, 48, pal::kCream, pal::kPinkPale, pal::kPinkDeep, 10);
        roundedBox(im.cr, {0, 0}, {s.w - 36, s.h - 38}, 36);
        strokeOnly(im.cr, pal::kWhite, 5);
        // A peppermint on each top corner, the game's sweets.
        for (int side = -1; side <= 1; side += 2) peppermint(im.cr, {float(side * (s.w / 2 - 34)), float(s.h / 2 - 34)}, 24);
        im.save(out, "Exit_Panel.png");
    }
    const double r = kExitButton.w / 2 - 2;
    {
        Image im = Image::local(kExitButton);
        roundButton(im.cr, {0, 0}, r, pal::kGreen, pal::kGreenDeep);
        glossyHighlight(im.cr, {float(-r * 0.3), float(r * 0.45)}, {float(r * 0.7), float(r * 0.3)});
        playArrow(im.cr, r);
        im.save(out, "Exit_Stay.png");
    }
    {
        Image im = Image::local(kExitButton);
        roundButton(im.cr, {0, 0}, r, pal::kRed, pal::kRedDeep);
        glossyHighlight(im.cr, {float(-r * 0.3), float(r * 0.45)}, {float(r * 0.7), float(r * 0.3)});
        openDoor(im.cr, r);
        im.save(out, "Exit_Leave.png");
    }
}

// A peppermint candy with a star: what the launcher and the window's title bar show.
void icon(Catalog& out) {
    Image im = Image::local(kIcon);
    const double r = kIcon.w / 2 - 6;
    roundedBox(im.cr, {0, 0}, {float(2 * r), float(2 * r)}, r * 0.42);
    fillVertical(im.cr, r, pal::kPinkPale, -r, pal::kPink);
    roundedBox(im.cr, {0, 0}, {float(2 * r), float(2 * r)}, r * 0.42);
    strokeOnly(im.cr, pal::kPinkDeep, 8);
    peppermint(im.cr, {0, float(-r * 0.08)}, r * 0.62);
    star(im.cr, {float(r * 0.52), float(r * 0.55)}, r * 0.3, r * 0.13, 5);
    fillOutline(im.cr, pal::kGold, pal::kGoldDeep, 4);
    im.save(out, "sugarplum_icon.png");
}

}  // namespace

void drawDesktopArt(Catalog& out) {
    exitDialog(out);
    icon(out);
}

}  // namespace sp::art
