// Previews of the makeup scene for review: the face as the level opens, the made-up face with the
// Done button, and each of the four zoom modes open with its tray, composed from the generated
// files at the scene's positions and in the scene's drawing order.
#include <algorithm>
#include <string>
#include <vector>

#include "resources/generator/makeup_looks.h"
#include "resources/generator/numbered.h"
#include "resources/generator/preview_layers.h"

namespace sp::art {

using namespace geo;
using namespace geo::makeup;

namespace {
using Look = MakeupChoice;

// The face sprites in the scene's order; variants only while shown.
std::vector<PreviewLayer> sceneFace(const Look& m) {
    std::vector<PreviewLayer> l;
    for (const sp_content::MakeupFaceRow& row : sp_content::kMakeupFaceOrder) {
        if (const int k = row.category) {
            if (m.shown[k] || hasStartLook(k)) l.push_back({numbered(kFaceLayerFile, k, m.item[k]), kFaceLayer[k]});
        } else {
            const Placement p = pictureOf(row.picture);
            l.push_back({p.file, p.pos});
        }
    }
    l.push_back({kBar.file, kBar.pos, kBar.anchor});
    for (int k = 1; k <= 11; ++k)
        if (isBarButton(k)) l.push_back({"Botam_makup_item_" + std::to_string(k) + ".png", kCategoryButton[k]});
    return l;
}

struct Mode {
    const char* name;
    const char* frame;
    const FaceMap* zoom;
    int itemCategory;         // what the zoomed-item layer shows
    Pt itemPos;
    bool frameOverItem;
    std::vector<int> closeUps;  // the close-up layers above the frame
    std::vector<int> buttons;   // sub-category buttons
    int tray;                   // the tray shown
};
// Zoom mode `mode` of the level's table, showing the tray of category `tray`.
Mode modeOf(const char* name, int mode, int tray) {
    const sp_content::MakeupZoomMode& z = sp_content::kMakeupZoomModes[mode];
    Mode m = {name, z.frame, &kZooms[mode], z.itemCategory, kCloseUp[z.itemCategory].pos, z.frameOnTop, {}, {}, tray};
    for (int k : z.closeUps)
        if (k) m.closeUps.push_back(k);
    for (int b : z.subButtons)
        if (b) m.buttons.push_back(b);
    return m;
}

// The face's layers that a mode has no close-up image of, magnified into its window as the scene
// copies them: those under the girl's picture, or those over it.
void wornCopies(std::vector<PreviewLayer>& l, const Look& m, const Mode& mode, bool underGirl) {
    const Rect clip = {kZoomWindow.x0 + kZoomClipInset, kZoomWindow.y0 + kZoomClipInset, kZoomWindow.x1 - kZoomClipInset,
                       kZoomWindow.y1 - kZoomClipInset};
    const auto copy = [&](const std::string& file, Pt at) {
        l.push_back({file, mode.zoom->map(at), {0.5f, 0.5f}, mode.zoom->scale, 1, false, 1, clip});
    };
    const auto own = [&](int k) {
        return k == mode.itemCategory || std::find(mode.closeUps.begin(), mode.closeUps.end(), k) != mode.closeUps.end();
    };
    const auto layer = [&](int k) {
        if (!own(k) && (m.shown[k] || hasStartLook(k))) copy(numbered(kFaceLayerFile, k, m.item[k]), kFaceLayer[k]);
    };
    // The eye white goes with the eye colour: a mode with an eye colour close-up leaves both out.
    bool under = true;
    for (const sp_content::MakeupFaceRow& row : sp_content::kMakeupFaceOrder) {
        if (!row.category && row.picture == sp_content::MakeupPicture::Girl) under = false;
        if (under != underGirl) continue;
        if (row.category) layer(row.category);
        else if (row.picture == sp_content::MakeupPicture::EyeWhite && !own(1)) copy(kEyeWhiteImage.file, kEyeWhite);
    }
}

void zoom(const Catalog& out, const Look& m, const Mode& mode) {
    std::vector<PreviewLayer> l = sceneFace(m);
    const bool strip = !mode.buttons.empty();
    l.push_back({"makeup_side_panel1.png", strip ? kTrayStripPos : Pt{320, -350}});
    l.push_back({"makeup_side_panel.png", kItemTrayPos});
    const Rect tray = Placement{"", kItemTrayPos, kItemTray}.box();
    for (int j = 1; j <= kMakeupItemsShown; ++j) {
        const Pt c = {tray.x0 + kTrayViewInset + (j - 1) * (kItemCircle.w + kItemGap) + kItemCircle.w / 2,
                      tray.y0 + kItemCircleY};
        l.push_back({"Make_Btn_Circle.png", c});
        l.push_back({"makup_panel_" + std::to_string(mode.tray) + "_" + std::to_string(j) + ".png", c});
    }
    l.push_back({"MakeupView_Zoom_Popup.png", kPopup});
    const PreviewLayer item = {numbered(kCloseUp[mode.itemCategory].file, m.item[mode.itemCategory]), mode.itemPos};
    const PreviewLayer frame = {mode.frame, kPopup};
    if (mode.frameOverItem) {
        l.push_back({kEyeWhiteCloseUp.file, kEyeWhiteCloseUp.pos});
        l.push_back(item);
        l.push_back(frame);
    } else {
        wornCopies(l, m, mode, true);
        l.push_back(frame);
        if (m.shown[mode.itemCategory] || hasStartLook(mode.itemCategory)) l.push_back(item);
    }
    for (int b : mode.buttons) l.push_back({"Botam_makup_item_" + std::to_string(b) + ".png", kCategoryButton[b]});
    wornCopies(l, m, mode, false);
    for (int k : mode.closeUps)
        if (m.shown[k] || hasStartLook(k)) l.push_back({numbered(kCloseUp[k].file, m.item[k]), kCloseUp[k].pos});
    for (int corner = 1; corner <= 4; ++corner) {
        const float half = (kZoomWindowRadius - kZoomClipInset) / 2;
        l.push_back({numbered(kZoomCornerFile, corner),
                     {corner % 2 == 0 ? kZoomWindow.x1 - kZoomClipInset - half : kZoomWindow.x0 + kZoomClipInset + half,
                      corner > 2 ? kZoomWindow.y1 - kZoomClipInset - half : kZoomWindow.y0 + kZoomClipInset + half}});
    }
    l.push_back({"BtnDone.png", kCloseButton});
    composePreview(out, std::string("preview-makeup-zoom-") + mode.name + ".png", l);
}


// Every tray icon, a row per tray, and the category buttons under them.
void itemSheet(const Catalog& out) {
    constexpr float kIconScale = 0.75f, kStep = 64, kRowStep = 84;
    std::vector<PreviewLayer> l;
    float y = kCanvas.h - 60;
    for (int k = 1; k <= 11; ++k, y -= kRowStep)
        for (int j = 1; j <= kMakeupItems; ++j)
            l.push_back({"makup_panel_" + std::to_string(k) + "_" + std::to_string(j) + ".png",
                         {32 + (j - 1) * kStep, y}, {0.5f, 0.5f}, kIconScale});
    for (int k = 1; k <= 11; ++k)
        l.push_back({"Botam_makup_item_" + std::to_string(k) + ".png", {30 + (k - 1) * 58.f, y - 20}, {0.5f, 0.5f}, 0.55f});
    l.push_back({"BtnDone.png", {60, y - 110}});
    l.push_back({"Make_Btn_Circle.png", {170, y - 110}});
    composePreview(out, "preview-makeup-items.png", l);
}
}  // namespace

void drawMakeupPreviews(const Catalog& out) {
    itemSheet(out);
    composePreview(out, "preview-makeup-before.png", sceneFace({}));
    Look m;
    const int items[12] = {0, 5, 6, 8, 2, 2, 2, 0, 3, 0, 1, 0};
    for (int k = 1; k <= 11; ++k) m.item[k] = items[k];
    m.shown[2] = m.shown[5] = m.shown[10] = true;
    std::vector<PreviewLayer> after = sceneFace(m);
    after.push_back({"Done_btn.png", {585, 1085}});
    composePreview(out, "preview-makeup-after.png", after);
    const Mode modes[] = {modeOf("lips", 1, 10), modeOf("blush", 2, 2), modeOf("eyes", 3, 1), modeOf("brows", 4, 3)};
    for (const Mode& mode : modes) zoom(out, m, mode);
    // Candy makeup on a second look, so each candy family shows up close too.
    Look candy = m;
    candy.item[8] = 6;
    candy.item[11] = 1;
    candy.shown[8] = candy.shown[11] = true;
    candy.shown[5] = candy.shown[10] = false;
    zoom(out, candy, modeOf("eyes-candy", 3, 8));
    zoom(out, candy, modeOf("lips-candy", 1, 11));
}

}  // namespace sp::art
