// Previews of the decoration scenes and of the final view: each subject built from its layers at
// the scenes' positions, the panels open on a category, and the three subjects composed as the final
// view shows their photos.
#include <string>
#include <vector>

#include "resources/generator/decor_ui.h"
#include "resources/generator/preview_layers.h"

namespace sp::art {

using namespace geo;

namespace {
// Items shown in the dressed-up preview, by worn family and by makeup layer (-1: layer hidden).
constexpr int kDressedWorn[7] = {0, 1, 7, 2, 3, 1, 2};
// Indexed by position in dressup::kMakeup, 0 to 8, not by the layer number that goes into the file
// name. In kDressedWorn above, index 0 is a filler, as wear() is called for families 1 to 6.
constexpr int kDressedMakeup[9] = {3, 2, 4, -1, 5, 2, -1, -1, 1};

// A level's subject as its scene stacks it, from the rows of its table: worn family n shows item
// worn[n], makeup layer i item makeupItems[i] (hidden when below 0).
std::vector<PreviewLayer> subject(const sp_content::DecorLevel& level, const int* worn, const int* makeupItems, Pt shift) {
    using sp_content::Layer;
    std::vector<PreviewLayer> l;
    for (const sp_content::SubjectRow& row : level.subject) {
        switch (row.kind) {
        case Layer::End: return l;
        case Layer::Sprite: l.push_back({level.sprites[row.index].file, level.sprites[row.index].at + shift}); break;
        case Layer::Worn:
            l.push_back({numbered(level.wornFormat, row.index, worn[row.index]), level.category(row.index).worn + shift});
            break;
        case Layer::Makeup: {
            const sp_content::MakeupLayer& m = level.makeup[row.index];
            const int item = makeupItems[row.index];
            l.push_back({numbered(level.wornFormat, m.layer, item), m.at + shift, {0.5f, 0.5f}, 1, item < 0 ? 0.f : 1.f});
            break;
        }
        }
    }
    return l;
}
std::vector<PreviewLayer> dressUpSubject(const int worn[7], const int makeupItems[9], Pt shift) {
    return subject(sp_content::kDressup, worn, makeupItems, shift);
}
std::vector<PreviewLayer> roomSubject(const int items[7], Pt shift) { return subject(sp_content::kRoom, items, nullptr, shift); }
std::vector<PreviewLayer> treeSubject(const int items[6], Pt shift) { return subject(sp_content::kTree, items, nullptr, shift); }

void tools(std::vector<PreviewLayer>& l, const decor::Tools& t) {
    for (int n = 1; n <= t.count; ++n) l.push_back({numbered(t.format, n), decor::toolPos(t, n)});
}

// The open panel and the first buttons of its list, as the list rests after its glide.
// With `iconFormat`, every button after the first carries the icon of its item of `iconCategory`.
void openList(std::vector<PreviewLayer>& l, const decor::Panel& p, const std::vector<std::string>& buttons,
              const char* iconFormat = nullptr, int iconCategory = 0) {
    l.push_back({p.file, p.open});
    const Rect box = Placement{p.file, p.open, p.size}.box();
    const float step = (p.vertical ? p.button.h : p.button.w) + p.gap;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float along = (p.vertical ? p.button.h : p.button.w) / 2 + i * step;
        const Pt c = p.vertical ? Pt{box.x0 + p.list.x + decor::kListCross, box.y0 + p.list.y + along}
                                : Pt{box.x0 + p.list.x + along, box.y0 + p.list.y + decor::kTreeListCross};
        const float reach = p.vertical ? along + p.button.h / 2 : along + p.button.w / 2;
        if (reach > (p.vertical ? p.view.h : p.view.w)) break;
        l.push_back({buttons[i], c});
        if (iconFormat && i > 0)
            l.push_back({numbered(iconFormat, iconCategory, int(i)), c, {0.5f, 0.5f}, decor::kDressUpIconScale});
    }
}

void dressUpPreviews(const Catalog& out) {
    const int plainWorn[7] = {}, plainMakeup[9] = {0, 0, -1, -1, 0, 0, -1, -1, -1};
    std::vector<PreviewLayer> plain = {{sp_content::kDressup.background, kCanvasCentre}};
    for (const PreviewLayer& layer : dressUpSubject(plainWorn, plainMakeup, {})) plain.push_back(layer);
    tools(plain, decor::kDressUpTools);
    composePreview(out, "preview-dressup-plain.png", plain);

    std::vector<PreviewLayer> l = {{sp_content::kDressup.background, kCanvasCentre}};
    for (const PreviewLayer& layer : dressUpSubject(kDressedWorn, kDressedMakeup, {})) l.push_back(layer);
    tools(l, decor::kDressUpTools);
    const sp_content::ItemPanel& items = sp_content::kDressup.layout.items;
    std::vector<std::string> buttons = {items.removeButton};
    for (int i = 1; i <= dressup::kItems; ++i) buttons.push_back(items.frame);
    openList(l, decor::kDressUp, buttons, sp_content::kDressup.itemButtonFormat, 1);
    l.push_back({"Done_btn.png", decor::kDressUpDone});
    l.push_back({"Ad_Size.png", {320, 0}, {0.5f, 1}});
    composePreview(out, "preview-dressup.png", l);
}

void roomPreview(const Catalog& out) {
    std::vector<PreviewLayer> l = {{room::kBackground.file, kCanvasCentre}};
    for (const PreviewLayer& layer : roomSubject(room::kStartItem.data(), {})) l.push_back(layer);
    l.push_back({decor::kRoom.file, decor::kRoomBackdrop});
    tools(l, decor::kRoomTools);
    std::vector<std::string> buttons;
    for (int k = 1; k <= room::kItems; ++k) buttons.push_back(numbered(sp_content::kRoom.itemButtonFormat, 1, k));
    openList(l, decor::kRoom, buttons);
    l.push_back({"Done_btn.png", decor::kRoomDone});
    composePreview(out, "preview-room.png", l);
}

void treePreview(const Catalog& out) {
    const int first[6] = {0, 1, 1, 1, 1, 1};
    std::vector<PreviewLayer> l = {{tree::kBackground.file, kCanvasCentre}};
    for (const PreviewLayer& layer : treeSubject(first, {})) l.push_back(layer);
    std::vector<std::string> buttons;
    for (int k = 1; k <= tree::kItems[3]; ++k) buttons.push_back(numbered(sp_content::kTree.itemButtonFormat, 3, k));
    openList(l, decor::kTree, buttons);
    l.push_back({decor::kTree.file, decor::kTreeBackdrop});
    tools(l, decor::kTreeTools);
    l.push_back({"Done_btn.png", decor::kTreeDone});
    composePreview(out, "preview-tree.png", l);
}

// The final view: the room's background, then the room, tree and dress photos at scale 1.
void finalPreview(const Catalog& out) {
    const int roomItems[7] = {0, 1, 1, 1, 1, 1, 1}, treeItems[6] = {0, 2, 1, 3, 1, 2};
    std::vector<PreviewLayer> l = {{room::kBackground.file, kCanvasCentre}};
    const auto add = [&](const std::vector<PreviewLayer>& subject) { l.insert(l.end(), subject.begin(), subject.end()); };
    // Photo centre minus canvas centre moves a whole subject: for a photo centred at {400, 500}
    // the shift is {80, -68}, and what stood at {320, 568} lands on the photo's centre.
    add(roomSubject(roomItems, finale::kRoomPhoto - kCanvasCentre));
    add(treeSubject(treeItems, finale::kTreePhoto - kCanvasCentre));
    // Added after the room and the tree, so the dressed figure stands in front of both.
    add(dressUpSubject(kDressedWorn, kDressedMakeup, finale::kDressPhoto - kCanvasCentre));
    l.push_back({"Home.png", finale::kHome});
    l.push_back({"mainscreen_More.png", finale::kMore});
    l.push_back({"Ad_Size.png", {320, 0}, {0.5f, 1}});
    composePreview(out, "preview-final.png", l);
}
}  // namespace

// The layers are named by file, so the art they use, such as the room images from drawRoomArt, has
// to be saved first. The four calls do not depend on each other.
void drawDecorationPreviews(const Catalog& out) {
    dressUpPreviews(out);
    roomPreview(out);
    treePreview(out);
    finalPreview(out);
}

}  // namespace sp::art
