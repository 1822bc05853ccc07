// The tree's content: every visit starts from the same tree.
#include "activities/tree_decoration.h"

#include "app/scene_conventions.h"
#include "content/tree_content.h"

namespace {

using namespace sp_decor;

constexpr float kListTrim = 45;  // the list stops short of the panel's right edge

constexpr DecorationContent kTree = [] {
    DecorationContent c{};
    fromLevel(c, sp_content::kTree, ButtonRule::ItemsOnly, {});
    c.flyForButtonZero = true;
    c.firstCategoryAt = {105, 1060};
    c.categoryAxis = Axis::Row;
    c.categoryGap = 25;

    // The item panel rests where it opens: it is on screen from the start.
    c.itemPanel = {"Tree_Decoration_Penal.png", {320, 950}, 0};
    c.itemPanelOpenAt = {320, 950};
    c.toolBackdrop = {"Tree_Decoration_Penal.png", {320, 1060}, 0};
    c.backdropFirst = false;
    c.listGap = 25;
    c.listAxis = ListAxis::Horizontal;
    c.listCross = 40;
    c.listViewTrim = kListTrim;
    c.listViewHeight = 100;
    c.listOpenAt = {20, 20};

    c.settingsPanelAt = {-330, 330};
    c.doneAt = {586, 837};
    c.next = NextScene::FinalView;
    return c;
}();

}  // namespace

sp::Scene* Tree_Decoration::createScene() { return sp_app::createScreenScene<Tree_Decoration>("Tree_Decoration"); }

Tree_Decoration::Tree_Decoration() : DecorationScene(kTree) {}
