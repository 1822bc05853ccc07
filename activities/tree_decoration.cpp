// The tree's content: every visit starts from the same tree.
#include "activities/tree_decoration.h"

#include "app/scene_conventions.h"
#include "content/tree_content.h"

namespace {

using namespace sp_decor;

// Built at compile time, so no visit can alter it. The two assignments follow fromLevel so that
// they stand whatever it puts in those fields of c.
constexpr DecorationContent kTree = [] {
    DecorationContent c{};
    fromLevel(c, sp_content::kTree, ButtonRule::ItemsOnly, {});
    c.flyForButtonZero = true;
    c.next = NextScene::FinalView;
    return c;
}();

}  // namespace

sp::Scene* Tree_Decoration::createScene() { return sp_app::createScreenScene<Tree_Decoration>("Tree_Decoration"); }

Tree_Decoration::Tree_Decoration() : DecorationScene(kTree) {}
