// The dress-up's content: the made-up girl under her worn outfit, and the outfit's bookkeeping.
#include "activities/dressup_1.h"

#include "app/globals.h"
#include "app/scene_conventions.h"

namespace {

using namespace sp_decor;

constexpr int kCategories = 6;
constexpr int kHighestButton = 10;  // the remove button and items 1 to 10

// The global that records each category's choice, by category index: dress, hair, necklace,
// earrings, shoes, bag.
int* const kOutfit[kCategories] = {&Dressup_Count, &Hair_Count, &Neckless_Count,
                                   &Earring_Count, &Shose_Count, &Bag_Count};

// The makeup layers' shown flags, as the makeup level sets them.
constexpr int kFruitLips = 1, kCandyLips = 2, kEyeshadow = 9, kCandyEyeshadow = 10, kBlush = 11;

void keepOutfit(int category, int button) { *kOutfit[category] = button; }

constexpr DecorationContent kDressup = [] {
    DecorationContent c{};
    c.background = "Dressup_Bg.png";
    // The eye whites and eyeballs lie under the body; the makeup of level 2 over the face; then
    // the worn outfit, the earrings last.
    const SubjectSprite subject[] = {
        {"dressup_EyeWhite.png", {295, 949}, 0, nullptr, 0, 0, true},
        {"dressup_use_item_7_%d.png", {295, 950}, 0, &Eyeball_count},
        {"Dressup_character.png", {300, 575}, 0, nullptr, 0, 0, true},
        {"dressup_use_item_8_%d.png", {295, 964}, 0, &eyebrow_Count},
        {"dressup_use_item_9_%d.png", {295, 953}, 0, &Eyeshdow_count, 0, kEyeshadow},
        {"dressup_use_item_10_%d.png", {294, 958}, 0, &Eyeshdow_Candy_count, 0, kCandyEyeshadow},
        {"Dressp_EyeLineer.png", {295, 950}},
        {"dressup_use_item_11_%d.png", {295, 954}, 0, &EyeLash_Count},
        {"dressup_use_item_12_%d.png", {294, 913}, 0, &Lip_Count},
        {"dressup_use_item_13_%d.png", {294, 913}, 0, &Lip_Fruit_Count, 0, kFruitLips},
        {"dressup_use_item_14_%d.png", {294, 913}, 0, &Lip_Candy_Count, 0, kCandyLips},
        {"dressup_use_item_15_%d.png", {293, 923}, 0, &Blush_count, 0, kBlush},
        {"dressup_use_item_5_%d.png", {299, 213}, 5, &Shose_Count},
        {"dressup_use_item_1_%d.png", {306, 662}, 1, &Dressup_Count},
        {"dressup_use_item_6_%d.png", {305, 590}, 6, &Bag_Count},
        {"dressup_use_item_3_%d.png", {290, 844}, 3, &Neckless_Count},
        {"dressup_use_item_2_%d.png", {307, 946}, 2, &Hair_Count},
        {"dressup_use_item_%d_%d.png", {295, 921}, 4, &Earring_Count, 4},
    };
    for (int i = 0; i < kMaxSubjectSprites; ++i) c.subject[i] = subject[i];

    c.categoryCount = kCategories;
    for (int i = 0; i < kCategories; ++i) c.highestIndex[i] = kHighestButton;
    c.buttonRule = ButtonRule::RemoveFirst;
    c.wornFormat = "dressup_use_item_%d_%d.png";
    c.categoryButtonFormat = "Dressup_penal_Tool_%d.png";
    c.firstCategoryAt = {60, 900};
    c.categoryAxis = Axis::Column;
    c.categoryGap = 20;

    c.itemPanel = {"dressup_side_panel.png", {1000, 560}, 90};
    c.itemPanelOpenAt = {560, 560};
    c.removeButton = "btn_Colse.png";
    c.itemFrame = "Penal_Btn.png";
    c.itemFormat = "Dressup_panel_%d_%d.png";
    c.itemIconScale = 0.7f;
    c.listGap = 10;
    c.listAxis = ListAxis::Vertical;
    c.listCross = 60;
    c.listViewHeight = 530;
    c.listOpenAt = {40, 20};

    c.settingsPanelAt = {-330, 570};
    c.doneAt = {575, 1075};
    c.photoFile = "Dress_Photo_1.png";
    c.unlocksLevel = 4;
    c.next = NextScene::LevelMap;
    c.onPick = keepOutfit;
    return c;
}();

}  // namespace

sp::Scene* Dressup_1::createScene() { return sp_app::createScreenScene<Dressup_1>("Dressup_1"); }

Dressup_1::Dressup_1() : DecorationScene(kDressup) {}
