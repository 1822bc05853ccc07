// The decoration scenes' images batch: each scene's sprites stacked as the level builds them, a
// category's list open and gliding back to its first button and a copy of an item flying to the
// subject, drawn by the real renderer from the generated files. The small images share one atlas
// page, so the frame stays within the levels' draw-call budget. The lists of the other categories
// and the landed copies are parked far off the canvas, where nothing is drawn, so they are left out.
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "resources/generator/geometry.h"
#include "resources/generator/numbered.h"
#include "tests/resources/resource_pages.h"

namespace {

using sp::art::numbered;
namespace geo = sp::art::geo;
namespace decor = sp::art::geo::decor;
using sp::Node;
using sp::Sprite;
using sptest::kDrawCallBudget;
using sptest::kSettingsPanelAllowance;
using sptest::platform;

constexpr float kGlideSeconds = 2;   // the list glides back to its first button in this time
constexpr float kFlightShare = 0.5f; // the copy is half way from the finger to the subject

struct Subject {
    std::string file;
    geo::Pt pos;
    bool shown = true;
};

struct SceneArt {
    const char* name;
    const char* background;
    std::vector<Subject> subject;
    const decor::Panel* panel;
    const decor::Tools* tools;
    bool backdropFirst;          // the room's backdrop stands before its panel, the tree's after
    const geo::Pt* backdrop;     // null: no backdrop
    float listCross;             // the buttons' centre across the list
    std::vector<std::string> buttons;  // the open category's list
    std::string icon;            // a child of each button but the first, at decor::kDressUpIconScale
    std::string copy;            // the flying item
    geo::Pt copyTo;
};

std::vector<Subject> dressUpSubject() {
    namespace d = geo::dressup;
    // A first visit: makeup item 0 everywhere, the variants that start hidden are hidden.
    std::vector<Subject> s = {{d::kEyeWhite.file, d::kEyeWhite.pos}};
    const auto makeup = [&](int index, bool shown) {
        s.push_back({numbered("dressup_use_item_%d_%d.png", d::kMakeup[index].layer, 0), d::kMakeup[index].pos, shown});
    };
    makeup(0, true);
    s.push_back({d::kBody.file, d::kBody.pos});
    makeup(1, true);
    makeup(2, false);
    makeup(3, false);
    s.push_back({d::kEyeLiner.file, d::kEyeLiner.pos});
    makeup(4, true);
    makeup(5, true);
    makeup(6, false);
    makeup(7, false);
    makeup(8, false);
    for (int family : {5, 1, 6, 3, 2, 4}) s.push_back({numbered("dressup_use_item_%d_%d.png", family, 0), d::kWorn[family]});
    return s;
}

std::vector<SceneArt> scenes() {
    std::vector<SceneArt> all;
    {
        SceneArt a{"dress-up", "Dressup_Bg.png", dressUpSubject(), &decor::kDressUp, &decor::kDressUpTools, false,
                   nullptr, decor::kListCross, {"btn_Colse.png"}, "Dressup_panel_1_%d.png",
                   "dressup_use_item_1_3.png", geo::dressup::kWorn[1]};
        for (int i = 1; i <= geo::dressup::kItems; ++i) a.buttons.push_back("Penal_Btn.png");
        all.push_back(a);
    }
    {
        std::vector<Subject> room;
        for (int family : {1, 6, 3, 2, 4, 5})
            room.push_back({numbered("Room_use_item_%d_%d.png", family, geo::room::kStartItem[family]), geo::room::kWorn[family]});
        SceneArt a{"room", geo::room::kBackground.file, room, &decor::kRoom, &decor::kRoomTools, true,
                   &decor::kRoomBackdrop, decor::kListCross, {}, "", "Room_use_item_1_3.png", geo::room::kWorn[1]};
        for (int k = 1; k <= geo::room::kItems; ++k) a.buttons.push_back(numbered("Room_panel_1_%d.png", k));
        all.push_back(a);
    }
    {
        std::vector<Subject> tree = {{geo::tree::kTreeImage.file, geo::tree::kTree}};
        for (int family = 1; family <= geo::tree::kFamilies; ++family)
            tree.push_back({numbered("Tree_use_item_%d_%d.png", family, 1), geo::tree::kWorn[family]});
        SceneArt a{"tree", geo::tree::kBackground.file, tree, &decor::kTree, &decor::kTreeTools, false,
                   &decor::kTreeBackdrop, decor::kTreeListCross, {}, "", "Tree_use_item_3_4.png", geo::tree::kWorn[3]};
        for (int k = 1; k <= geo::tree::kItems[3]; ++k) a.buttons.push_back(numbered("Tree_panel_3_%d.png", k));
        all.push_back(a);
    }
    return all;
}

class DecorationPages : public sptest::ResourcePages {
protected:
    void SetUp() override {
        ResourcePages::SetUp();
        // The whole canvas on the surface, so every sprite of the scene is drawn.
        engine.director().setDesignResolutionSize(geo::kCanvas.w, geo::kCanvas.h);
    }

    void build(const SceneArt& a) {
        add(scene, a.background, geo::kCanvasCentre);
        Node* subject = Node::create();
        scene->addChild(subject);
        for (const Subject& s : a.subject) add(subject, s.file, s.pos, 0, s.shown);

        const decor::Panel& p = *a.panel;
        if (a.backdrop && a.backdropFirst) add(scene, p.file, *a.backdrop, 0);
        Sprite* panel = add(scene, p.file, p.open, 90);
        if (a.backdrop && !a.backdropFirst) add(scene, p.file, *a.backdrop, 0);
        for (int n = 1; n <= a.tools->count; ++n) add(scene, numbered(a.tools->format, n), decor::toolPos(*a.tools, n));

        auto* list = sp::ScrollView::create({p.view.w, p.view.h});
        list->setDirection(p.vertical ? sp::ScrollView::Direction::Vertical : sp::ScrollView::Direction::Horizontal);
        const float extent = p.vertical ? p.button.h : p.button.w;
        float along = 0;
        for (size_t i = 0; i < a.buttons.size(); ++i) {
            const geo::Pt c = p.vertical ? geo::Pt{a.listCross, along + extent / 2} : geo::Pt{along + extent / 2, a.listCross};
            Sprite* button = add(list, a.buttons[i], c);
            if (!a.icon.empty() && i > 0)
                add(button, numbered(a.icon.c_str(), int(i)), {p.button.w / 2, p.button.h / 2})->setScale(decor::kDressUpIconScale);
            along += extent + p.gap;
        }
        list->setContentSize(p.vertical ? sp::Size(p.button.w, along) : sp::Size(along, p.button.h));
        list->setPosition(p.list.x, p.list.y);
        const sp::Vec2 farEnd = p.vertical ? sp::Vec2(0, -(along - p.view.h)) : sp::Vec2(-(along - p.view.w), 0);
        list->setContentOffset(farEnd);
        list->setContentOffsetInDuration({0, 0}, kGlideSeconds);
        panel->addChild(list);

        // The copy on its way from a finger on the list to the subject, growing from scale 0.
        const geo::Pt from = {p.open.x, p.open.y};
        Sprite* copy = add(scene, a.copy,
                           {from.x + (a.copyTo.x - from.x) * kFlightShare, from.y + (a.copyTo.y - from.y) * kFlightShare}, 10);
        copy->setScale(kFlightShare);

        Sprite* banner = add(scene, "Ad_Size.png", {320, 0}, 10000);
        banner->setAnchorPoint({0.5f, 1});
        frames(30);  // the list is a quarter of the way back to its first button
    }


    // Builds scene `index` of scenes() and draws one frame.
    void expectWithinBudget(size_t index) {
        const SceneArt a = scenes()[index];
        build(a);
        draw();
        const sp::FrameStats stats = gl().lastFrameStats();
        EXPECT_EQ(platform().textures().atlasPageCount(), 1) << a.name;
        EXPECT_LE(stats.drawCalls + kSettingsPanelAllowance, kDrawCallBudget) << a.name << ": " << stats.drawCalls << " draw calls";
    }
};

TEST_F(DecorationPages, DressUpWithAGlidingListAndAFlyingCopyStaysWithinTheBudget) { expectWithinBudget(0); }
TEST_F(DecorationPages, RoomWithAGlidingListAndAFlyingCopyStaysWithinTheBudget) { expectWithinBudget(1); }
TEST_F(DecorationPages, TreeWithAGlidingListAndAFlyingCopyStaysWithinTheBudget) { expectWithinBudget(2); }

}  // namespace
