// Images of the menus: splash, home screen, level map, settings panel, rate popup, banner filler
// and the shared Done button.
#include <cmath>
#include <string>

#include "resources/generator/art.h"
#include "resources/generator/decoration_art.h"
#include "resources/generator/girl.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;

namespace {
constexpr double kPi = 3.14159265358979323846;

// --- shared pieces ------------------------------------------------------------------------------

void titleLogo(cairo_t* cr, Size s) {
    // "Sugarplum" in fat candy letters with a peppermint, a candy cane and a star.
    ribbon(cr, {0, float(-s.h * 0.26)}, {float(s.w * 0.78), float(s.h * 0.26)}, pal::kRed, pal::kRedDeep);
    text(cr, "Christmas Makeover", {0, float(-s.h * 0.235)}, s.h * 0.11, pal::kWhite, pal::kRedDeep, 0);
    // The word is painted three times at one size, each with a narrower outline than the last: the
    // shadow at 0.3 of the letter size, white at 0.28, deep pink at 0.12. What the narrower pass
    // leaves uncovered becomes the white rim and the shadow, so the order must stay widest first.
    const double size = s.h * 0.32;
    text(cr, "Sugarplum", {2, float(s.h * 0.06 - 6)}, size, pal::kShadow, pal::kShadow, size * 0.3);
    text(cr, "Sugarplum", {0, float(s.h * 0.06)}, size, pal::kPink, pal::kWhite, size * 0.28);
    text(cr, "Sugarplum", {0, float(s.h * 0.06)}, size, pal::kPink, pal::kPinkDeep, size * 0.12);
    // Glossy highlight on the letters.
    cairo_save(cr);
    // The letters are centred on 0.06 of the height and this band runs from 0.08 to 0.28, so the
    // pale repaint tints only the upper part of each letter. It has to use the same position and
    // size as the passes before it, or the highlight would slip off the letters.
    cairo_rectangle(cr, -s.w / 2, s.h * 0.08, s.w, s.h * 0.2);
    cairo_clip(cr);
    text(cr, "Sugarplum", {0, float(s.h * 0.06)}, size, pal::kPinkPale, pal::kPinkPale, 0);
    // Dropping the clip here lets the peppermint, cane, star and sparkles reach outside the
    // highlight band.
    cairo_restore(cr);
    peppermint(cr, {float(-s.w * 0.42), float(s.h * 0.3)}, s.h * 0.12);
    candyCane(cr, {float(s.w * 0.45), float(-s.h * 0.47)}, s.h * 0.4, -8);
    star(cr, {float(s.w * 0.1), float(s.h * 0.38)}, s.h * 0.08, s.h * 0.035, 5);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 3);
    sparkle(cr, {float(-s.w * 0.25), float(s.h * 0.4)}, s.h * 0.06, pal::kGold);
    sparkle(cr, {float(s.w * 0.3), float(s.h * 0.36)}, s.h * 0.05, pal::kWhite);
}

// Saves one outlined word as an image of its own. As in the title, the passes go from wide to
// narrow: a shadow moved 3 right and 4 down, the coloured outline, then a thin white line that
// parts the fill from the outline. All widths are fractions of the letter size, which is itself
// 0.62 of the image height, so a new size needs no other change.
void wordImage(Catalog& out, const std::string& name, const std::string& word, Size s, Rgba fill, Rgba line) {
    Image im = Image::local(s);
    const double size = s.h * 0.62;
    text(im.cr, word, {3, -4}, size, pal::kShadow, pal::kShadow, size * 0.22);
    text(im.cr, word, {0, 0}, size, fill, line, size * 0.2);
    text(im.cr, word, {0, 0}, size, fill, pal::kWhite, size * 0.05);
    im.save(out, name);
}

// Fills the whole canvas, so it has to be the first thing painted on a background. The y axis
// points up: the top colour belongs to kCanvas.h and the bottom colour to 0.
void candyGradientBackground(cairo_t* cr, Rgba top, Rgba bottom) {
    cairo_rectangle(cr, 0, 0, kCanvas.w, kCanvas.h);
    fillVertical(cr, kCanvas.h, top, 0, bottom);
}

// Scatters soft round lights that fade from 0.28 opacity in the middle to nothing at the edge. The
// positions come from a generator started with the caller's seed, so a different seed or count
// gives a different background. Centres start at y 200, which keeps the lights mostly off the
// ground.
void bokeh(cairo_t* cr, uint32_t seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // A braced list is evaluated left to right, so x is drawn from the generator before y.
        // Turning this into a function call with two arguments would leave that order to the
        // compiler and could move the lights.
        const Pt c = {float(rng.uniform(0, kCanvas.w)), float(rng.uniform(200, kCanvas.h))};
        const double r = rng.uniform(20, 70);
        circle(cr, c, r);
        fillRadial(cr, c, r, pal::kWhite.withAlpha(0.28), pal::kWhite.withAlpha(0));
    }
}

// --- icons on round buttons -----------------------------------------------------------------------

void speakerIcon(cairo_t* cr, double r, bool on) {
    // The speaker body: a small square back that widens into the cone at x = 0.1 r, where the
    // sound waves are centred.
    polygon(cr, {{float(-r * 0.5), float(-r * 0.2)}, {float(-r * 0.25), float(-r * 0.2)}, {float(r * 0.1), float(-r * 0.48)},
                 {float(r * 0.1), float(r * 0.48)}, {float(-r * 0.25), float(r * 0.2)}, {float(-r * 0.5), float(r * 0.2)}});
    fillOutline(cr, pal::kWhite, pal::kLine, r * 0.07);
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            // Starting a new sub-path stops cairo from joining the arc to an earlier point with a
            // straight line. The two waves have radii 0.25 r and 0.45 r and open about 46 degrees
            // to either side.
            cairo_new_sub_path(cr);
            cairo_arc(cr, r * 0.1, 0, r * 0.2 * i + r * 0.05, -0.8, 0.8);
            strokeOnly(cr, pal::kWhite, r * 0.1);
        }
    } else {
        // The muted form puts a red cross where the waves would be, so both forms share the same
        // speaker body.
        cairo_move_to(cr, r * 0.25, -r * 0.22);
        cairo_line_to(cr, r * 0.62, r * 0.22);
        cairo_move_to(cr, r * 0.25, r * 0.22);
        cairo_line_to(cr, r * 0.62, -r * 0.22);
        strokeOnly(cr, pal::kRed, r * 0.12);
    }
}

// Two joined notes: one open line makes the left stem, the slanted beam and the right stem. Each
// head sits 0.13 r left of its stem with a half width of 0.18 r, so its right end covers the foot
// of the stem.
void noteIcon(cairo_t* cr, double r) {
    cairo_move_to(cr, -r * 0.2, -r * 0.3);
    cairo_line_to(cr, -r * 0.2, r * 0.4);
    cairo_line_to(cr, r * 0.35, r * 0.5);
    cairo_line_to(cr, r * 0.35, -r * 0.2);
    strokeOnly(cr, pal::kWhite, r * 0.12);
    ellipse(cr, {float(-r * 0.33), float(-r * 0.33)}, r * 0.18, r * 0.14);
    fillOnly(cr, pal::kWhite);
    ellipse(cr, {float(r * 0.22), float(-r * 0.23)}, r * 0.18, r * 0.14);
    fillOnly(cr, pal::kWhite);
}

void gearIcon(cairo_t* cr, double r) {
    cairo_new_sub_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double rr = (i % 4 < 2) ? r * 0.58 : r * 0.44;
        // With no current point cairo treats the first line_to as a move_to, so the loop needs no
        // special first step.
        cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
    circle(cr, {0, 0}, r * 0.18);
    // The even-odd rule turns the inner circle into a hole whichever way it winds. The rule is
    // part of the context's state, so it is set back afterwards, or later shapes drawn on this
    // context would be filled by it too.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillOutline(cr, pal::kWhite, pal::kLine, r * 0.05);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void levelsIcon(cairo_t* cr, double r) {
    // Four small level cards: back to the level map.
    for (int i = 0; i < 4; ++i) {
        // Cards 0 and 1 form the upper row and 2 and 3 the lower one, with even numbers on the
        // left. Card 0 therefore lies at (-0.24 r, 0.24 r), which is where the gold star goes.
        const double x = (i % 2 ? 1 : -1) * r * 0.24, y = (i / 2 ? -1 : 1) * r * 0.24;
        roundedBox(cr, {float(x), float(y)}, {float(r * 0.38), float(r * 0.38)}, r * 0.08);
        fillOutline(cr, pal::kWhite, pal::kLine, r * 0.05);
    }
    star(cr, {float(-r * 0.24), float(r * 0.24)}, r * 0.13, r * 0.06, 5);
    fillOnly(cr, pal::kGold);
}

// The body's top edge is at 0.29 r and the small box above it starts at 0.25 r, so the two overlap
// and no gap shows. The lens and its glint are painted last, on top of the body.
void cameraIcon(cairo_t* cr, double r) {
    roundedBox(cr, {0, float(-r * 0.05)}, {float(r * 1.0), float(r * 0.68)}, r * 0.12);
    fillOutline(cr, pal::kWhite, pal::kLine, r * 0.06);
    roundedBox(cr, {float(-r * 0.15), float(r * 0.33)}, {float(r * 0.34), float(r * 0.16)}, r * 0.05);
    fillOutline(cr, pal::kWhite, pal::kLine, r * 0.05);
    circle(cr, {0, float(-r * 0.05)}, r * 0.24);
    fillOutline(cr, pal::kLilacDeep, pal::kLine, r * 0.05);
    circle(cr, {float(r * 0.07), float(r * 0.03)}, r * 0.07);
    fillOnly(cr, pal::kWhite);
}

// The wall is painted after the roof and reaches up to 0.05 r, just over the roof's lower edge at
// 0.02 r, which hides the seam. The door's foot and the wall's foot are both at -0.45 r.
void houseIcon(cairo_t* cr, double r) {
    polygon(cr, {{float(-r * 0.55), float(r * 0.02)}, {0, float(r * 0.52)}, {float(r * 0.55), float(r * 0.02)}});
    fillOutline(cr, pal::kRed, pal::kLine, r * 0.06);
    roundedBox(cr, {0, float(-r * 0.2)}, {float(r * 0.74), float(r * 0.5)}, r * 0.06);
    fillOutline(cr, pal::kWhite, pal::kLine, r * 0.06);
    roundedBox(cr, {0, float(-r * 0.28)}, {float(r * 0.2), float(r * 0.34)}, r * 0.06);
    fillOnly(cr, pal::kWoodDeep);
    // Snow on the roof.
    cairo_move_to(cr, -r * 0.5, r * 0.06);
    cairo_line_to(cr, 0, r * 0.48);
    cairo_line_to(cr, r * 0.5, r * 0.06);
    strokeOnly(cr, pal::kWhite, r * 0.08);
}

// Draws and saves a round button with an icon on it. The icon gets the button's radius and
// measures everything in fractions of it, so one icon fits any button size. The parameter is a
// plain function pointer: a lambda can be passed only if it captures nothing. The radius stays 2
// units inside half the width, and the image is taken to be as high as it is wide.
void roundIconButton(Catalog& out, const std::string& name, Size s, Rgba fill, Rgba deep, void (*icon)(cairo_t*, double)) {
    Image im = Image::local(s);
    const double r = s.w / 2 - 2;
    roundButton(im.cr, {0, 0}, r, fill, deep);
    icon(im.cr, r);
    im.save(out, name);
}

// --- splash --------------------------------------------------------------------------------------

void splash(Catalog& out) {
    {
        // The scene is painted from back to front in canvas coordinates: gradient, lights, glow,
        // snow, portrait badge, then the hills and the sweets standing on them. Moving a step
        // changes what covers what.
        Image im = Image::at(kCanvasCentre, kCanvas);
        candyGradientBackground(im.cr, pal::kPink, pal::kCream);
        bokeh(im.cr, 11, 14);
        circle(im.cr, {320, 913}, 330);
        fillRadial(im.cr, {320, 913}, 330, pal::kWhite.withAlpha(0.55), pal::kWhite.withAlpha(0));
        scatterSnow(im.cr, kCanvas, 70, 12, 0.7);
        // The girl's portrait in a candy frame between the title and the loading bar.
        const Pt badge = {320, 640};
        circle(im.cr, {badge.x, badge.y - 8}, 158);
        fillOnly(im.cr, pal::kShadow);
        // The badge is a stack of discs. The striped one has radius 158 and the mint one on top
        // 136, which leaves a striped ring 22 units wide; the shadow disc lies 8 units lower.
        circle(im.cr, badge, 158);
        fillStripes(im.cr, pal::kWhite, pal::kRed, 16, 45);
        circle(im.cr, badge, 136);
        // The circle is copied because filling uses up the current path, and the same outline is
        // needed twice more: to clip the portrait and to draw the rim. The copy belongs to this
        // code and must be released with cairo_path_destroy.
        cairo_path_t* window = cairo_copy_path(im.cr);
        fillVertical(im.cr, badge.y + 136, pal::kMintPale, badge.y - 136, pal::kMint);
        cairo_save(im.cr);
        cairo_append_path(im.cr, window);
        cairo_clip(im.cr);
        // The face's centre lands 10 units below the badge's centre at half size. The parts go
        // from back to front, so the head covers the back hair and shoulders and the front hair
        // falls over the head.
        withFaceMap(im.cr, {face::kCentre, {badge.x, badge.y - 10}, 0.5f}, [&] {
            drawBackHair(im.cr);
            drawShoulders(im.cr, Outfit::ChristmasDress);
            drawHead(im.cr, FaceLook{});
            drawFrontHair(im.cr, false);
        });
        // The clip has to end before the rim is stroked. The line is centred on the circle, so the
        // clip would cut away its outer half.
        cairo_restore(im.cr);
        cairo_append_path(im.cr, window);
        strokeOnly(im.cr, pal::kRedDeep, 5);
        cairo_path_destroy(window);
        // A holly sprig on the upper left of the frame: leaves from (170, 750) to (198, 774), then
        // berries at x 202, 214 and 226 with the middle one 10 units lower. The berries come
        // second so that they lie on the leaves.
        for (int i = 0; i < 3; ++i) {
            ellipse(im.cr, {float(badge.x - 150 + i * 14), float(badge.y + 110 + i * 12)}, 30, 15);
            fillOutline(im.cr, pal::kGreen, pal::kGreenDeep, 3);
        }
        for (int i = 0; i < 3; ++i) {
            circle(im.cr, {float(badge.x - 118 + i * 12), float(badge.y + 118 - (i % 2) * 10)}, 11);
            fillOutline(im.cr, pal::kRed, pal::kRedDeep, 3);
        }
        snowHills(im.cr, kCanvas.w, 230, 13);
        candyCane(im.cr, {70, 120}, 170, 8);
        candyCane(im.cr, {580, 110}, 150, -10);
        lollipop(im.cr, {150, 240}, 34, pal::kMint, pal::kWhite);
        lollipop(im.cr, {500, 250}, 30, pal::kPink, pal::kWhite);
        gumdrop(im.cr, {250, 130}, 26, pal::kGreen);
        gumdrop(im.cr, {400, 120}, 22, pal::kRed);
        im.save(out, "SP_Bg.png");
    }
    {
        Image im = Image::local(ui::kSplashTitle);
        titleLogo(im.cr, ui::kSplashTitle);
        im.save(out, "SP_Loading_Title.png");
    }
    wordImage(out, "LOADING.png", "LOADING", ui::kLoadingText, pal::kWhite, pal::kPinkDeep);
    {
        Image im = Image::local(ui::kBarBack);
        const Size s = ui::kBarBack;
        roundedBox(im.cr, {0, -3}, {s.w - 4, s.h - 6}, (s.h - 6) / 2);
        fillOnly(im.cr, pal::kShadow);
        roundedBox(im.cr, {0, 2}, {s.w - 8, s.h - 10}, (s.h - 10) / 2);
        fillOutline(im.cr, pal::kCream, pal::kPinkDeep, 6);
        // The groove is 2 units wider and higher than the progress image and centred at (1, 1), so
        // a bar centred on the same point has a margin of 1 unit all round. Both sizes come from
        // kBarFill and change together.
        roundedBox(im.cr, {1, 1}, {ui::kBarFill.w + 2, ui::kBarFill.h + 2}, (ui::kBarFill.h + 2) / 2);
        fillOnly(im.cr, pal::kPinkPale.mix(pal::kLine, 0.15));
        im.save(out, "SP_Loading_Back.png");
    }
    {
        Image im = Image::local(ui::kBarFill);
        const Size s = ui::kBarFill;
        roundedBox(im.cr, {0, 0}, s, s.h / 2);
        fillStripes(im.cr, pal::kPink, pal::kWhite, 14, 35);
        // The gloss is shorter than the bar by one bar height, which keeps it between the two
        // rounded ends.
        roundedBox(im.cr, {0, float(s.h * 0.22)}, {s.w - s.h, s.h * 0.22f}, s.h * 0.11);
        fillOnly(im.cr, pal::kWhite.withAlpha(0.4));
        im.save(out, "SP_Loading_Progress.png");
    }
}

// --- home ------------------------------------------------------------------------------------------

void gingerbreadHouse(cairo_t* cr, Pt base, double w) {
    const double h = w * 0.7;
    roundedRect(cr, base.x - w / 2, base.y, w, h, 8);
    fillOutline(cr, pal::kWood, pal::kWoodDeep, 5);
    polygon(cr, {{float(base.x - w * 0.62), float(base.y + h - 4)}, {base.x, float(base.y + h + w * 0.5)},
                 {float(base.x + w * 0.62), float(base.y + h - 4)}});
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.5), 5);
    // Five sweets along the eaves from -0.4 w to 0.4 w, starting and ending with mint.
    for (int i = 0; i < 5; ++i) {
        circle(cr, {float(base.x - w * 0.4 + i * w * 0.2), float(base.y + h + 8)}, 8);
        fillOnly(cr, i % 2 ? pal::kRed : pal::kMint);
    }
    roundedRect(cr, base.x - w * 0.14, base.y, w * 0.28, h * 0.55, w * 0.14);
    fillOutline(cr, pal::kPink, pal::kPinkDeep, 4);
    // s takes the values -1 and 1, one window on either side. With w = 150 a window covers 33 to
    // 63 units from the middle, clear of the door, which ends at 21, and of the wall's edge at 75.
    for (int s = -1; s <= 1; s += 2) {
        roundedBox(cr, {float(base.x + s * w * 0.32), float(base.y + h * 0.58)}, {float(w * 0.2), float(w * 0.2)}, 6);
        fillOutline(cr, pal::kGold.mix(pal::kWhite, 0.4), pal::kWhite, 5);
    }
}

// Builds the home scene from the sky forward. The trees and the house come after the far hills
// they stand on and before the near snow, which may cover their feet; the falling snow goes over
// everything.
void homeBackground(Catalog& out) {
    Image im = Image::at(kCanvasCentre, kCanvas);
    cairo_t* cr = im.cr;
    candyGradientBackground(cr, pal::kSky, pal::kPinkPale);
    bokeh(cr, 21, 10);
    // Moon-like glow behind the title.
    circle(cr, {357, 930}, 300);
    fillRadial(cr, {357, 930}, 300, pal::kWhite.withAlpha(0.6), pal::kWhite.withAlpha(0));
    // Far hills with pines, a gingerbread house, the snowy front.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 520);
    cairo_curve_to(cr, 160, 600, 300, 470, 460, 540);
    cairo_curve_to(cr, 560, 580, 610, 560, 640, 540);
    // The outline is led down to the canvas's lower corners and closed there, so the wavy line
    // becomes a filled hill.
    cairo_line_to(cr, 640, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    // The far hills fade to white at y 300, the same height that is passed to the near snow hills,
    // so the two layers blend.
    fillVertical(cr, 600, pal::kMintPale, 300, pal::kWhite);
    pineTree(cr, {40, 500}, 200, pal::kGreen, pal::kGreenDeep, true);
    pineTree(cr, {600, 520}, 170, pal::kMintDeep, pal::kGreenDeep, false);
    pineTree(cr, {520, 500}, 120, pal::kGreen, pal::kGreenDeep, false);
    gingerbreadHouse(cr, {170, 430}, 150);
    snowHills(cr, kCanvas.w, 300, 22);
    candyCane(cr, {40, 40}, 200, 6);
    candyCane(cr, {610, 60}, 160, -8);
    lollipop(cr, {175, 260}, 28, pal::kPink, pal::kWhite);
    gumdrop(cr, {215, 150}, 22, pal::kRed);
    gumdrop(cr, {560, 230}, 20, pal::kGreen);
    scatterSnow(cr, kCanvas, 40, 23, 0.65);
    im.save(out, "mainscreen_Background.png");
}

// Draws the girl as a sprite of her own, in the frame and under the file name that
// home::kCharacter gives. The figure's measures come from home::kFigure, so the ground shadow, the
// cane and the hand follow when she is moved or resized.
void homeCharacter(Catalog& out) {
    Image im = Image::placed(home::kCharacter);
    cairo_t* cr = im.cr;
    const Figure& g = home::kFigure;
    ellipse(cr, {g.x, g.feetY}, g.hemHalf, 14);
    fillOnly(cr, pal::kShadow);
    drawFigure(cr, g);
    // A candy cane in her hand.
    const Pt hand = figureHand(g, true);
    candyCane(cr, {hand.x + 6, hand.y - 60}, 150, -6);
    // The hand is painted again over the cane, so the cane passes behind it and looks held. Its
    // size and line width come from the figure, to match the hand underneath.
    circle(cr, hand, g.armWidth * 0.75);
    fillOutline(cr, pal::kSkin, pal::kSkinLine, g.line);
    im.save(out, home::kCharacter.file);
}

void homeScreen(Catalog& out) {
    homeBackground(out);
    homeCharacter(out);
    {
        Image im = Image::local(ui::kHomeTitle);
        titleLogo(im.cr, ui::kHomeTitle);
        im.save(out, "mainscreen_title.png");
    }
    {
        Image im = Image::local(ui::kPlay);
        const Size s = ui::kPlay;
        pillButton(im.cr, {0, 0}, {s.w - 6, s.h - 8}, pal::kGreen, pal::kGreenDeep);
        // The triangle takes the left end of the button, so the word is moved 22 units right to
        // balance the pair.
        polygon(im.cr, {{-78, -20}, {-78, 24}, {-44, 2}});
        fillOutline(im.cr, pal::kWhite, pal::kGreenDeep, 3);
        text(im.cr, "Play", {22, 0}, 60, pal::kWhite, pal::kGreenDeep, 8);
        im.save(out, "mainscreen_Play.png");
    }
    roundIconButton(out, "mainscreen_Sound.png", ui::kRoundButton, pal::kSkyDeep, pal::kSkyDeep.mix(pal::kLine, 0.5),
                    [](cairo_t* cr, double r) { speakerIcon(cr, r, true); });
    // The muted button has the same size and speaker as the other one and differs in its grey
    // colours and the cross.
    roundIconButton(out, "mainscreen_Sound_off.png", ui::kRoundButton, pal::kSilverDeep, pal::kSilverDeep.mix(pal::kLine, 0.5),
                    [](cairo_t* cr, double r) { speakerIcon(cr, r, false); });
    // This button carries a word in place of a picture. Its size and outline are fractions of the
    // radius, as with the drawn icons.
    roundIconButton(out, "mainscreen_More.png", ui::kRoundButton, pal::kGold, pal::kGoldDeep, [](cairo_t* cr, double r) {
        text(cr, "More", {0, float(-r * 0.05)}, r * 0.52, pal::kWhite, pal::kGoldDeep.mix(pal::kLine, 0.4), r * 0.1);
    });
}

// --- level map -------------------------------------------------------------------------------------

struct CardStyle {
    const char* name;
    Rgba fill, deep;
};
// Indexed directly by level number. Entry 0 is an empty filler that keeps levels 1 to 5 at their
// own index; a new level needs an entry here, a case in cardIllustration and a longer loop in
// levelMap.
constexpr CardStyle kCards[6] = {{"", {}, {}},
                                 {"Spa", pal::kMint, pal::kMintDeep},
                                 {"Makeup", pal::kPink, pal::kPinkDeep},
                                 {"Dress Up", pal::kLilac, pal::kLilacDeep},
                                 {"Room", pal::kGold, pal::kGoldDeep},
                                 {"Tree", pal::kGreen, pal::kGreenDeep}};

// A slice with a rind, a paler core and six seeds set 60 degrees apart. The radius is in the units
// of the current mapping: the spa card draws it under a face map of scale 0.62, so 62 becomes
// about 38 units on the card.
void cucumberSlice(cairo_t* cr, Pt c, double r) {
    circle(cr, c, r);
    fillOutline(cr, pal::kCucumber, pal::kCucumberRind, r * 0.14);
    circle(cr, c, r * 0.62);
    fillOnly(cr, pal::kCucumber.mix(pal::kWhite, 0.45));
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        ellipse(cr, {float(c.x + r * 0.35 * std::cos(a)), float(c.y + r * 0.35 * std::sin(a))}, r * 0.07, r * 0.11);
        fillOnly(cr, pal::kCucumber.mix(pal::kGreenDeep, 0.3));
    }
}

// Paints the picture of level n around the origin. It does not clip its own drawing: levelCard
// sets the window's clip first and drops it afterwards. A number without a case leaves the window
// with just its gradient.
void cardIllustration(cairo_t* cr, int n) {
    const FaceMap portrait = {face::kCentre, {0, 20}, 0.62f};
    switch (n) {
        case 1:
            withFaceMap(cr, portrait, [&] {
                drawBackHair(cr);
                drawShoulders(cr, Outfit::SpaRobe);
                drawHead(cr, FaceLook{});
                drawFrontHair(cr, true);
                // The slices come after the front hair, so no strand lies across them.
                cucumberSlice(cr, face::kEyeLeft, 62);
                cucumberSlice(cr, face::kEyeRight, 62);
            });
            for (int i = 0; i < 5; ++i) {
                // The bubbles rise in a zigzag and grow as they go: the first is at (140, -150)
                // with radius 10, the second at (156, -98) with radius 12, the third at (172,
                // -114) with radius 14.
                circle(cr, {float(140 + i * 16), float(-150 + (i % 2) * 34 + i * 18)}, 10 + i * 2);
                fillOutline(cr, pal::kWhite.withAlpha(0.5), pal::kSkyDeep.withAlpha(0.5), 3);
            }
            break;
        case 2:
            withFaceMap(cr, portrait, [&] {
                drawBackHair(cr);
                drawShoulders(cr, Outfit::ChristmasDress);
                drawHead(cr, FaceLook{false});
                // The eye shadow and the lips go on after the bare head and before the front hair,
                // so that the hair can fall over the make-up.
                for (Pt e : {face::kEyeLeft, face::kEyeRight}) {
                    ellipse(cr, {e.x, e.y + 44}, 58, 18);
                    fillOnly(cr, pal::kLilac.withAlpha(0.55));
                }
                drawLips(cr, pal::kRed, pal::kRedDeep);
                drawFrontHair(cr, false);
            });
            // Lipstick.
            roundedBox(cr, {165, -150}, {44, 70}, 8);
            fillOutline(cr, pal::kGold, pal::kGoldDeep, 4);
            // The stick starts at y -115, exactly the top of its gold case, and ends in a slant
            // from -70 on the left to -50 on the right.
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 147, -115);
            cairo_line_to(cr, 147, -70);
            cairo_line_to(cr, 183, -50);
            cairo_line_to(cr, 183, -115);
            cairo_close_path(cr);
            fillOutline(cr, pal::kRed, pal::kRedDeep, 4);
            break;
        case 3: {
            cairo_move_to(cr, 0, 200);
            cairo_curve_to(cr, 0, 230, 30, 230, 30, 210);
            strokeOnly(cr, pal::kSilverDeep, 6);
            polygon(cr, {{0, 185}, {-110, 130}, {110, 130}});
            strokeOnly(cr, pal::kSilverDeep, 8);
            // The dress is painted over the hanger, so the hanger's lower bar disappears behind it
            // and the hook stays visible above.
            smoothClosed(cr, {{-50, 150}, {0, 135}, {50, 150}, {60, 60}, {150, -150}, {0, -170}, {-150, -150}, {-60, 60}});
            fillOutline(cr, pal::kPink, pal::kPinkDeep, 6);
            smoothOpen(cr, {{-150, -150}, {0, -175}, {150, -150}});
            strokeOnly(cr, pal::kWhite, 18);
            roundedBox(cr, {0, 60}, {130, 22}, 8);
            fillOutline(cr, pal::kGold, pal::kGoldDeep, 4);
            // Two rows of three stars: i % 3 picks the column and i / 3 the row. Star 4, for
            // example, lands at (0, -100).
            for (int i = 0; i < 6; ++i) {
                star(cr, {float(-90 + (i % 3) * 90), float(-30 - (i / 3) * 70)}, 14, 6, 5);
                fillOnly(cr, pal::kWhite.withAlpha(0.8));
            }
            break;
        }
        case 4: {
            // A picture of the room decorated: curtains, garland, wreath, lights, picture and rug.
            // The whole height from the rug to the garland, its top clear of the card's ribbon.
            constexpr double kShrink = 0.46;
            constexpr Pt kAt = {0, -20};
            // At a shrink of 0.46 the 470 units shown hold about 1022 units of the room. Centred
            // on the room's y 611, that is roughly from 100 to 1122.
            const Size shown = {float(kCanvas.w * kShrink), 470};
            roundedBox(cr, kAt, {shown.w + 18, shown.h + 18}, 20);
            fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.4), 3);
            cairo_save(cr);
            // The clip is set before the scaling, so its size and corners are in card units.
            roundedBox(cr, kAt, shown, 12);
            cairo_clip(cr);
            cairo_translate(cr, kAt.x, kAt.y);
            cairo_scale(cr, kShrink, kShrink);
            // Cairo applies the last transform to the points first: the room is moved so that its
            // point (centre, 611) is at the origin, then shrunk, then moved to kAt. In another
            // order the offsets would be scaled as well.
            cairo_translate(cr, -kCanvasCentre.x, -611);
            drawDecoratedRoom(cr);
            cairo_restore(cr);
            break;
        }
        case 5:
            pineTree(cr, {0, -200}, 400, pal::kGreen, pal::kGreenDeep, true);
            for (int i = 0; i < 3; ++i) {
                // The presents stand at x -120, 0 and 120 in front of the tree, with the gold one
                // in the middle.
                const Pt c = {float(-120 + i * 120), -185};
                roundedBox(cr, c, {70, 60}, 8);
                fillOutline(cr, i == 1 ? pal::kGold : pal::kRed, pal::kLine, 4);
                cairo_move_to(cr, c.x, c.y - 30);
                cairo_line_to(cr, c.x, c.y + 30);
                strokeOnly(cr, pal::kWhite, 8);
            }
            break;
        default:
            break;
    }
}

// Paints one card: striped frame, window with its picture, window rim, then the ribbon with the
// name and the badge with the number. n must be 1 to 5, as it indexes kCards without a check and
// also names the file.
void levelCard(Catalog& out, int n) {
    const CardStyle& st = kCards[n];
    const Size s = ui::kLevelCard;
    Image im = Image::local(s);
    cairo_t* cr = im.cr;
    stripedCard(cr, {4, -8}, {s.w - 14, s.h - 14}, 44, pal::kWhite, st.fill, st.deep, 8);
    roundedBox(cr, {0, -6}, {s.w - 62, s.h - 110}, 30);
    // The window's outline is kept because it is used three times: for the gradient, as the clip
    // of the picture and for the rim. It must be destroyed at the end.
    cairo_path_t* window = cairo_copy_path(cr);
    fillVertical(cr, s.h / 2, pal::kCream, -s.h / 2, st.fill.mix(pal::kWhite, 0.55));
    cairo_save(cr);
    cairo_append_path(cr, window);
    cairo_clip(cr);
    // Moves the picture down by 10 to leave more room under the ribbon. It happens inside the
    // save, so the restore takes back both the shift and the clip before the rim is drawn.
    cairo_translate(cr, 0, -10);
    cardIllustration(cr, n);
    cairo_restore(cr);
    cairo_append_path(cr, window);
    strokeOnly(cr, st.deep, 6);
    cairo_path_destroy(window);
    // The ribbon and the badge come last since they overlap the window's rim and the frame.
    ribbon(cr, {0, float(s.h / 2 - 58)}, {330, 86}, pal::kRed, pal::kRedDeep);
    text(cr, st.name, {0, float(s.h / 2 - 54)}, 44, pal::kWhite, pal::kRedDeep, 6);
    circle(cr, {0, float(-s.h / 2 + 56)}, 44);
    fillOutline(cr, pal::kGold, pal::kGoldDeep, 6);
    text(cr, std::to_string(n), {0, float(-s.h / 2 + 56)}, 56, pal::kWhite, pal::kGoldDeep, 6);
    im.save(out, "Level_main_new_" + std::to_string(n) + ".png");
}

void levelMap(Catalog& out) {
    {
        Image im = Image::at(kCanvasCentre, kCanvas);
        cairo_t* cr = im.cr;
        candyGradientBackground(cr, pal::kMint, pal::kPinkPale);
        bokeh(cr, 31, 12);
        // Candy stepping stones winding up behind the cards.
        const std::vector<Pt> path = {{320, -20}, {180, 200}, {460, 420}, {200, 640}, {430, 860}, {320, 1160}};
        smoothOpen(cr, path);
        // The flat copy replaces the curves by short straight pieces, so the length walked is
        // simply the sum of the distances between neighbouring points.
        cairo_path_t* flat = cairo_copy_path_flat(cr);
        // Clears the curve itself, which was needed for the copy alone. Left in place, it would be
        // filled together with the first stone's shadow.
        cairo_new_path(cr);
        double walked = 0, next = 0;
        int stone = 0;
        Pt prev = {};
        // Every path element is a header followed by its points, and header.length counts both;
        // stepping by 1 would read points as headers.
        for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
            const cairo_path_data_t& d = flat->data[i];
            // A close element has no point after its header, so reading data[i + 1] is right only
            // for moves and lines.
            if (d.header.type != CAIRO_PATH_MOVE_TO && d.header.type != CAIRO_PATH_LINE_TO) continue;
            const Pt p = {float(flat->data[i + 1].point.x), float(flat->data[i + 1].point.y)};
            if (i > 0) walked += std::hypot(p.x - prev.x, p.y - prev.y);
            prev = p;
            // A stone is laid at the first point at or beyond the next mark, so the very first
            // point gets one. The new mark counts from where the stone really lies: if the points
            // fall at 70 and 78, the stone goes to 78 and the next is due at 152. Stones are thus
            // at least 74 apart along the trail.
            if (walked < next) continue;
            next = walked + 74;
            ellipse(cr, {p.x, p.y - 5}, 34, 24);
            fillOnly(cr, pal::kShadow);
            ellipse(cr, p, 34, 24);
            fillOutline(cr, stone % 2 ? pal::kPink : pal::kMint, pal::kWhite, 5);
            ellipse(cr, {p.x - 8, p.y + 8}, 12, 6);
            fillOnly(cr, pal::kWhite.withAlpha(0.6));
            ++stone;
        }
        cairo_path_destroy(flat);
        scatterSnow(cr, kCanvas, 50, 32, 0.8);
        // Where the cards stand the background is plain frost: a locked card, drawn at opacity 150,
        // shows as a pale card, with no candy through it.
        const Size card = ui::kLevelCard;
        // Has the card's own measures, 14 less than its image and a corner radius of 44. It must
        // come after the lights, stones and snow, which it hides, and before the sweets along the
        // sides.
        roundedBox(cr, kCanvasCentre, {card.w - 14, card.h - 14}, 44);
        fillOnly(cr, pal::kWhite.mix(pal::kMint, 0.12));
        lollipop(cr, {560, 980}, 34, pal::kPink, pal::kWhite);
        lollipop(cr, {580, 700}, 26, pal::kMint, pal::kWhite);
        peppermint(cr, {80, 860}, 30);
        peppermint(cr, {588, 380}, 26);
        candyCane(cr, {60, 300}, 140, 10);
        snowHills(cr, kCanvas.w, 120, 33);
        im.save(out, "Level_Bg.png");
    }
    {
        // The image keeps the probe's size (the spa's probe is this image); the button is drawn 8
        // units inside it, so the spa's arrows at scale 0.7, 43 units from the canvas's edges, stay on it.
        Image im = Image::local(spa::kArrowSize);
        const double r = spa::kArrowSize.w / 2 - 8;
        roundButton(im.cr, {0, 0}, r, pal::kPink, pal::kPinkDeep);
        // An arrow pointing right, with its tail at -0.35 r and its tip at 0.55 r; all its points
        // are fractions of the button's radius.
        polygon(im.cr, {{float(-r * 0.35), float(r * 0.22)}, {float(r * 0.1), float(r * 0.22)}, {float(r * 0.1), float(r * 0.45)},
                        {float(r * 0.55), 0}, {float(r * 0.1), float(-r * 0.45)}, {float(r * 0.1), float(-r * 0.22)},
                        {float(-r * 0.35), float(-r * 0.22)}});
        fillOutline(im.cr, pal::kWhite, pal::kPinkDeep, 6);
        im.save(out, "Level_new_Next.png");
    }
    // Starts at 1 because entry 0 of kCards is the empty filler.
    for (int n = 1; n <= 5; ++n) levelCard(out, n);
    {
        Image im = Image::local(ui::kLock);
        cairo_t* cr = im.cr;
        const Size s = ui::kLock;
        // The shackle is an upper half circle from right to left with the left leg attached; the
        // right leg is a separate piece. Stroking uses up the path, so it is built twice: 26 wide
        // in dark grey, then 16 wide in silver, which leaves a dark edge of 5 on both sides. Both
        // copies must stay identical.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, s.h * 0.12, s.w * 0.3, 0, kPi);
        cairo_line_to(cr, -s.w * 0.3, -s.h * 0.05);
        cairo_move_to(cr, s.w * 0.3, s.h * 0.12);
        cairo_line_to(cr, s.w * 0.3, -s.h * 0.05);
        strokeOnly(cr, pal::kSilverDeep.mix(pal::kLine, 0.3), 26);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, s.h * 0.12, s.w * 0.3, 0, kPi);
        cairo_line_to(cr, -s.w * 0.3, -s.h * 0.05);
        cairo_move_to(cr, s.w * 0.3, s.h * 0.12);
        cairo_line_to(cr, s.w * 0.3, -s.h * 0.05);
        strokeOnly(cr, pal::kSilver, 16);
        // The body's top is at 0.06 of the height and the legs end at -0.05, so painting the body
        // afterwards hides their open ends.
        roundedBox(cr, {0, float(-s.h * 0.2)}, {s.w - 16, s.h * 0.52f}, 22);
        fillOutline(cr, pal::kGold, pal::kGoldDeep, 6);
        glossyHighlight(cr, {0, float(-s.h * 0.05)}, {s.w * 0.7f, s.h * 0.1f});
        circle(cr, {0, float(-s.h * 0.17)}, 14);
        fillOnly(cr, pal::kGoldDeep.mix(pal::kLine, 0.5));
        roundedBox(cr, {0, float(-s.h * 0.27)}, {10, 30}, 4);
        fillOnly(cr, pal::kGoldDeep.mix(pal::kLine, 0.5));
        im.save(out, "lock.png");
    }
    roundIconButton(out, "Home.png", ui::kHomeButton, pal::kMint, pal::kMintDeep, houseIcon);
}

// --- settings panel ----------------------------------------------------------------------------

void settings(Catalog& out) {
    roundIconButton(out, "setting_1.png", ui::kRoundButton, pal::kPink, pal::kPinkDeep, gearIcon);
    roundIconButton(out, "setting_2.png", ui::kRoundButton, pal::kMint, pal::kMintDeep, levelsIcon);
    roundIconButton(out, "setting_3.png", ui::kRoundButton, pal::kGold, pal::kGoldDeep, noteIcon);
    // The off form reuses the note and strikes it through with one red line, on grey as for the
    // muted sound button.
    roundIconButton(out, "setting_3_off.png", ui::kRoundButton, pal::kSilverDeep, pal::kSilverDeep.mix(pal::kLine, 0.5),
                    [](cairo_t* cr, double r) {
                        noteIcon(cr, r);
                        cairo_move_to(cr, -r * 0.5, -r * 0.5);
                        cairo_line_to(cr, r * 0.5, r * 0.5);
                        strokeOnly(cr, pal::kRed, r * 0.13);
                    });
    roundIconButton(out, "setting_4.png", ui::kRoundButton, pal::kLilac, pal::kLilacDeep, cameraIcon);
}

// --- rate popup ----------------------------------------------------------------------------------

void starShape(cairo_t* cr, Size s, Rgba fill, Rgba line, double lineWidth) {
    // The outer radius is reduced by the line width so that the outline stays inside the image. A
    // five-pointed star reaches less far down than up from its centre, about 0.81 of the radius;
    // the position is adjusted by 0.03 of the height to allow for that.
    star(cr, {0, float(-s.h * 0.03)}, s.h * 0.5 - lineWidth, s.h * 0.23, 5);
    fillOutline(cr, fill, line, lineWidth);
}

// Saves the parts of the rating popup as separate images: backdrop, panel, title, close button,
// both star states and the two answer buttons. The panel carries only its question; the title,
// stars and buttons are not painted into it.
void ratePopup(Catalog& out) {
    {
        Image im = Image::at(kCanvasCentre, kCanvas);
        cairo_rectangle(im.cr, 0, 0, kCanvas.w, kCanvas.h);
        fillVertical(im.cr, kCanvas.h, hex(0x2a1538), 0, hex(0x3e1a3a));
        im.save(out, "RP_BG.png");
    }
    {
        const Size s = ui::kRatePanel;
        Image im = Image::local(s);
        cairo_t* cr = im.cr;
        stripedCard(cr, {0, -6}, {s.w - 10, s.h - 12}, 50, pal::kCream, pal::kPinkPale, pal::kPinkDeep, 10);
        roundedBox(cr, {0, 0}, {s.w - 36, s.h - 38}, 38);
        strokeOnly(cr, pal::kWhite, 5);
        // Holly in the corners.
        for (int sx = -1; sx <= 1; sx += 2) {
            const Pt c = {float(sx * (s.w / 2 - 44)), float(-s.h / 2 + 44)};
            for (int k = -1; k <= 1; k += 2) {
                ellipse(cr, {float(c.x + k * 16), float(c.y + 6)}, 18, 9);
                fillOutline(cr, pal::kGreen, pal::kGreenDeep, 3);
            }
            for (int k = 0; k < 3; ++k) {
                circle(cr, {float(c.x - 8 + k * 8), float(c.y - 6 + (k % 2) * 6)}, 7);
                fillOutline(cr, pal::kRed, pal::kRedDeep, 2);
            }
        }
        // The question's height is given as 0.41 of the panel measured from its lower edge;
        // subtracting half the height turns that into the image's centred coordinates.
        text(cr, "Do you like the game?", {0, float(s.h * 0.41 - s.h / 2)}, 28, pal::kPinkDeep, pal::kWhite, 0);
        im.save(out, "RP_Back_Panel.png");
    }
    {
        Image im = Image::local(ui::kRateTitle);
        ribbon(im.cr, {0, 0}, {ui::kRateTitle.w - 10, ui::kRateTitle.h * 0.66f}, pal::kRed, pal::kRedDeep);
        text(im.cr, "Rate Us", {0, 4}, 48, pal::kWhite, pal::kRedDeep, 6);
        im.save(out, "RP_Rate_Us.png");
    }
    {
        Image im = Image::local(ui::kRateClose);
        const double r = ui::kRateClose.w / 2 - 2;
        roundButton(im.cr, {0, 0}, r, pal::kRed, pal::kRedDeep);
        cairo_move_to(im.cr, -r * 0.32, -r * 0.32);
        cairo_line_to(im.cr, r * 0.32, r * 0.32);
        cairo_move_to(im.cr, -r * 0.32, r * 0.32);
        cairo_line_to(im.cr, r * 0.32, -r * 0.32);
        strokeOnly(im.cr, pal::kWhite, r * 0.2);
        im.save(out, "Rate_Close_Button.png");
    }
    {
        Image im = Image::local(ui::kStarOff);
        starShape(im.cr, ui::kStarOff, pal::kWhite, pal::kSilverDeep, 6);
        im.save(out, "RP_Star_Off.png");
    }
    {
        Image im = Image::local(ui::kStarOn);
        starShape(im.cr, ui::kStarOn, pal::kGold, pal::kGoldDeep, 5);
        glossyHighlight(im.cr, {-6, 10}, {18, 10});
        im.save(out, "RP_Star_On.png");
    }
    // Both answer buttons go through this one helper, so they keep the same size and lettering and
    // differ in word, file name and colours. The deep colour serves the button and the outline of
    // its letters alike.
    const auto pill = [&](const char* name, const char* word, Rgba fill, Rgba deep) {
        Image im = Image::local(ui::kRateButton);
        pillButton(im.cr, {0, 0}, {ui::kRateButton.w - 6, ui::kRateButton.h - 8}, fill, deep);
        text(im.cr, word, {0, 0}, 42, pal::kWhite, deep, 7);
        im.save(out, name);
    };
    pill("RP_Rate.png", "Rate Now", pal::kGreen, pal::kGreenDeep);
    pill("RP_Contect.png", "Tell Us", pal::kSkyDeep, pal::kSkyDeep.mix(pal::kLine, 0.5));
}

void shared(Catalog& out) {
    {
        Image im = Image::local(ui::kAdSize);
        const Size s = ui::kAdSize;
        cairo_rectangle(im.cr, -s.w / 2, -s.h / 2, s.w, s.h);
        fillVertical(im.cr, s.h / 2, pal::kCream, -s.h / 2, pal::kPinkPale);
        // The candy stripe fills the top 14 units of the banner and is painted over the gradient.
        cairo_rectangle(im.cr, -s.w / 2, s.h / 2 - 14, s.w, 14);
        fillStripes(im.cr, pal::kWhite, pal::kRed, 12, 45);
        im.save(out, "Ad_Size.png");
    }
    {
        Image im = Image::local(spa::kDone.size);
        const double r = spa::kDone.size.w / 2 - 2;
        roundButton(im.cr, {0, 0}, r, pal::kGreen, pal::kGreenDeep);
        // The tick stays in the upper part, between 0.02 r and 0.48 r, which leaves the lower part
        // to the word at -0.3 r.
        cairo_move_to(im.cr, -r * 0.3, r * 0.22);
        cairo_line_to(im.cr, -r * 0.08, r * 0.02);
        cairo_line_to(im.cr, r * 0.32, r * 0.48);
        strokeOnly(im.cr, pal::kGold, r * 0.13);
        text(im.cr, "Done", {0, float(-r * 0.3)}, r * 0.46, pal::kWhite, pal::kGreenDeep, r * 0.1);
        im.save(out, "Done_btn.png");
    }
}
}  // namespace

// Entry point for the menu images. The six groups share nothing but the catalog they save into, so
// none depends on another having run. Full backgrounds are drawn in canvas coordinates and the
// small pieces around their own centre, both with y pointing up. File names are the link to
// whoever loads the images, so renaming one here means renaming it there.
void drawMenuArt(Catalog& out) {
    splash(out);
    homeScreen(out);
    levelMap(out);
    settings(out);
    ratePopup(out);
    shared(out);
}

}  // namespace sp::art
