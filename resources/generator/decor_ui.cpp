// Buttons, panels and tiles of the decoration scenes.
#include "resources/generator/decor_ui.h"

#include <algorithm>
#include <cmath>

#include "resources/generator/ornaments.h"

namespace sp::art {

// Builds the images of the decoration scenes in layers from back to front, since later paint
// covers earlier. Item images, category buttons and panels are saved to the catalog here, while a
// tile is handed back unsaved so that the caller can add an icon first. That icon may be larger
// canvas art, scaled down and centred on the origin by the shrinking helper.
void drawItems(Catalog& out, const char* format, int family, int firstItem, int lastItem,
               const std::function<geo::Placement(const char*, int)>& place, const std::function<void(cairo_t*, int)>& draw) {
    for (int item = firstItem; item <= lastItem; ++item) {
        const std::string name = numbered(format, family, item);
        Image im = Image::placed(place(name.c_str(), item));
        draw(im.cr, item);
        im.save(out, name);
    }
}

void categoryButton(Catalog& out, const std::string& name, Size s, Rgba fill, Rgba deep, const IconFn& icon) {
    Image im = Image::local(s);
    // Follows the shorter side: a 90 x 90 button has r = 43, a pale disc of 30.1 and an icon
    // radius of about 26.7, which leaves a rim around the icon.
    const double r = std::min(s.w, s.h) / 2 - 2;
    roundButton(im.cr, {0, 0}, r, fill, deep);
    circle(im.cr, {0, 0}, r * 0.7);
    fillOnly(im.cr, pal::kWhite.withAlpha(0.85));
    icon(im.cr, r * 0.62);
    im.save(out, name);
}

// A panel's frame is the whole image, unless its list's column (the list's corner plus the buttons'
// centre across) lies well off the image's middle, as the dress-up's does: then the frame is centred
// on the column, as wide as the image allows on both sides of it, with a border that leaves the
// buttons whole.
void itemPanel(Catalog& out, const geo::decor::Panel& panel, Rgba fill, Rgba deep) {
    Image im = Image::local(panel.size);
    cairo_t* cr = im.cr;
    Size s = panel.size;
    float cx = 0, border = 8;
    constexpr float kOffMiddle = 10;
    const float column = panel.list.x + geo::decor::kListCross;
    if (panel.vertical && std::fabs(column - panel.size.w / 2) > kOffMiddle) {
        const float half = std::min(column, panel.size.w - column);
        cx = column - panel.size.w / 2;
        s.w = 2 * half;
        // The tile draws its card 4 units inside its image: keep 3 units of cream around it.
        border = std::clamp(half - panel.button.w / 2 + 4 - 3, 4.0f, 8.0f);
    }
    const double r = std::min(s.w, s.h) * 0.2;
    roundedBox(cr, {cx, -3}, {s.w - 2, s.h - 4}, r);
    fillOnly(cr, pal::kShadow);
    roundedBox(cr, {cx, 2}, {s.w - 4, s.h - 6}, r);
    fillStripes(cr, pal::kWhite, fill, border * 1.6, 45);
    roundedBox(cr, {cx, 2}, {s.w - 4 - 2 * border, s.h - 6 - 2 * border}, r * 0.8);
    fillVertical(cr, s.h / 2, pal::kCream, -s.h / 2, fill.mix(pal::kWhite, 0.6));
    roundedBox(cr, {cx, 2}, {s.w - 4 - 2 * border, s.h - 6 - 2 * border}, r * 0.8);
    strokeOnly(cr, deep, std::min(4.0f, border / 2));
    roundedBox(cr, {cx, 2}, {s.w - 4, s.h - 6}, r);
    strokeOnly(cr, deep, 4);
    im.save(out, panel.file);
}

Image itemTile(Size s, Rgba fill, Rgba deep) {
    Image im = Image::local(s);
    cairo_t* cr = im.cr;
    const double r = std::min(s.w, s.h) * 0.24;
    roundedBox(cr, {0, -3}, {s.w - 4, s.h - 6}, r);
    fillOnly(cr, pal::kShadow);
    roundedBox(cr, {0, 2}, {s.w - 8, s.h - 10}, r);
    fillVertical(cr, s.h / 2, pal::kWhite, -s.h / 2, fill);
    roundedBox(cr, {0, 2}, {s.w - 8, s.h - 10}, r);
    strokeOnly(cr, deep, 4);
    glossyHighlight(cr, {0, float(s.h * 0.3)}, {s.w * 0.6f, s.h * 0.14f});
    return im;
}

void drawShrunk(cairo_t* cr, geo::Rect box, double radius, const std::function<void()>& draw) {
    const double w = box.x1 - box.x0, h = box.y1 - box.y0;
    // The longer side becomes the diameter: a 400 x 200 box at radius 40 has k = 0.2 and comes out
    // 80 x 40.
    const double k = 2 * radius / std::max(w, h);
    cairo_save(cr);
    cairo_scale(cr, k, k);
    // Cairo applies the latest transform to a point first, so the box's centre moves to the origin
    // before scaling.
    cairo_translate(cr, -(box.x0 + box.x1) / 2, -(box.y0 + box.y1) / 2);
    cairo_rectangle(cr, box.x0, box.y0, w, h);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

}  // namespace sp::art
