// Level 5, the Christmas tree: five ornament families on the tree, a horizontal list over it.
// Finishing it stores nothing; its Done leads to the final view.
//
//   director.replaceScene(Tree_Decoration::createScene(), 0.5f);   // the level map's level 5
#pragma once

#include "activities/decoration_scene.h"

class Tree_Decoration : public sp_decor::DecorationScene {
public:
    static sp::Scene* createScene();
    Tree_Decoration();
};
