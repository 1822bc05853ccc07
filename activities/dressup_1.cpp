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
constexpr int* const kOutfit[kCategories] = {&Dressup_Count, &Hair_Count, &Neckless_Count,
                                             &Earring_Count, &Shose_Count, &Bag_Count};

void keepOutfit(int category, int button) { *kOutfit[category] = button; }

constexpr DecorationContent kDressup = [] {
    DecorationContent c{};
    fromLevel(c, sp_content::kDressup, ButtonRule::RemoveFirst, {kOutfit, sp_makeup::kItemNumbers});
    c.unlocksLevel = 4;
    c.next = NextScene::LevelMap;
    c.onPick = keepOutfit;
    return c;
}();

}  // namespace

sp::Scene* Dressup_1::createScene() { return sp_app::createScreenScene<Dressup_1>("Dressup_1"); }

Dressup_1::Dressup_1() : DecorationScene(kDressup) {}
