// The room's content: every visit starts from the same room.
#include "activities/room_decoration.h"

#include "app/scene_conventions.h"
#include "content/room_content.h"

namespace {

using namespace sp_decor;

// The room background is not part of the subject: the photo holds the decorations alone.
constexpr DecorationContent kRoom = [] {
    DecorationContent c{};
    fromLevel(c, sp_content::kRoom, ButtonRule::ItemsOnly, {});
    c.firstCategoryAt = {63, 807};
    c.categoryAxis = Axis::Column;
    c.categoryGap = 8;

    c.toolBackdrop = {"Room_Decoration_Penal.png", {67, 582}, 0};
    c.itemPanel = {"Room_Decoration_Penal.png", {1000, 573}, 90};
    c.itemPanelOpenAt = {578, 573};
    c.backdropFirst = true;
    c.listGap = 25;
    c.listAxis = ListAxis::Vertical;
    c.listCross = 60;
    c.listViewHeight = 530;
    c.listOpenAt = {5, 30};

    c.settingsPanelAt = {-330, 570};
    c.doneAt = {575, 1075};
    c.unlocksLevel = 5;
    c.next = NextScene::LevelMap;
    return c;
}();

}  // namespace

sp::Scene* Room_Decoration::createScene() { return sp_app::createScreenScene<Room_Decoration>("Room_Decoration"); }

Room_Decoration::Room_Decoration() : DecorationScene(kRoom) {}
