// What the dress-up girl wears on her head and neck: hair styles (drawn in face space and mapped
// to her scale), necklaces and earrings (canvas coordinates at her neck and ear lobes).
#include <cmath>
#include <vector>

#include "resources/generator/dressup_outfits.h"
#include "resources/generator/girl.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;
namespace f = geo::face;

namespace {
// Back picks what is painted behind her head. drawHairStyle tests it several times: shortBack
// decides whether the shared shoulder-length hair goes in first, backShape builds the outline for
// the style, and kBraids goes to braids instead. A new value needs a look at each of those tests.
enum Back { kShoulder, kLong, kBob, kPigtails, kBun, kPonytail, kBraids, kCurly };
enum Accessory { kNoAccessory, kTwoBows, kBigBow, kHeadband, kStarClip, kSantaHat, kTiara, kHolly };
// One row of kHairs. The accent tints the bows, headband, star clip, tiara gem and braid ties,
// while the Santa hat and holly use fixed palette colours.
struct Hair {
    HairColours colours;
    Back back;
    Accessory accessory;
    Rgba accent;
};
constexpr HairColours kBlonde = {hex(0xf2c45a), hex(0xb5832a), hex(0xffe49a)};
constexpr HairColours kBlack = {hex(0x3a2a38), hex(0x1e141c), hex(0x6a5670)};
constexpr HairColours kAuburn = {hex(0xc8502a), hex(0x8a3018), hex(0xf08a5a)};
constexpr HairColours kCandyPink = {hex(0xff8fc0), hex(0xd0508a), hex(0xffc8e0)};
constexpr HairColours kChestnut = {hex(0x7a4426), hex(0x4a2612), hex(0xa86a42)};
constexpr HairColours kMintHair = {hex(0x7fd8c0), hex(0x3a9a82), hex(0xc0f0e0)};
constexpr HairColours kLilacHair = {hex(0xb89ae8), hex(0x7a5ab8), hex(0xe0d0ff)};
constexpr HairColours kStrawberry = {hex(0xf0a070), hex(0xb86a40), hex(0xffd0a8)};
constexpr HairColours kSnowHair = {hex(0xe8eef8), hex(0x9aa8c0), hex(0xffffff)};
// The row number is the item number, and drawHairStyle indexes with it directly, so item must stay
// within 0..10 and the rows must keep their order. Row 0 is the plain look; row 9 is the same hair
// with a hat on top.
constexpr Hair kHairs[11] = {
    {kOwnHair, kShoulder, kNoAccessory, {}},
    {kBlonde, kLong, kBigBow, pal::kRed},
    {kBlack, kPigtails, kTwoBows, pal::kRed},
    {kAuburn, kBun, kHolly, pal::kGreen},
    {kCandyPink, kPonytail, kStarClip, pal::kGold},
    {kChestnut, kBraids, kHeadband, pal::kMint},
    {kMintHair, kCurly, kTwoBows, pal::kPink},
    {kLilacHair, kLong, kTiara, pal::kGold},
    {kStrawberry, kBob, kHeadband, pal::kRed},
    {kOwnHair, kShoulder, kSantaHat, pal::kRed},
    {kSnowHair, kCurly, kTiara, pal::kSky},
};
constexpr float kCx = f::kCentre.x;
// Below the chin hair stays off her neck, so it reads as hanging behind it and a necklace shows.
constexpr float kNeckTop = 520;
// Four units wider than the neck on each side, so the outline of the hair behind does not touch
// the neck's edge.
constexpr float kNeckHalf = f::kNeckHalfWidth + 4;

// A lock falling on one side (s = -1 left, 1 right) from the temple down to `bottom`.
void sideLock(cairo_t* cr, int s, float bottom, float outer) {
    // Y grows upward in face space, so the lock starts at 975 by the crown and runs down.
    // Multiplying each x offset by s mirrors the same outline to the other side. For kLong, bottom
    // 160 and outer 290 put the lower edge at (275, 200), (220, 160) and (130, 210) from the
    // centre line, which gives a tip that dips in the middle.
    smoothClosed(cr, {{kCx + s * 170.f, 975}, {kCx + s * 240.f, 850}, {kCx + s * 262.f, 640}, {kCx + s * outer, 400},
                      {kCx + s * (outer - 15), bottom + 40}, {kCx + s * (outer - 70), bottom}, {kCx + s * 130.f, bottom + 50},
                      {kCx + s * 118.f, 380}, {kCx + s * 160.f, 560}, {kCx + s * 205.f, 720}});
}

// Only adds outlines to the current path; the caller fills and strokes them together. kShoulder
// and kBraids add nothing, so the caller must not fill for them.
void backShape(cairo_t* cr, Back back) {
    switch (back) {
    case kShoulder: break;
    case kLong:
        for (int s = -1; s <= 1; s += 2) sideLock(cr, s, 160, 290);
        break;
    case kBraids: break;
    case kBob:
    case kBun:
    case kPonytail:
        // A cap shared by the three short styles. Its lower edge stays between 530 and 560, above
        // kNeckTop, so nothing hangs beside her neck. The bun and the ponytail add their own shape
        // after the switch.
        smoothClosed(cr, {{kCx, f::kHairTop}, {kCx + 170, 975}, {kCx + 240, 850}, {kCx + 258, 640}, {kCx + 240, 545},
                          {kCx + 150, 530}, {kCx, 560}, {kCx - 150, 530}, {kCx - 240, 545}, {kCx - 258, 640},
                          {kCx - 240, 850}, {kCx - 170, 975}});
        break;
    case kPigtails:
        for (int s = -1; s <= 1; s += 2)
            smoothClosed(cr, {{kCx + s * 215.f, 880}, {kCx + s * 300.f, 850}, {kCx + s * 342.f, 700}, {kCx + s * 334.f, 520},
                              {kCx + s * 300.f, 430}, {kCx + s * 255.f, 470}, {kCx + s * 240.f, 660}});
        break;
    case kCurly:
        for (int i = 0; i < 18; ++i) {
            // The angle runs from -27 to 207 degrees, which leaves the arc open under her chin.
            // The first curl sits about 227 right of centre at y 545 and the last mirrors it.
            // Neighbours are at most about 77 apart with a radius of 62, so they overlap into one
            // mass.
            const double a = 3.14159265 * (-0.15 + 1.3 * i / 17.0);
            circle(cr, {float(kCx + 255 * std::cos(a)), float(690 + 320 * std::sin(a))}, 62);
        }
        break;
    }
    if (back == kBun) circle(cr, {kCx, 1070}, 105);
    // The tail hangs on the right side only, from 990 by the crown down to a tip at 380.
    if (back == kPonytail)
        smoothClosed(cr, {{kCx + 150, 990}, {kCx + 300, 960}, {kCx + 350, 760}, {kCx + 330, 470}, {kCx + 290, 380},
                          {kCx + 280, 560}, {kCx + 260, 800}, {kCx + 200, 900}});
}

// The short styles are tied up or cut above the shoulders: no shoulder-length hair behind them.
bool shortBack(Back back) { return back == kBob || back == kBun || back == kPonytail; }

// Braids are painted here rather than through backShape, because each segment needs its own fill
// and outline for the plait to show.
void braids(cairo_t* cr, const HairColours& c, const Hair& h) {
    for (int s = -1; s <= 1; s += 2) {
        for (int i = 0; i < 6; ++i) {
            // Segments go from top to bottom, 62 apart but 76 tall, so each one overlaps the one
            // above. From i = 0 to 5 the centre drops from 560 to 250 and moves out from 236 to
            // 256, while the half width shrinks from 40 to 30.
            ellipse(cr, {kCx + s * (236.f + i * 4), 560.f - i * 62}, 40 - i * 2, 38);
            fillOutline(cr, c.fill, c.deep, 6);
        }
        ellipse(cr, {kCx + s * 262.f, 180}, 30, 16);
        fillOutline(cr, h.accent, h.accent.mix(pal::kLine, 0.4), 5);
    }
}


// Runs last in drawHairStyle, so everything here lies over the front hair. Positions are in face
// space and scale with her head.
void accessory(cairo_t* cr, const Hair& h) {
    switch (h.accessory) {
    case kNoAccessory: break;
    case kTwoBows:
        // At 250 from the centre and 860 high, the bows cover the roots of the pigtails.
        bow(cr, {kCx - 250, 860}, 70, h.accent);
        bow(cr, {kCx + 250, 860}, 70, h.accent);
        break;
    case kBigBow: bow(cr, {kCx + 150, 975}, 80, h.accent); break;
    case kHeadband:
        cairo_move_to(cr, kCx - 222, 880);
        cairo_curve_to(cr, kCx - 150, 985, kCx + 150, 985, kCx + 222, 880);
        // The same curve is stroked twice: 44 wide in the darkened accent, then 34 wide in the
        // accent itself, which leaves a 5-unit rim on both edges. Both copies of the curve must
        // stay identical.
        strokeOnly(cr, h.accent.mix(pal::kLine, 0.4), 44);
        cairo_move_to(cr, kCx - 222, 880);
        cairo_curve_to(cr, kCx - 150, 985, kCx + 150, 985, kCx + 222, 880);
        strokeOnly(cr, h.accent, 34);
        break;
    case kStarClip:
        star(cr, {kCx + 170, 930}, 62, 28, 5);
        fillOutline(cr, h.accent, h.accent.mix(pal::kLine, 0.5), 6);
        break;
    case kSantaHat:
        smoothClosed(cr, {{kCx - 235, 920}, {kCx - 120, 1120}, {kCx + 60, 1190}, {kCx + 250, 1130}, {kCx + 300, 1010},
                          {kCx + 235, 920}});
        fillOutline(cr, pal::kRed, pal::kRedDeep, 7);
        // The fur brim hugs her hairline.
        cairo_move_to(cr, kCx - 245, 900);
        cairo_curve_to(cr, kCx - 160, 990, kCx + 160, 990, kCx + 245, 900);
        // Rimmed like the headband, with 78 under 66 for a 6-unit edge. The brim comes after the
        // crown so that it overlaps the lower part of the hat.
        strokeOnly(cr, pal::kSilverDeep, 78);
        cairo_move_to(cr, kCx - 245, 900);
        cairo_curve_to(cr, kCx - 160, 990, kCx + 160, 990, kCx + 245, 900);
        strokeOnly(cr, pal::kWhite, 66);
        circle(cr, {kCx + 300, 1000}, 48);
        fillOutline(cr, pal::kWhite, pal::kSilverDeep, 6);
        break;
    case kTiara:
        polygon(cr, {{kCx - 120, 985}, {kCx - 90, 1060}, {kCx - 45, 1010}, {kCx, 1090}, {kCx + 45, 1010}, {kCx + 90, 1060},
                     {kCx + 120, 985}});
        fillOutline(cr, pal::kGold, pal::kGoldDeep, 6);
        circle(cr, {kCx, 1030}, 18);
        fillOutline(cr, h.accent, h.accent.mix(pal::kLine, 0.4), 4);
        break;
    case kHolly:
        for (int s = -1; s <= 1; s += 2) {
            // The two leaves are centred 80 apart with a half width of 48, so they overlap by 16
            // in the middle, where the berries then go on top.
            ellipse(cr, {kCx - 160 + s * 40.f, 985}, 48, 24);
            fillOutline(cr, pal::kGreen, pal::kGreenDeep, 5);
        }
        for (int i = 0; i < 3; ++i) {
            // The i % 2 term lifts the middle berry by 16, giving heights 960, 976 and 960.
            circle(cr, {kCx - 180 + i * 22.f, 960 + (i % 2) * 16.f}, 16);
            fillOutline(cr, pal::kRed, pal::kRedDeep, 4);
        }
        break;
    }
}
}  // namespace

void drawHairStyle(cairo_t* cr, int item) {
    // The lambda below draws in face space, and withFaceMap places it at dressup::kFace, the same
    // mapping drawEarrings uses to find her ear lobes.
    const Hair& h = kHairs[item];
    withFaceMap(cr, dressup::kFace, [&] {
        // Everything behind her head shows only beside the face and the neck.
        cairo_save(cr);
        cairo_rectangle(cr, -400, -400, 1600, 2000);
        faceOutlinePath(cr);
        // With the even-odd rule, the big rectangle plus the face outline means everything except
        // the face.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_rectangle(cr, -400, -400, 1600, 2000);
        // The strip covers the neck from -400 up to kNeckTop (-400 + 920 = 520) with a rounded
        // top. It needs a second clip, which intersects with the first. In one combined even-odd
        // path, any overlap of face and strip would become visible again.
        roundedRect(cr, kCx - kNeckHalf, -400, 2 * kNeckHalf, kNeckTop + 400, kNeckHalf);
        cairo_clip(cr);
        // Back to the winding rule before hair is filled, since even-odd would punch holes where
        // the curls overlap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        const Rgba backFill = h.colours.deep.mix(h.colours.fill, 0.5);
        if (!shortBack(h.back)) drawBackHair(cr, h.colours);
        // These two styles leave no path in backShape, so there is nothing to fill.
        if (h.back != kShoulder && h.back != kBraids) {
            backShape(cr, h.back);
            fillOutline(cr, backFill, h.colours.deep, 6);
        }
        if (h.back == kBraids) braids(cr, h.colours, h);
        // Drops both clips, because the front hair and the accessory have to cover parts of the
        // face.
        cairo_restore(cr);
        drawFrontHair(cr, false, h.colours);
        accessory(cr, h);
    });
}

// --- necklaces and earrings -----------------------------------------------------------------------

namespace {
constexpr Pt kNeckLeft = {287, 872}, kNeckRight = {313, 872};
// Midway between the two neck points and 28 below them. The chain's sag is derived from this
// point, so moving it moves the chain as well.
constexpr Pt kPendant = {300, 844};

struct Jewel {
    Rgba fill, deep;
    int shape;  // 1 pearl, 2 heart, 3 star, 4 candy beads, 5 snowflake, 6 bell, 7 gem, 8 peppermint, 9 bow, 10 rainbow
};
// The row number is the item number for necklaces and earrings alike. Row 0 is value-initialised,
// so its shape is 0, and both draw functions return early on that.
constexpr Jewel kJewels[11] = {{},
                               {pal::kWhite, pal::kSilverDeep, 1},
                               {pal::kGold, pal::kGoldDeep, 2},
                               {pal::kSilver, pal::kSilverDeep, 3},
                               {pal::kPink, pal::kPinkDeep, 4},
                               {pal::kSky, pal::kSkyDeep, 5},
                               {pal::kGold, pal::kGoldDeep, 6},
                               {hex(0x5a8af0), hex(0x2a4a9a), 7},
                               {pal::kWhite, pal::kRed, 8},
                               {pal::kPink, pal::kPinkDeep, 9},
                               {pal::kRed, pal::kRedDeep, 10}};

// Draws one ornament centred on c. The factors on r balance the visual size of the different
// shapes, so r is a nominal radius, not an exact bound.
void jewel(cairo_t* cr, const Jewel& j, Pt c, double r) {
    switch (j.shape) {
    case 1: circle(cr, c, r * 0.7); fillOutline(cr, j.fill, j.deep, 1.2); break;
    case 2: heart(cr, c, r * 1.6); fillOutline(cr, j.fill, j.deep, 1.2); break;
    case 3: star(cr, c, r, r * 0.45, 5); fillOutline(cr, j.fill, j.deep, 1.2); break;
    case 4: circle(cr, c, r * 0.8); fillOutline(cr, pal::kMint, pal::kMintDeep, 1.2); break;
    case 5: snowflake(cr, c, r, j.deep); break;
    case 6:
        // The wide side is the lower one, as y grows upward here too: 0.8 r at the rim against 0.5
        // r at the top.
        polygon(cr, {{float(c.x - r * 0.8), float(c.y - r * 0.7)}, {float(c.x + r * 0.8), float(c.y - r * 0.7)},
                     {float(c.x + r * 0.5), float(c.y + r * 0.6)}, {float(c.x - r * 0.5), float(c.y + r * 0.6)}});
        fillOutline(cr, j.fill, j.deep, 1.2);
        break;
    case 7:
        polygon(cr, {{c.x, float(c.y + r)}, {float(c.x + r * 0.7), c.y}, {c.x, float(c.y - r * 1.1)}, {float(c.x - r * 0.7), c.y}});
        fillOutline(cr, j.fill, j.deep, 1.2);
        break;
    case 8: peppermint(cr, c, r * 0.9); break;
    case 9: bow(cr, c, r * 1.1, j.fill); break;
    case 10: heart(cr, c, r * 1.5); fillOutline(cr, j.fill, j.deep, 1.2); break;
    default: break;
    }
}
}  // namespace

void drawNecklace(cairo_t* cr, int item) {
    const Jewel& j = kJewels[item];
    if (j.shape == 0) return;
    const bool beads = j.shape == 1 || j.shape == 4 || j.shape == 10;
    const Pt ctrl = {kPendant.x, kPendant.y - 4};
    cairo_move_to(cr, kNeckLeft.x, kNeckLeft.y);
    cairo_curve_to(cr, kNeckLeft.x - 2, ctrl.y + 10, kNeckRight.x + 2, ctrl.y + 10, kNeckRight.x, kNeckRight.y);
    strokeOnly(cr, j.shape == 9 ? j.fill : j.deep, j.shape == 9 ? 3 : 1.6);
    if (beads) {
        const Rgba rainbow[] = {pal::kRed, pal::kGold, pal::kMint, pal::kSky, pal::kLilac, pal::kPink};
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0, u = 1 - t;
            // Repeats the cubic curve of the strand above, so the beads sit on it; change the two
            // together. Both control points share one height, which is why the middle y terms are
            // merged. At t = 0.5 this gives (300, 855.5), the lowest point of the chain.
            const Pt p = {float(u * u * u * kNeckLeft.x + 3 * u * u * t * (kNeckLeft.x - 2) + 3 * u * t * t * (kNeckRight.x + 2) +
                                t * t * t * kNeckRight.x),
                          float(u * u * u * kNeckLeft.y + 3 * (u * u * t + u * t * t) * (ctrl.y + 10) + t * t * t * kNeckRight.y)};
            circle(cr, p, 2.6);
            // Shapes 4 and 10 cycle through the six colours, so with nine beads the last three are
            // red, gold and mint again.
            const Rgba bead = j.shape == 1 ? pal::kWhite : rainbow[i % 6];
            fillOutline(cr, bead, j.shape == 1 ? j.deep : bead.mix(pal::kLine, 0.4), 0.8);
        }
    }
    // The centre lands at y 848, 7.5 below the chain's lowest point, so a shape that reaches 8
    // upward just meets the chain.
    jewel(cr, j, {kPendant.x, kPendant.y + 4}, 8);
}

void drawEarrings(cairo_t* cr, int item) {
    const Jewel& j = kJewels[item];
    if (j.shape == 0) return;
    for (Pt ear : {f::kEarLeft, f::kEarRight}) {
        // The lobe is taken at 80% of the ear's half height below its centre, in face space, then
        // mapped to the canvas. Sizes from here on are canvas units and do not follow the face
        // scale.
        const Pt lobe = dressup::kFace.map({ear.x, ear.y - f::kEarHalf.h * 0.8f});
        const Pt drop = {lobe.x, lobe.y - 12};
        cairo_move_to(cr, lobe.x, lobe.y);
        // The wire stops 4 above the centre of the jewel, which is painted later and covers the
        // end. With r = 7 the bell reaches 4.2 up, so it still meets the wire.
        cairo_line_to(cr, drop.x, drop.y + 4);
        strokeOnly(cr, pal::kGoldDeep, 1.4);
        circle(cr, lobe, 2);
        fillOnly(cr, pal::kGold);
        if (j.shape == 4) candyCane(cr, {drop.x, drop.y - 6}, 14, 0);
        else jewel(cr, j, drop, 7);
    }
}

}  // namespace sp::art
