// Images of the parental gate: its panel, the digits and signs of the question, the answer button.
// The close button and the dimmed backdrop are the rate popup's.
#include <string>

#include "resources/generator/art.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

namespace {

constexpr Size kPanel = {560, 600};   // "Gate_Panel.png": the question at 0.56 H, answers at 0.22 H
constexpr Size kGlyph = {72, 100};    // "Gate_Digit_%d.png", "Gate_Times.png"
constexpr Size kEquals = {150, 100};  // "Gate_Equals.png": "= ?"
constexpr Size kAnswer = {164, 118};  // "Gate_Answer.png": two digits fit at 0.8 of their size
constexpr double kGlyphSize = 92;

void panel(Catalog& out) {
    const Size s = kPanel;
    Image im = Image::local(s);
    cairo_t* cr = im.cr;
    stripedCard(cr, {0, -6}, {s.w - 10, s.h - 12}, 50, pal::kCream, pal::kMintPale, pal::kMintDeep, 10);
    roundedBox(cr, {0, 0}, {s.w - 36, s.h - 38}, 38);
    strokeOnly(cr, pal::kWhite, 5);
    ribbon(cr, {0, float(s.h / 2 - 74)}, {360, 84}, pal::kRed, pal::kRedDeep);
    text(cr, "Grown-ups", {0, float(s.h / 2 - 70)}, 44, pal::kWhite, pal::kRedDeep, 6);
    text(cr, "Ask a grown-up to tap the answer", {0, float(s.h / 2 - 160)}, 27, pal::kGreenDeep, pal::kWhite, 0);
    // Peppermints in the lower corners, as the rate panel has holly.
    for (int sx = -1; sx <= 1; sx += 2) peppermint(cr, {float(sx * (s.w / 2 - 52)), float(-s.h / 2 + 52)}, 22);
    im.save(out, "Gate_Panel.png");
}

void glyph(Catalog& out, const std::string& name, const std::string& word, Size s, Rgba fill, Rgba line) {
    Image im = Image::local(s);
    text(im.cr, word, {2, -5}, kGlyphSize, pal::kShadow, pal::kShadow, 12);
    text(im.cr, word, {0, 0}, kGlyphSize, fill, pal::kWhite, 14);
    text(im.cr, word, {0, 0}, kGlyphSize, fill, line, 5);
    im.save(out, name);
}

}  // namespace

void drawGateArt(Catalog& out) {
    panel(out);
    for (int d = 0; d <= 9; ++d)
        glyph(out, "Gate_Digit_" + std::to_string(d) + ".png", std::to_string(d), kGlyph, pal::kPink, pal::kPinkDeep);
    glyph(out, "Gate_Times.png", "\u00d7", kGlyph, pal::kSkyDeep, pal::kSkyDeep.mix(pal::kLine, 0.5));
    glyph(out, "Gate_Equals.png", "= ?", kEquals, pal::kSkyDeep, pal::kSkyDeep.mix(pal::kLine, 0.5));
    Image im = Image::local(kAnswer);
    pillButton(im.cr, {0, 0}, {kAnswer.w - 6, kAnswer.h - 8}, pal::kGold, pal::kGoldDeep);
    im.save(out, "Gate_Answer.png");
}

}  // namespace sp::art
