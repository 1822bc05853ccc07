// Level 3, the dress-up: the girl made up in level 2, dressed in six categories of ten items with a
// remove button first in every list. The outfit is kept in the dress-up globals for the whole run.
//
//   director.replaceScene(Dressup_1::createScene(), 0.5f);   // the level map's level 3
//   Dressup_Count = 4;                                       // she wears dress 4 on the next visit
#pragma once

#include "activities/decoration_scene.h"

class Dressup_1 : public sp_decor::DecorationScene {
public:
    static sp::Scene* createScene();
    Dressup_1();
};
