// The room's content: every visit starts from the same room.
#include "activities/room_decoration.h"

#include "app/scene_conventions.h"
#include "content/room_content.h"

namespace {

using namespace sp_decor;

constexpr DecorationContent kRoom = [] {
    DecorationContent c{};
    fromLevel(c, sp_content::kRoom, ButtonRule::ItemsOnly, {});
    c.unlocksLevel = 5;
    c.next = NextScene::LevelMap;
    return c;
}();

}  // namespace

sp::Scene* Room_Decoration::createScene() { return sp_app::createScreenScene<Room_Decoration>("Room_Decoration"); }

// kRoom lasts for the whole program, so it outlives every scene built from it.
Room_Decoration::Room_Decoration() : DecorationScene(kRoom) {}
