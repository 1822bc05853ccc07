// Images of the spa: the room, the tool tray, the girl and her face layers (brows, hair, masks,
// dirt, pimples, water), the nine tools with their panel icons, and the cucumber clock.
#include <cmath>
#include <string>

#include "resources/generator/art.h"
#include "resources/generator/girl.h"
#include "resources/generator/ornaments.h"

namespace sp::art {

using namespace geo;
namespace f = geo::face;

namespace {
constexpr double kPi = 3.14159265358979323846;
// The mask colours are shared by the masks on the face and by the bowls and brushes of tools 1 and
// 5, so a change here keeps cream and mask alike.
constexpr Rgba kMask1 = hex(0x9fe0b8);      // mint clay
constexpr Rgba kMask1Deep = hex(0x5fb98a);
constexpr Rgba kMask2 = hex(0xff9fbf);      // strawberry cream
constexpr Rgba kMask2Deep = hex(0xe0628f);

// --- the room and the tray -------------------------------------------------------------------------

void background(Catalog& out) {
    Image im = Image::placed(spa::kBackground);
    cairo_t* cr = im.cr;
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, i * 80, 0, 80, kCanvas.h);
        fillOnly(cr, i % 2 ? pal::kMintPale : pal::kMintPale.mix(pal::kWhite, 0.5));
    }
    // A veil over the stripes, from fully transparent at the top to 70 % pink at y = 0. In these
    // drawings y grows upwards.
    cairo_rectangle(cr, 0, 0, kCanvas.w, kCanvas.h);
    fillVertical(cr, kCanvas.h, pal::kWhite.withAlpha(0), 0, pal::kPinkPale.withAlpha(0.7));
    // Scalloped valance and a garland of lights along the top.
    cairo_rectangle(cr, 0, 1090, kCanvas.w, 50);
    fillOnly(cr, pal::kPink);
    // Nine circles of radius 40 centred 80 apart, from x = 0 to 640, so they touch and the outer
    // two are half off the canvas. arc_negative from 0 to pi runs through the negative angles,
    // which makes the scallops hang down. They gather in one path for a single fill.
    for (int i = 0; i <= 8; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, i * 80, 1090, 40, 0, kPi);
        cairo_close_path(cr);
    }
    fillOnly(cr, pal::kPink);
    smoothOpen(cr, {{0, 1060}, {160, 1020}, {320, 1050}, {480, 1020}, {640, 1060}});
    strokeOnly(cr, pal::kGreenDeep, 6);
    const Rgba bulbs[] = {pal::kRed, pal::kGold, pal::kPinkDeep, pal::kMintDeep};
    for (int i = 0; i < 12; ++i) {
        const double x = 25 + i * 53;
        const double y = 1040 - 22 * std::sin((x / 640) * 2 * kPi * 2 + kPi / 2) - 12;
        ellipse(cr, {float(x), float(y)}, 9, 13);
        fillOutline(cr, bulbs[i % 4], pal::kLine, 2);
    }
    // Side shelves with rolled towels and candles, outside the girl.
    for (int s = 0; s < 2; ++s) {
        const float x = s ? 610 : 30;
        roundedBox(cr, {x, 880}, {80, 14}, 6);
        fillOutline(cr, pal::kWood, pal::kWoodDeep, 3);
        // The centres are 28 apart and the radius is 14, so the two rolls just touch.
        for (int k = 0; k < 2; ++k) {
            circle(cr, {x - 14 + k * 28, 904}, 14);
            fillOutline(cr, k ? pal::kPink : pal::kWhite, pal::kLine.withAlpha(0.6), 3);
        }
    }
    // The fixed seed repeats the same bubbles on each run. The numbers are taken in the order x,
    // y, radius, so one more draw inside the loop would move the later bubbles.
    Rng rng(41);
    for (int i = 0; i < 16; ++i) {
        const Pt c = {float(rng.uniform(0, 640)), float(rng.uniform(300, 1000))};
        const double r = rng.uniform(8, 22);
        circle(cr, c, r);
        fillOutline(cr, pal::kWhite.withAlpha(0.35), pal::kWhite.withAlpha(0.8), 2);
    }
    im.save(out, spa::kBackground.file);
}

void panel(Catalog& out) {
    Image im = Image::placed(spa::kPanel);
    cairo_t* cr = im.cr;
    // The pink body ends 30 below the image's upper edge; the icing covers that edge and rises to
    // 6 below the top of the image.
    const double top = spa::kPanel.size.h - 30;
    cairo_rectangle(cr, 0, 0, kCanvas.w, top);
    fillVertical(cr, top, pal::kPink, 0, pal::kPinkDeep);
    // Icing drips along the top edge.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, top - 30);
    // Ten curves of 64 units span the 640 width, each starting where the last one ended. A curve
    // hangs down three quarters of its control points' drop: 42 gives a drip of 31.5, and 26 gives
    // 19.5. Every third one, from the first, is long.
    for (int i = 0; i < 10; ++i) {
        const double x0 = i * 64, drop = (i % 3 == 0) ? 42 : 26;
        cairo_curve_to(cr, x0 + 10, top - 30 - drop, x0 + 54, top - 30 - drop, x0 + 64, top - 30);
    }
    // Back along the upper rim, which closes the drips into one white band.
    cairo_line_to(cr, 640, spa::kPanel.size.h - 6);
    cairo_line_to(cr, 0, spa::kPanel.size.h - 6);
    cairo_close_path(cr);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.3), 3);
    Rgba sprinkles[] = {pal::kGold, pal::kMintDeep, pal::kRed, pal::kLilacDeep};
    Rng rng(42);
    // The start points stay below top - 70, under the longest drip, which ends at about top -
    // 61.5. Each sprinkle is stroked by itself because the colour changes from one to the next.
    for (int i = 0; i < 40; ++i) {
        const double x = rng.uniform(10, 630), y = rng.uniform(12, top - 70);
        const double a = rng.uniform(0, kPi);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 9 * std::cos(a), y + 9 * std::sin(a));
        strokeOnly(cr, sprinkles[i % 4].withAlpha(0.55), 5);
    }
    im.save(out, spa::kPanel.file);
}

// --- the girl and her face layers -----------------------------------------------------------------

void character(Catalog& out) {
    Image im = Image::placed(spa::kCharacter);
    // Painted from back to front: the hair behind, then the shoulders, then the head over both.
    // Another order would put the back hair over the robe or the face.
    drawBackHair(im.cr);
    drawShoulders(im.cr, Outfit::SpaRobe);
    drawHead(im.cr, FaceLook{});
    im.save(out, spa::kCharacter.file);
}

void brows(Catalog& out) {
    for (const Placement* p : {&spa::kBrowLeftImage, &spa::kBrowRightImage}) {
        Image im = Image::placed(*p);
        // The side is told by comparing addresses, so the loop must go over pointers to the two
        // placements themselves; with copies the test would not hold.
        const bool left = p == &spa::kBrowLeftImage;
        drawBushyBrow(im.cr, left ? f::kBrowLeft : f::kBrowRight, left);
        im.save(out, p->file);
    }
}

void hair(Catalog& out) {
    Image im = Image::placed(spa::kHair);
    drawFrontHair(im.cr, true);
    im.save(out, spa::kHair.file);
}

void masks(Catalog& out) {
    struct Look {
        const char* file;
        Rgba fill, deep, speck;
    };
    const Look looks[] = {{"mask_1.png", kMask1, kMask1Deep, pal::kWhite.withAlpha(0.6)},
                          {"mask_2.png", kMask2, kMask2Deep, pal::kGold}};
    for (const Look& l : looks) {
        // Both masks take the size and position of the one placement and differ only in file name,
        // so they can be swapped on the face without moving.
        Placement p = spa::kMask;
        p.file = l.file;
        Image im = Image::placed(p);
        cairo_t* cr = im.cr;
        // The face, both eyes and the lips are put in one path. Under the even-odd rule the inner
        // shapes count as holes, so the cream leaves the eyes and the mouth free, with a margin of
        // 10 and 14 units.
        faceOutlinePath(cr, 4);
        eyePath(cr, f::kEyeLeft, 10);
        eyePath(cr, f::kEyeRight, 10);
        ellipse(cr, f::kLips, f::kLipsHalfWidth + 14, f::kLipsHalfHeight + 14);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // Filling uses up the path, so a copy is kept for the clip below.
        cairo_path_t* shape = cairo_copy_path(cr);
        fillOutline(cr, l.fill, l.deep, 5);
        cairo_save(cr);
        cairo_append_path(cr, shape);
        // The clip follows the even-odd rule set above, so the specks and swirls stay out of the
        // holes as well. With the default rule they could land on the eyes and the lips.
        cairo_clip(cr);
        // The seed is the digit in the file name: '1' is 49 and '2' is 50, so the two masks get
        // different patterns. Renaming a file so that its sixth character changes also changes its
        // pattern.
        Rng rng(l.file[5]);
        for (int i = 0; i < 90; ++i) {
            const Pt c = {float(rng.uniform(110, 520)), float(rng.uniform(490, 900))};
            if (l.fill.r > 0.9)
                ellipse(cr, c, 3, 5);  // strawberry seeds
            else
                circle(cr, c, rng.uniform(2, 6));
            fillOnly(cr, l.speck);
        }
        // Creamy swirl strokes.
        for (int i = 0; i < 6; ++i) {
            const Pt c = {float(rng.uniform(160, 470)), float(rng.uniform(520, 860))};
            cairo_new_sub_path(cr);
            // An open arc of 2.3 radians, about 132 degrees, that bulges upwards.
            cairo_arc(cr, c.x, c.y, 26, 0.3, 2.6);
            strokeOnly(cr, pal::kWhite.withAlpha(0.35), 7);
        }
        cairo_restore(cr);
        // The copy belongs to this function and has to be freed for each mask.
        cairo_path_destroy(shape);
        im.save(out, l.file);
    }
}

// An uneven blob through nine points, 40 degrees apart, at 0.7 to 1.15 of the radius and stretched
// 1.3 times sideways. With r = 30 a point lies at most about 45 to the side and 34.5 up or down.
// The generator is the caller's, so successive blobs differ.
void smudge(cairo_t* cr, Pt c, double r, Rng& rng) {
    std::vector<Pt> pts;
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * i / 9, rr = r * rng.uniform(0.7, 1.15);
        pts.push_back({float(c.x + rr * std::cos(a) * 1.3), float(c.y + rr * std::sin(a))});
    }
    smoothClosed(cr, pts);
    fillOnly(cr, pal::kMud.withAlpha(0.7));
    for (int i = 0; i < 5; ++i) {
        circle(cr, {float(c.x + rng.uniform(-r, r)), float(c.y + rng.uniform(-r * 0.6, r * 0.6))}, rng.uniform(3, 7));
        fillOnly(cr, pal::kMud.mix(pal::kLine, 0.4).withAlpha(0.7));
    }
}

void dirt(Catalog& out) {
    // Patch 1 on the forehead and the nose, patch 2 on the cheeks and the chin (away from the eyes).
    const Pt spots1[] = {{262, 860}, {372, 855}, {320, 700}, {470, 770}};
    const Pt spots2[] = {{185, 585}, {440, 575}, {300, 515}, {255, 640}};
    // One generator runs through both patches, so the shapes of the second depend on how much the
    // first has drawn: one more spot in the first list changes the second image too.
    Rng rng(51);
    {
        // A placed image is drawn in the coordinates of the scene, so the spots can be given as
        // positions on the girl's face.
        Image im = Image::placed(spa::kDirt1);
        for (Pt c : spots1) smudge(im.cr, c, 30, rng);
        im.save(out, spa::kDirt1.file);
    }
    {
        Image im = Image::placed(spa::kDirt2);
        for (Pt c : spots2) smudge(im.cr, c, 28, rng);
        im.save(out, spa::kDirt2.file);
    }
}

void pimple(Catalog& out) {
    // A local image has its origin in its centre, unlike the placed ones, so shapes are laid out
    // around {0, 0}.
    Image im = Image::local(spa::kPimpleSize);
    // The 3 units left free hold the outer half of the 2.5 wide outline, 1.25, with a little to
    // spare.
    const double r = spa::kPimpleSize.w / 2 - 3;
    circle(im.cr, {0, 0}, r);
    fillRadial(im.cr, {-2, 3}, r, hex(0xff9a8a), hex(0xe0505a));
    // The same circle is laid again because the fill has used up the path.
    circle(im.cr, {0, 0}, r);
    strokeOnly(im.cr, hex(0xb8364a), 2.5);
    circle(im.cr, {-4, 4}, r * 0.3);
    fillOnly(im.cr, pal::kWhite.withAlpha(0.8));
    im.save(out, "spa_pimple.png");
}

// The pointed top is 1.6 r above c; the sides swell to full width at 0.2 r below it, where a half
// circle closes the drop at 1.2 r below. A drop with r = 10 thus reaches from 16 above c to 12
// below, so c is not its middle.
void waterDrop(cairo_t* cr, Pt c, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y + r * 1.6);
    cairo_curve_to(cr, c.x + r * 0.4, c.y + r * 0.8, c.x + r, c.y + r * 0.3, c.x + r, c.y - r * 0.2);
    cairo_arc_negative(cr, c.x, c.y - r * 0.2, r, 0, kPi);
    cairo_curve_to(cr, c.x - r, c.y + r * 0.3, c.x - r * 0.4, c.y + r * 0.8, c.x, c.y + r * 1.6);
    cairo_close_path(cr);
    // The outline grows with the drop but keeps a least width: 0.15 r passes 1.5 only above r =
    // 10, so r = 7 gets 1.5 and r = 13 gets 1.95.
    fillOutline(cr, pal::kWater.withAlpha(0.75), pal::kWaterDeep, std::fmax(1.5, r * 0.15));
    ellipse(cr, {float(c.x - r * 0.35), float(c.y + r * 0.1)}, r * 0.22, r * 0.32);
    fillOnly(cr, pal::kWhite.withAlpha(0.85));
}

void water(Catalog& out) {
    Image im = Image::placed(spa::kWaterDrops);
    Rng rng(61);
    int placed = 0;
    // Points are thrown into a rectangle and those off the face are thrown again; only accepted
    // ones count towards the 46. The rectangle must therefore overlap the face, or the loop would
    // not end. The test looks at c alone, so a drop near the edge may reach past it.
    while (placed < 46) {
        const Pt c = {float(rng.uniform(130, 500)), float(rng.uniform(500, 880))};
        if (!f::contains(c)) continue;
        waterDrop(im.cr, c, rng.uniform(7, 13));
        ++placed;
    }
    im.save(out, spa::kWaterDrops.file);
}

void smallParts(Catalog& out) {
    {
        // The brush's dot: a round daub, solid in the middle, its alpha falling to nothing at the
        // rim, so dots laid one unit apart merge into a soft painted trail.
        constexpr double kSolidPart = 0.55;  // of the radius, fully opaque
        Image im = Image::local(spa::kDotSize);
        const double r = spa::kDotSize.w / 2;
        cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
        const Rgba w = pal::kWhite;
        cairo_pattern_add_color_stop_rgba(soft, 0, w.r, w.g, w.b, 1);
        // Two opaque stops make the flat middle, and the fade runs from here to the rim: at 0.775
        // of the radius, halfway, the alpha is 0.5. Raising the value gives a harder edge.
        cairo_pattern_add_color_stop_rgba(soft, kSolidPart, w.r, w.g, w.b, 1);
        cairo_pattern_add_color_stop_rgba(soft, 1, w.r, w.g, w.b, 0);
        circle(im.cr, {0, 0}, r);
        cairo_set_source(im.cr, soft);
        cairo_fill(im.cr);
        // The context holds its own reference to the pattern while it is the source, so this gives
        // up only the one made here.
        cairo_pattern_destroy(soft);
        im.save(out, "DOT.png");
    }
    {
        Image im = Image::local(spa::kFallingHairSize);
        smoothOpen(im.cr, {{-24, -6}, {-8, 6}, {8, -2}, {24, 8}});
        strokeOnly(im.cr, pal::kHairDeep, 4);
        im.save(out, "right_hair_1.png");
    }
}

// --- tools -----------------------------------------------------------------------------------------

void slice(cairo_t* cr, double r) {
    circle(cr, {0, 0}, r);
    fillOutline(cr, pal::kCucumber, pal::kCucumberRind, r * 0.13);
    circle(cr, {0, 0}, r * 0.66);
    fillRadial(cr, {0, 0}, r * 0.66, pal::kCucumber.mix(pal::kWhite, 0.6), pal::kCucumber.mix(pal::kWhite, 0.25));
    // Eight seeds, 45 degrees apart, at 0.38 r, well inside the paler pulp that ends at 0.66 r.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        ellipse(cr, {float(r * 0.38 * std::cos(a)), float(r * 0.38 * std::sin(a))}, r * 0.06, r * 0.1);
        fillOnly(cr, pal::kCucumber.mix(pal::kGreenDeep, 0.35));
    }
    glossyHighlight(cr, {float(-r * 0.3), float(r * 0.4)}, {float(r * 0.5), float(r * 0.2)});
}

// Here w is half the bowl's width. The cream is painted first as a full ellipse, and the bowl then
// covers its lower front, so the cream seems to lie inside.
void bowl(cairo_t* cr, double w, Rgba cream, Rgba deep) {
    ellipse(cr, {0, -20}, w, w * 0.38);
    fillOutline(cr, cream, deep, 4);
    for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, (i - 1) * w * 0.38, -12, w * 0.2, 0.2, kPi - 0.2);
        strokeOnly(cr, pal::kWhite.withAlpha(0.6), 5);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -w, -22);
    // The first curve is the underside and the second comes back along the front rim. The control
    // points are not reached: the underside is lowest at about y = -77 and the rim sags to -35.5.
    cairo_curve_to(cr, -w * 0.95, -95, w * 0.95, -95, w, -22);
    cairo_curve_to(cr, w * 0.5, -40, -w * 0.5, -40, -w, -22);
    cairo_close_path(cr);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.7), 5);
    for (int i = 0; i < 4; ++i) {
        // The factor i - 1.5 puts the four hearts evenly about the middle, at -0.51, -0.17, 0.17
        // and 0.51 of w.
        heart(cr, {float((i - 1.5) * w * 0.34), -60}, 15);
        fillOnly(cr, pal::kPink);
    }
}

void brush(cairo_t* cr, Pt head, Pt handleEnd, double headR, Rgba paint, Rgba paintDeep) {
    const double a = std::atan2(handleEnd.y - head.y, handleEnd.x - head.x);
    // The pair (ca, sa) is the unit step from the head towards the handle, and (-sa, ca) is the
    // step across it. The shapes below are built from these two, so the brush can point in any
    // direction without a rotation.
    const double ca = std::cos(a), sa = std::sin(a);
    const Pt ferrule = {float(head.x + ca * headR * 1.05), float(head.y + sa * headR * 1.05)};
    outlinedLine(cr, ferrule, handleEnd, 22, pal::kPink, pal::kPinkDeep, 4);
    // The gold collar lies over the handle, from 6 to 30 units along it, and the head is painted
    // after both.
    outlinedLine(cr, {float(ferrule.x + ca * 6), float(ferrule.y + sa * 6)},
                 {float(ferrule.x + ca * 30), float(ferrule.y + sa * 30)}, 28, pal::kGold, pal::kGoldDeep, 4);
    circle(cr, head, headR);
    fillOutline(cr, pal::kWhite, pal::kLine.withAlpha(0.6), 4);
    // Mask cream on the bristles' tip, where the brush works.
    cairo_save(cr);
    circle(cr, head, headR);
    cairo_clip(cr);
    // The paint is a circle moved half a radius away from the handle. It would reach 1.35 radii
    // from the centre, so the clip to the head cuts off what sticks out and leaves the side near
    // the handle white.
    circle(cr, {float(head.x - ca * headR * 0.5), float(head.y - sa * headR * 0.5)}, headR * 0.85);
    fillOnly(cr, paint);
    cairo_restore(cr);
    circle(cr, head, headR);
    strokeOnly(cr, paintDeep, 4);
    // Five bristle lines in one path, 9 units apart near the handle and 11 apart towards the tip,
    // so they spread a little.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, head.x + ca * headR * 0.6 - sa * i * 9, head.y + sa * headR * 0.6 + ca * i * 9);
        cairo_line_to(cr, head.x - ca * headR * 0.1 - sa * i * 11, head.y - sa * headR * 0.1 + ca * i * 11);
    }
    strokeOnly(cr, pal::kWhite.withAlpha(0.5), 3);
}

void showerHead(cairo_t* cr, Pt head, double r, double faceAngle, Rgba body, Rgba deep, Pt handleEnd) {
    // The handle comes before the translation and rotation because its end is given in the
    // caller's coordinates; drawn first, it also runs under the head.
    outlinedLine(cr, head, handleEnd, 30, body, deep, 5);
    cairo_save(cr);
    cairo_translate(cr, head.x, head.y);
    // After this turn +x is the direction of the spray. The silver plate and its two columns of
    // five holes sit on that side, so they look towards the target whatever the angle.
    cairo_rotate(cr, faceAngle);
    ellipse(cr, {0, 0}, r, r * 0.8);
    fillOutline(cr, body, deep, 5);
    ellipse(cr, {float(r * 0.35), 0}, r * 0.55, r * 0.78);
    fillOutline(cr, pal::kSilver, pal::kSilverDeep, 4);
    for (int i = -2; i <= 2; ++i)
        for (int j = 0; j < 2; ++j) {
            circle(cr, {float(r * (0.25 + j * 0.25)), float(i * r * 0.22)}, r * 0.06);
            fillOnly(cr, pal::kSilverDeep);
        }
    cairo_restore(cr);
}

void dryer(cairo_t* cr, double s, Pt at) {
    cairo_save(cr);
    // The move comes before the scaling, so "at" is in unscaled units of the image while the sizes
    // below shrink with s.
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, s, s);
    // Handle down to the finger, round motor, barrel and nozzle up.
    outlinedLine(cr, {6, -10}, {30, -135}, 40, pal::kPink, pal::kPinkDeep, 5);
    roundedBox(cr, {0, 75}, {76, 130}, 22);
    fillOutline(cr, pal::kMint, pal::kMintDeep, 5);
    roundedBox(cr, {0, 134}, {58, 24}, 6);
    fillOutline(cr, pal::kSilver, pal::kSilverDeep, 4);
    // The motor is painted after the barrel and covers its lower end, so the two look like one
    // housing.
    circle(cr, {0, 10}, 58);
    fillOutline(cr, pal::kMint, pal::kMintDeep, 5);
    circle(cr, {0, 10}, 36);
    fillOutline(cr, pal::kWhite, pal::kMintDeep, 4);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        // Six spokes of 28 units, 60 degrees apart, in one path; they end inside the white disc of
        // radius 36.
        cairo_move_to(cr, 0, 10);
        cairo_line_to(cr, 28 * std::cos(a), 10 + 28 * std::sin(a));
    }
    strokeOnly(cr, pal::kMintDeep, 5);
    heart(cr, {12, -60}, 18);
    fillOnly(cr, pal::kWhite);
    cairo_restore(cr);
}

// The tip is the midpoint between the two ends, and the tool extends from it to the right. The
// back does not depend on the spread, so opening or closing moves the arms and leaves the grip
// where it is.
void tweezers(cairo_t* cr, Pt tip, double length, double spread) {
    const Pt back = {float(tip.x + length), float(tip.y - 22)};
    for (int s = -1; s <= 1; s += 2) {
        // One arm per sign of s. A spread of 10 puts the ends 5 above and 5 below the tip and bows
        // the arms by 14; a spread of 0 joins the ends but still leaves a bow of 8.
        smoothOpen(cr, {{back.x, back.y}, {float(back.x - length * 0.45), float(back.y + 14 + s * (8 + spread * 0.6))},
                        {tip.x, float(tip.y + s * spread / 2)}});
        strokeOnly(cr, pal::kSilverDeep, 16);
        // The same arm again, since the stroke used up the path: 10 wide over 16 leaves a dark
        // edge of 3 on both sides.
        smoothOpen(cr, {{back.x, back.y}, {float(back.x - length * 0.45), float(back.y + 14 + s * (8 + spread * 0.6))},
                        {tip.x, float(tip.y + s * spread / 2)}});
        strokeOnly(cr, pal::kSilver, 10);
    }
    roundedBox(cr, {float(back.x - 30), float(back.y + 12)}, {56, 26}, 12);
    fillOutline(cr, pal::kPink, pal::kPinkDeep, 4);
    heart(cr, {float(back.x - 30), float(back.y + 12)}, 14);
    fillOnly(cr, pal::kWhite);
}

// A big cotton bud: the fluffy tip on the working point lifts the pimples away.
void cottonBud(cairo_t* cr, Pt tip, Pt other) {
    outlinedLine(cr, tip, other, 10, pal::kLilac, pal::kLilacDeep, 3);
    // Kept in degrees and turned back into radians for the rotation, which lays the long axis of
    // both tufts along the stick.
    const double a = std::atan2(other.y - tip.y, other.x - tip.x) * 180 / kPi;
    for (Pt end : {tip, other}) {
        // Saved and restored for each end; otherwise the second move would start from the first
        // tuft.
        cairo_save(cr);
        cairo_translate(cr, end.x, end.y);
        cairo_rotate(cr, a * kPi / 180);
        ellipse(cr, {0, 0}, 22, 15);
        fillOutline(cr, pal::kWhite, pal::kSilverDeep, 4);
        for (int i = -1; i <= 1; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, i * 8, 2, 6, kPi * 1.1, kPi * 1.9);
            strokeOnly(cr, pal::kSilver, 3);
        }
        cairo_restore(cr);
    }
}

void towel(cairo_t* cr, Size s) {
    roundedBox(cr, {0, -6}, {s.w - 14, s.h * 0.5f}, 16);
    fillOutline(cr, pal::kMint, pal::kMintDeep, 4);
    // The upper fold is painted over the lower one and overlaps it: with a height of 100 the lower
    // spans -31 to 19 and the upper -3 to 39.
    roundedBox(cr, {0, float(s.h * 0.18)}, {s.w - 20, s.h * 0.42f}, 18);
    fillOutline(cr, pal::kMint.mix(pal::kWhite, 0.3), pal::kMintDeep, 4);
    for (int i = 0; i < 2; ++i) {
        roundedBox(cr, {0, float(s.h * (0.1 + i * 0.16))}, {s.w - 24, 8}, 4);
        fillOnly(cr, pal::kPink);
    }
}

void iconBacking(cairo_t* cr, Size s) {
    // The shadow sits lower than the plate, so it shows only along the bottom: with a height of
    // 160 it spans -80 to 72 and the plate -74 to 74.
    roundedBox(cr, {0, -4}, {s.w - 8, s.h - 8}, 30);
    fillOnly(cr, pal::kShadow);
    roundedBox(cr, {0, 0}, {s.w - 8, s.h - 12}, 30);
    fillOutline(cr, pal::kCream, pal::kPinkDeep.mix(pal::kWhite, 0.2), 5);
}

// The tools are numbered from 1, and the number is both the index into kTools and part of the file
// name. The icons share one backing; the sprites are drawn bare, most of them around the working
// point taken from rel().
void tools(Catalog& out) {
    using spa::kTools;
    // For a working point at (300, 400) and a sprite centred at (280, 460) this gives (20, -60).
    // Drawing the tip there keeps the picture in line with the point from the table, even when the
    // table changes.
    const auto rel = [](int n) { return kTools[n].work - kTools[n].sprite; };  // work point in the sprite
    const auto icon = [&](int n, auto&& draw) {
        Image im = Image::local(kTools[n].iconSize);
        iconBacking(im.cr, kTools[n].iconSize);
        draw(im.cr);
        im.save(out, "Spa_penal_tool_1_" + std::to_string(n) + ".png");
    };
    // The suffix names a second picture of the same tool: "_1" with tool 7 gives use_tool_7_1.png.
    const auto sprite = [&](int n, const std::string& suffix, auto&& draw) {
        Image im = Image::local(kTools[n].spriteSize);
        draw(im.cr);
        im.save(out, "use_tool_" + std::to_string(n) + suffix + ".png");
    };

    // 1 and 5: mask brushes over bowls of mask cream; the brush head sits on the working point.
    icon(1, [&](cairo_t* cr) { bowl(cr, kTools[1].iconSize.w / 2 - 8, kMask1, kMask1Deep); });
    sprite(1, "", [&](cairo_t* cr) { brush(cr, rel(1), {0, -92}, 46, kMask1, kMask1Deep); });
    icon(5, [&](cairo_t* cr) { bowl(cr, kTools[5].iconSize.w / 2 - 8, kMask2, kMask2Deep); });
    sprite(5, "", [&](cairo_t* cr) { brush(cr, rel(5), {58, -96}, 42, kMask2, kMask2Deep); });

    // 2 and 6: showers; the spray leaves the head towards the lower left, where the probe is.
    const Pt spray = spa::kShowerSpray - kTools[2].sprite;
    const Pt aim = rel(2) - spray;
    const double faceAngle = std::atan2(aim.y, aim.x);
    // The head's centre is set back 34 from the spray point, against the spray, so the water
    // starts on the silver plate. With an aim of (-30, -40) the direction is (-0.6, -0.8) and the
    // head moves by (20.4, 27.2), up and to the right.
    const Pt head = {float(spray.x - std::cos(faceAngle) * 34), float(spray.y - std::sin(faceAngle) * 34)};
    // The origin of the tool offsets as seen from the sprite's centre; the handle is led to a
    // point 20 to the right of it and 20 below.
    const Pt grip = Pt{0, 0} - kTools[2].sprite;
    for (int n : {2, 6}) {
        const Rgba body = n == 2 ? pal::kPink : pal::kMint, deep = n == 2 ? pal::kPinkDeep : pal::kMintDeep;
        icon(n, [&](cairo_t* cr) {
            cairo_save(cr);
            cairo_translate(cr, 10, 6);
            cairo_scale(cr, 0.55, 0.55);
            showerHead(cr, head, 50, faceAngle, body, deep, {grip.x + 20, grip.y - 20});
            cairo_restore(cr);
            // Four drops step down and to the left, from (-40, -30) to (-64, -60), clear of the
            // shrunken head's own transform.
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, -40 - i * 8, -30 - i * 10);
                cairo_scale(cr, 0.6, 0.6);
                cairo_new_path(cr);
                circle(cr, {0, 0}, 8);
                fillOutline(cr, pal::kWater, pal::kWaterDeep, 2);
                cairo_restore(cr);
            }
        });
        sprite(n, "", [&](cairo_t* cr) { showerHead(cr, head, 50, faceAngle, body, deep, {grip.x + 20, grip.y - 20}); });
    }

    // 3: pimple remover, a cotton bud with its tip on the working point; the icon is a cup of them.
    icon(3, [&](cairo_t* cr) {
        // Three buds stand upright and fan out by 0.4 radians, about 23 degrees, to either side.
        // They are painted before the cup, which then hides their lower ends.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, (i - 1) * 14, 0);
            cairo_rotate(cr, kPi / 2 - (i - 1) * 0.4);
            cairo_scale(cr, 0.42, 0.42);
            cottonBud(cr, {-20, 0}, {110, 0});
            cairo_restore(cr);
        }
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -42, -4);
        cairo_line_to(cr, 42, -4);
        cairo_line_to(cr, 34, -62);
        cairo_line_to(cr, -34, -62);
        cairo_close_path(cr);
        fillOutline(cr, pal::kMint, pal::kMintDeep, 5);
        heart(cr, {0, -34}, 22);
        fillOnly(cr, pal::kWhite);
    });
    sprite(3, "", [&](cairo_t* cr) { cottonBud(cr, rel(3), {98, -20}); });

    // 4: hair dryer blowing upwards; the nozzle is above the finger.
    icon(4, [&](cairo_t* cr) { dryer(cr, 0.52, {0, -8}); });
    sprite(4, "", [&](cairo_t* cr) { dryer(cr, 1.0, {0, 0}); });

    // 7: tweezers, open and closed, tips on the working point.
    icon(7, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_rotate(cr, 0.3);
        cairo_scale(cr, 0.6, 0.6);
        tweezers(cr, {-90, 20}, 180, 18);
        cairo_restore(cr);
    });
    // Both pictures use the same tip and length and differ only in the spread, so switching
    // between them closes the arms without a jump.
    sprite(7, "", [&](cairo_t* cr) { tweezers(cr, rel(7), 182, 10); });
    sprite(7, "_1", [&](cairo_t* cr) { tweezers(cr, rel(7), 182, 0); });

    // 8: a plate that the two cucumber slices lie on; the slices themselves.
    icon(8, [&](cairo_t* cr) {
        ellipse(cr, {0, -8}, 70, 48);
        fillOutline(cr, pal::kWhite, pal::kPinkDeep, 5);
        ellipse(cr, {0, -8}, 50, 32);
        strokeOnly(cr, pal::kPink, 4);
    });
    // The two slices are the same drawing under two names. The radius comes from kSliceSize but
    // the image from the tool's sprite size, so the latter must not be the smaller one.
    sprite(8, "", [&](cairo_t* cr) { slice(cr, spa::kSliceSize.w / 2 - 4); });
    sprite(8, "_1", [&](cairo_t* cr) { slice(cr, spa::kSliceSize.w / 2 - 4); });
    {
        Image im = Image::local(spa::kPanelSliceSize);
        slice(im.cr, spa::kPanelSliceSize.w / 2 - 3);
        im.save(out, "Spa_cucumber_panel.png");
    }

    // 9: a basket with the fluffy towel lying on its right half.
    icon(9, [&](cairo_t* cr) {
        const Size s = kTools[9].iconSize;
        roundedBox(cr, {0, -14}, {s.w - 30, s.h * 0.55f}, 20);
        fillOutline(cr, pal::kWood, pal::kWoodDeep, 5);
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, -s.w / 2 + 30 + i * 36, -s.h * 0.4 + 16);
            cairo_line_to(cr, -s.w / 2 + 30 + i * 36, s.h * 0.1);
        }
        strokeOnly(cr, pal::kWoodDeep.withAlpha(0.5), 4);
        // The rolls are centred at -70, -46 and -22, all left of the middle, which keeps the right
        // half free for the towel.
        for (int i = 0; i < 3; ++i) {
            circle(cr, {float(-70 + i * 24), 20}, 12);
            fillOutline(cr, i % 2 ? pal::kPink : pal::kWhite, pal::kLine.withAlpha(0.5), 3);
        }
    });
    sprite(9, "", [&](cairo_t* cr) { towel(cr, kTools[9].spriteSize); });
}

// --- the cucumber clock ------------------------------------------------------------------------------

void hand(Catalog& out, const char* name, Size s, double pivotFromBottom, Rgba fill, Rgba deep) {
    Image im = Image::local(s);
    cairo_t* cr = im.cr;
    const double y0 = -s.h / 2 + 2, y1 = s.h / 2 - 2, w = s.w / 2 - 1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -w * 0.7, y0 + w);
    cairo_line_to(cr, -w, y1 - s.h * 0.25);
    cairo_line_to(cr, 0, y1);
    cairo_line_to(cr, w, y1 - s.h * 0.25);
    cairo_line_to(cr, w * 0.7, y0 + w);
    cairo_arc_negative(cr, 0, y0 + w, w * 0.7, 0, kPi);
    cairo_close_path(cr);
    fillOutline(cr, fill, deep, 1.5);
    circle(cr, {0, float(-s.h / 2 + pivotFromBottom)}, w * 0.6);
    fillOnly(cr, deep);
    im.save(out, name);
}

void clock(Catalog& out) {
    {
        Image im = Image::local(spa::kClockFace);
        cairo_t* cr = im.cr;
        // The two bells are painted first, so the case covers their lower parts.
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, {float(s * 72), 92}, 24);
            fillOutline(cr, pal::kGold, pal::kGoldDeep, 4);
        }
        circle(cr, {0, -2}, 104);
        fillOnly(cr, pal::kShadow);
        circle(cr, {0, 0}, 102);
        fillOutline(cr, pal::kPink, pal::kPinkDeep, 6);
        circle(cr, {0, 0}, 84);
        fillOutline(cr, pal::kCream, pal::kPinkDeep.withAlpha(0.5), 3);
        for (int i = 0; i < 12; ++i) {
            // Starts at the top and goes clockwise by 30 degrees: i = 0 is twelve o'clock and i =
            // 3 has angle 0, three o'clock. The quarter marks get the larger red dots.
            const double a = kPi / 2 - i * kPi / 6;
            const Pt c = {float(70 * std::cos(a)), float(70 * std::sin(a))};
            circle(cr, c, i % 3 == 0 ? 8 : 5);
            fillOnly(cr, i % 3 == 0 ? pal::kRed : pal::kMintDeep);
        }
        text(cr, "12", {0, 46}, 24, pal::kPinkDeep, pal::kWhite, 0);
        im.save(out, "Clock.png");
    }
    // A pivot of 0 puts the dot on the lower edge, so just its upper half shows. The second hand
    // has its dot at 0.3 of the height, which leaves a tail below it.
    hand(out, "Clock_Small.png", spa::kClockSmall, 0, pal::kPinkDeep, pal::kLine);
    hand(out, "Clock_Big.png", spa::kClockBig, 0, pal::kMintDeep, pal::kLine);
    hand(out, "Clock_Second.png", spa::kClockSecond, spa::kClockSecond.h * 0.3, pal::kRed, pal::kRedDeep);
    {
        Image im = Image::local(spa::kClockRound);
        circle(im.cr, {0, 0}, spa::kClockRound.w / 2 - 2);
        fillOutline(im.cr, pal::kGold, pal::kGoldDeep, 3);
        im.save(out, "Clock_Round.png");
    }
}
}  // namespace

// Each step makes its own images, and those that scatter shapes seed their own generators. Only
// the catalog is shared, so one step can be changed without altering the pictures of the others.
void drawSpaArt(Catalog& out) {
    background(out);
    panel(out);
    character(out);
    brows(out);
    hair(out);
    masks(out);
    dirt(out);
    pimple(out);
    water(out);
    smallParts(out);
    tools(out);
    clock(out);
}

}  // namespace sp::art
