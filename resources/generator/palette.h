// Christmas-and-sweets palette of the game's art: candy pinks, mint, cream, red, green and gold,
// with a soft plum-brown for outlines. Each hue has a pale and a deep partner for shading and
// outlines of the same family.
//
//   fillOutline(cr, pal::kPink, pal::kPinkDeep, 5);         // a pink shape with its own outline
//   fillOutline(cr, pal::kWhite, pal::kLine, 4);            // neutral soft outline
//   setColour(cr, pal::kGold.withAlpha(0.5));               // translucent
//   Rgba peach = pal::kSkin.mix(pal::kPink, 0.3);           // in between two entries
//   Rgba cocoa = hex(0x6b3520);                             // a one-off colour
#pragma once

namespace sp::art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Rgba mix(Rgba o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

constexpr Rgba hex(unsigned v, double a = 1) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, a};
}

namespace pal {
constexpr Rgba kWhite = hex(0xffffff);
constexpr Rgba kCream = hex(0xfff4df);
constexpr Rgba kPinkPale = hex(0xffd9e8);
constexpr Rgba kPink = hex(0xff8fb8);
constexpr Rgba kPinkDeep = hex(0xe8508a);
constexpr Rgba kMintPale = hex(0xd4f7ea);
constexpr Rgba kMint = hex(0x8fe3c8);
constexpr Rgba kMintDeep = hex(0x3db89a);
constexpr Rgba kRed = hex(0xe8413c);
constexpr Rgba kRedDeep = hex(0xb82530);
constexpr Rgba kGreen = hex(0x3ba55c);
constexpr Rgba kGreenDeep = hex(0x23773e);
constexpr Rgba kGold = hex(0xffc84a);
constexpr Rgba kGoldDeep = hex(0xd9931e);
constexpr Rgba kLilac = hex(0xc9a7f0);
constexpr Rgba kLilacDeep = hex(0x8e66c9);
constexpr Rgba kSky = hex(0xa9dcf5);
constexpr Rgba kSkyDeep = hex(0x4f9fd6);
constexpr Rgba kLine = hex(0x7a3b4f);          // soft plum-brown outline
constexpr Rgba kShadow = hex(0x5a2340, 0.22);
constexpr Rgba kSkin = hex(0xffe3d2);
constexpr Rgba kSkinShade = hex(0xf6c4ac);
constexpr Rgba kSkinLine = hex(0xc98069);
constexpr Rgba kHair = hex(0x9a552f);
constexpr Rgba kHairDeep = hex(0x6b3520);
constexpr Rgba kHairShine = hex(0xc98052);
constexpr Rgba kIris = hex(0x4f9fd6);
constexpr Rgba kIrisDeep = hex(0x2b5c8a);
constexpr Rgba kEyeLine = hex(0x4a2330);
constexpr Rgba kLips = hex(0xf27a9b);
constexpr Rgba kLipsDeep = hex(0xc94a6e);
constexpr Rgba kBlush = hex(0xff8fa8, 0.45);
constexpr Rgba kCucumber = hex(0xb9e67a);
constexpr Rgba kCucumberRind = hex(0x3f8f3a);
constexpr Rgba kMud = hex(0x9b7355);
constexpr Rgba kWood = hex(0xd9a066);
constexpr Rgba kWoodDeep = hex(0x9c6334);
constexpr Rgba kWater = hex(0x9fd8f7);
constexpr Rgba kWaterDeep = hex(0x3f95cf);
constexpr Rgba kSilver = hex(0xdfe6ee);
constexpr Rgba kSilverDeep = hex(0x8e9bab);
}  // namespace pal

}  // namespace sp::art
