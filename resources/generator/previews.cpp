// Scene previews for review: the generated images composed at the positions the scenes give them,
// so a person can see that layers line up (the face layers on the face, tools on the tray).
#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resources/generator/art.h"
#include "resources/generator/preview_layers.h"

namespace sp::art {

using namespace geo;

namespace {
using Layer = PreviewLayer;

// Canvas positions have y running up and cairo has it running down, so each y here is taken from
// kCanvas.h. An image that cannot be loaded is skipped without a message, and the preview simply
// lacks that layer; the surface is destroyed either way.
void paint(cairo_t* cr, const Catalog& out, const Layer& l) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(out.path(l.file).c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr);
        // The clip is set before any translate or scale, so it stays in canvas coordinates. Only
        // its width is tested, so a rectangle with x1 equal to x0 means no clipping.
        if (l.clip.x1 > l.clip.x0) {
            cairo_rectangle(cr, l.clip.x0, kCanvas.h - l.clip.y1, l.clip.x1 - l.clip.x0, l.clip.y1 - l.clip.y0);
            cairo_clip(cr);
        }
        // Cairo applies the last transform to the image first: shift the anchor to the origin,
        // then scale or mirror about it, then move it to pos. With anchor {0.5, 0} the shift is
        // -h, so the image stands with its bottom edge on pos.
        cairo_translate(cr, l.pos.x, kCanvas.h - l.pos.y);
        cairo_scale(cr, l.flipX ? -l.scale : l.scale, l.scale);
        cairo_translate(cr, -l.anchor.x * w, -(1 - l.anchor.y) * h);
        // This clip is in the image's own pixels, so fillX crops without moving or squeezing
        // anything: a 400 pixel wide bar at 0.6 keeps its left 240. With flipX the kept part
        // appears on the right.
        cairo_rectangle(cr, 0, 0, w * l.fillX, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint_with_alpha(cr, l.opacity);
        cairo_restore(cr);
    }
    cairo_surface_destroy(img);
}

// An open ring, so the picture under it stays visible. 6.2832 is just over two pi, which closes
// the circle.
void marker(cairo_t* cr, Pt p, double r, double red, double green, double blue) {
    cairo_arc(cr, p.x, kCanvas.h - p.y, r, 0, 6.2832);
    cairo_set_source_rgba(cr, red, green, blue, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void compose(const Catalog& out, const std::string& name, const std::vector<Layer>& layers, bool markers) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kCanvas.w), int(kCanvas.h));
    cairo_t* cr = cairo_create(s);
    // A new RGB24 surface starts out black, so the white has to be painted before the layers. They
    // follow in vector order, the first one at the back, with the markers over all of them.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (const Layer& l : layers) paint(cr, out, l);
    if (markers) {
        for (Pt p : spa::kCoveragePoints) marker(cr, p, 6, 0.1, 0.4, 1);
        for (Pt p : spa::kPimples) marker(cr, p, 12, 1, 0.1, 0.1);
        for (Pt p : {spa::kEyeTargetLeft, spa::kEyeTargetRight}) marker(cr, p, 5, 0.1, 0.7, 0.1);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // A failed write is only reported on stderr; nothing is returned, so the callers go on to the
    // next preview.
    if (cairo_surface_write_to_png(s, out.path(name).c_str()) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "artgen: cannot write %s\n", name.c_str());
    cairo_surface_destroy(s);
}

std::vector<Layer> spaBase() {
    std::vector<Layer> l = {{"spa_bg.png", kCanvasCentre},
                            {spa::kCharacter.file, spa::kCharacter.pos},
                            {"Dirt_1.png", spa::kDirt1.pos},
                            {"Dirt_2.png", spa::kDirt2.pos},
                            {"brow_left.png", spa::kBrowLeftImage.pos},
                            {"brow_right.png", spa::kBrowRightImage.pos}};
    // Every pimple is the same image, pushed after the face and dirt layers so that it lies on top
    // of them. The hair is left to the caller, which may need a mask beneath it.
    for (Pt p : spa::kPimples) l.push_back({"spa_pimple.png", p});
    return l;
}

// Appends to the caller's list, so it has to be called after the face layers for the tray to cover
// them. Tools are numbered from 1, and only those of the given page appear.
void spaTray(std::vector<Layer>& l, int page) {
    l.push_back({"Spa_Panel.png", spa::kPanel.pos, spa::kPanel.anchor});
    for (int n = 1; n <= 9; ++n) {
        const spa::Tool& t = spa::kTools[n];
        if (t.page != page) continue;
        l.push_back({"Spa_penal_tool_1_" + std::to_string(n) + ".png", t.icon});
        if (t.homeOnPanel) l.push_back({"use_tool_" + std::to_string(n) + ".png", t.home});
    }
    if (page == 3) {
        l.push_back({"Spa_cucumber_panel.png", spa::kSlicePanel1});
        l.push_back({"Spa_cucumber_panel.png", spa::kSlicePanel2});
    }
    l.push_back({"Level_new_Next.png", spa::kArrowNext, {0.5f, 0.5f}, spa::kArrowScale});
    // The same arrow image mirrored by flipX and dimmed to 150/255, about 0.59 opacity. The centre
    // anchor is spelled out because the later fields can only be reached by position.
    l.push_back({"Level_new_Next.png", spa::kArrowPrev, {0.5f, 0.5f}, spa::kArrowScale, 150 / 255.f, true});
    l.push_back({"setting_1.png", {68, 1075}});
}
}  // namespace

void drawScenePreviews(const Catalog& out) {
    compose(out, "preview-splash.png",
            {{"SP_Bg.png", kCanvasCentre},
             {"SP_Loading_Title.png", {320, 913}},
             {"LOADING.png", {303, 409}},
             {"SP_Loading_Back.png", {320, 320}},
             {"SP_Loading_Progress.png", {321, 321}, {0.5f, 0.5f}, 1, 1, false, 0.6f}},
            false);
    compose(out, "preview-home.png",
            {{"mainscreen_Background.png", kCanvasCentre},
             {home::kCharacter.file, home::kCharacter.pos},
             {"mainscreen_title.png", ui::kHomeTitlePos},
             {"mainscreen_Play.png", ui::kHomePlayPos},
             {"mainscreen_Sound.png", ui::kHomeSoundPos},
             {"mainscreen_More.png", ui::kHomeMorePos},
             {"Ad_Size.png", {320, 0}, {0.5f, 1}}},
            false);
    compose(out, "preview-levelmap.png",
            {{"Level_Bg.png", kCanvasCentre},
             {"Level_new_Next.png", {550, 130}},
             {"Level_new_Next.png", {87, 137}, {0.5f, 0.5f}, 1, 150 / 255.f, true},
             {"Level_main_new_2.png", kCanvasCentre, {0.5f, 0.5f}, 1, 150 / 255.f},
             {"lock.png", kCanvasCentre},
             {"Home.png", {69, 1043}}},
            false);
    // Rate popup: backdrop at opacity 150, panel centred, its children at the panel's positions.
    {
        const Rect p = Placement{"", kCanvasCentre, ui::kRatePanel}.box();
        // Turns an offset from the panel's lower left corner into a canvas point, so the popup's
        // children follow if the panel moves.
        const auto in = [&](float x, float y) { return Pt{p.x0 + x, p.y0 + y}; };
        const float w = ui::kRatePanel.w, h = ui::kRatePanel.h;
        std::vector<Layer> l = {{"Level_Bg.png", kCanvasCentre},
                                {"RP_BG.png", kCanvasCentre, {0.5f, 0.5f}, 1, 150 / 255.f},
                                {"RP_Back_Panel.png", kCanvasCentre},
                                {"RP_Rate_Us.png", in(w / 2, 0.83f * h)},
                                {"Rate_Close_Button.png", in(537, 368)},
                                {"RP_Rate.png", in(w / 2, 0.25f * h)}};
        // Five stars 99 apart, at x 93, 192, 291, 390 and 489 in the panel. Each gets the unlit
        // image; the first four also get the lit one on top, lowered by 1% of the unlit star's
        // height.
        for (int i = 0; i < 5; ++i) {
            const Pt c = in(93 + 99 * i, 0.55f * h);
            l.push_back({"RP_Star_Off.png", c});
            if (i < 4) l.push_back({"RP_Star_On.png", {c.x, c.y - ui::kStarOff.h * 0.01f}});
        }
        compose(out, "preview-rate.png", l, false);
    }
    {
        std::vector<Layer> l = spaBase();
        l.push_back({spa::kHair.file, spa::kHair.pos});
        spaTray(l, 0);
        compose(out, "preview-spa.png", l, true);
    }
    {
        std::vector<Layer> l = spaBase();
        // The mask goes in between the face and the hair, so the hair overlaps its edge. A slice
        // lies on the left eye only, which leaves the other eye open to compare.
        l.push_back({"mask_2.png", spa::kMask.pos});
        l.push_back({spa::kHair.file, spa::kHair.pos});
        l.push_back({"use_tool_8_1.png", spa::kEyeTargetLeft});
        spaTray(l, 3);
        compose(out, "preview-spa-mask.png", l, false);
    }
    drawMakeupPreviews(out);
    drawDecorationPreviews(out);
}

void composePreview(const Catalog& out, const std::string& name, const std::vector<PreviewLayer>& layers) {
    compose(out, name, layers, false);
}

}  // namespace sp::art
