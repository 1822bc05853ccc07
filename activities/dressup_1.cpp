// The dress-up's content: the made-up girl under her worn outfit, and the outfit's bookkeeping.
#include "activities/dressup_1.h"

#include "app/globals.h"
#include "activities/makeup_tables.h"
#include "app/scene_conventions.h"
#include "content/dressup_content.h"

namespace {

using namespace sp_decor;

constexpr int kCategories = sp_content::kDressup.categoryCount;

// The global that records each category's choice, by category index: dress, hair, necklace,
// earrings, shoes, bag.
int* const kOutfit[kCategories] = {&Dressup_Count, &Hair_Count, &Neckless_Count,
                                   &Earring_Count, &Shose_Count, &Bag_Count};

void keepOutfit(int category, int button) { *kOutfit[category] = button; }

constexpr DecorationContent kDressup = [] {
    DecorationContent c{};
    // The eye whites and eyeballs lie under the body; the makeup of level 2 over the face; then
    // the worn outfit, the earrings last.
    fromLevel(c, sp_content::kDressup, ButtonRule::RemoveFirst, {kOutfit, sp_makeup::kItemNumbers});
    c.firstCategoryAt = {60, 900};
    c.categoryAxis = Axis::Column;
    c.categoryGap = 20;

    c.itemPanel = {"dressup_side_panel.png", {1000, 560}, 90};
    c.itemPanelOpenAt = {560, 560};
    c.removeButton = "btn_Colse.png";
    c.itemFrame = "Penal_Btn.png";
    c.itemIconScale = 0.7f;
    c.listGap = 10;
    c.listAxis = ListAxis::Vertical;
    c.listCross = 60;
    c.listViewHeight = 530;
    c.listOpenAt = {40, 20};

    c.settingsPanelAt = {-330, 570};
    c.doneAt = {575, 1075};
    c.unlocksLevel = 4;
    c.next = NextScene::LevelMap;
    c.onPick = keepOutfit;
    return c;
}();

}  // namespace

sp::Scene* Dressup_1::createScene() { return sp_app::createScreenScene<Dressup_1>("Dressup_1"); }

Dressup_1::Dressup_1() : DecorationScene(kDressup) {}
