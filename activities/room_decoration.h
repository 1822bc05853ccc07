// Level 4, the room decoration: six decoration families over the room, every list button an item.
// Finishing it opens level 5.
//
//   director.replaceScene(Room_Decoration::createScene(), 0.5f);   // the level map's level 4
#pragma once

#include "activities/decoration_scene.h"

class Room_Decoration : public sp_decor::DecorationScene {
public:
    static sp::Scene* createScene();
    Room_Decoration();
};
