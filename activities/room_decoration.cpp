// The room's content: every visit starts from the same room.
#include "activities/room_decoration.h"

#include "app/scene_conventions.h"

namespace {

using namespace sp_decor;

constexpr int kCategories = 6;
constexpr int kHighestButton = 4;  // items 1 to 5

// Built at compile time from a value-initialised struct, so a field not set below keeps its zero
// or default value.
constexpr DecorationContent kRoom = [] {
    DecorationContent c{};
    c.background = "Room_Decoration_Bg.png";
    // The room background is not part of the subject: the photo holds the decorations alone.
    c.subject[0] = {"Room_use_item_1_1.png", {318, 869}, 1};
    // The last number of a row repeats the family in its file name; the rows are not in family
    // order.
    c.subject[1] = {"Room_use_item_6_1.png", {328, 144}, 6};
    c.subject[2] = {"Room_use_item_3_4.png", {320, 805}, 3};
    c.subject[3] = {"Room_use_item_2_2.png", {320, 1097}, 2};
    c.subject[4] = {"Room_use_item_4_1.png", {300, 1086}, 4};
    c.subject[5] = {"Room_use_item_5_1.png", {96, 952}, 5};

    c.categoryCount = kCategories;
    for (int i = 0; i < kCategories; ++i) c.highestIndex[i] = kHighestButton;
    c.buttonRule = ButtonRule::ItemsOnly;
    // Family first, then item: family 3 with item 4 gives Room_use_item_3_4.png, the picture
    // already set in the subject above.
    c.wornFormat = "Room_use_item_%d_%d.png";
    c.categoryButtonFormat = "Room_penal_Tool_%d.png";
    c.firstCategoryAt = {63, 807};
    c.categoryAxis = Axis::Column;
    c.categoryGap = 8;

    c.toolBackdrop = {"Room_Decoration_Penal.png", {67, 582}, 0};
    // x 1000 lies past the right edge of a 640-unit canvas. The open position has the same y and
    // differs only in x, by 422 units.
    c.itemPanel = {"Room_Decoration_Penal.png", {1000, 573}, 90};
    c.itemPanelOpenAt = {578, 573};
    c.backdropFirst = true;
    c.itemFormat = "Room_panel_%d_%d.png";
    c.listGap = 25;
    c.listAxis = ListAxis::Vertical;
    c.listCross = 60;
    c.listViewHeight = 530;
    c.listOpenAt = {5, 30};

    c.settingsPanelAt = {-330, 570};
    c.doneAt = {575, 1075};
    c.photoFile = "Room_Photo_1.png";
    c.unlocksLevel = 5;
    c.next = NextScene::LevelMap;
    return c;
}();

}  // namespace

sp::Scene* Room_Decoration::createScene() { return sp_app::createScreenScene<Room_Decoration>("Room_Decoration"); }

// kRoom lasts for the whole program, so it outlives every scene built from it.
Room_Decoration::Room_Decoration() : DecorationScene(kRoom) {}
