// The tree's content: every visit starts from the same tree.
#include "activities/tree_decoration.h"

#include "app/scene_conventions.h"

namespace {

using namespace sp_decor;

constexpr int kCategories = 5;
constexpr float kListTrim = 45;  // the list stops short of the panel's right edge

// The lambda is evaluated at compile time, so the table is a constant that exists before any
// Tree_Decoration is constructed.
constexpr DecorationContent kTree = [] {
    // Value-initialised, so a field not assigned below keeps its default or zero.
    DecorationContent c{};
    c.background = "Tree_Decoration_Bg.png";
    c.subject[0] = {"Tree_Decoration.png", {308, 480}, 0, nullptr, 0, 0, true};
    c.subject[1] = {"Tree_use_item_1_1.png", {315, 470}, 1};
    c.subject[2] = {"Tree_use_item_2_1.png", {305, 805}, 2};
    c.subject[3] = {"Tree_use_item_3_1.png", {315, 602}, 3};
    c.subject[4] = {"Tree_use_item_4_1.png", {308, 96}, 4};
    c.subject[5] = {"Tree_use_item_5_1.png", {312, 404}, 5};

    c.categoryCount = kCategories;
    // One number per category, in index order: the 8 ends up in highestIndex[2]. Raising
    // kCategories without adding a number here would leave the new category at 0.
    const int highest[kCategories] = {6, 4, 8, 4, 4};
    for (int i = 0; i < kCategories; ++i) c.highestIndex[i] = highest[i];
    c.buttonRule = ButtonRule::ItemsOnly;
    c.flyForButtonZero = true;
    // Takes two numbers: 3 and 1 give "Tree_use_item_3_1.png", the image that subject[3] starts
    // with.
    c.wornFormat = "Tree_use_item_%d_%d.png";
    c.categoryButtonFormat = "Tree_penal_Tool_%d.png";
    c.firstCategoryAt = {105, 1060};
    c.categoryAxis = Axis::Row;
    c.categoryGap = 25;

    // The item panel rests where it opens: it is on screen from the start.
    c.itemPanel = {"Tree_Decoration_Penal.png", {320, 950}, 0};
    // Has to stay equal to the position in itemPanel; change both together.
    c.itemPanelOpenAt = {320, 950};
    c.toolBackdrop = {"Tree_Decoration_Penal.png", {320, 1060}, 0};
    c.backdropFirst = false;
    c.itemFormat = "Tree_panel_%d_%d.png";
    c.listGap = 25;
    c.listAxis = ListAxis::Horizontal;
    c.listCross = 40;
    c.listViewTrim = kListTrim;
    c.listViewHeight = 100;
    c.listOpenAt = {20, 20};

    c.settingsPanelAt = {-330, 330};
    c.doneAt = {586, 837};
    c.photoFile = "Tree_Photo_1.png";
    c.next = NextScene::FinalView;
    return c;
}();

}  // namespace

sp::Scene* Tree_Decoration::createScene() { return sp_app::createScreenScene<Tree_Decoration>("Tree_Decoration"); }

// kTree has static storage, so it outlives each scene built from it.
Tree_Decoration::Tree_Decoration() : DecorationScene(kTree) {}
