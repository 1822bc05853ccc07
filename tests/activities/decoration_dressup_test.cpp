// What only the dress-up does: the girl shows the makeup of level 2, and the outfit stays on her
// from one visit to the next within a run. And a scene left while a pick or a category change
// holds input off gives input back to the next screen.
#include "app/file_names.h"
#include "tests/activities/decoration_fixture.h"

namespace {

class DressupTest : public DecorationTest {
protected:
    // The subject sprite at `row` of the dress-up's table.
    sp::Sprite* subject(int row) { return scene()->subjectSprites.at(static_cast<size_t>(row)); }
};

TEST_F(DressupTest, ShowsTheMakeupChosenInLevelTwo) {
    bootUnlocked();
    // As the makeup level leaves them: items chosen, fruit lips and blush shown, no eyeshadow.
    Eyeball_count = 2, eyebrow_Count = 3, EyeLash_Count = 4, Lip_Count = 5, Lip_Fruit_Count = 6, Blush_count = 7;
    Eyeshdow_count = 8;
    selectedOutfit[1] = true;
    selectedOutfit[11] = true;
    openLevel(3);
    struct Row {
        int row;
        const char* image;
        bool visible;
    };
    const Row rows[] = {
        {1, "dressup_use_item_7_2.png", true},   {3, "dressup_use_item_8_3.png", true},
        {4, "dressup_use_item_9_8.png", false},  {5, "dressup_use_item_10_0.png", false},
        {7, "dressup_use_item_11_4.png", true},  {8, "dressup_use_item_12_5.png", true},
        {9, "dressup_use_item_13_6.png", true},  {10, "dressup_use_item_14_0.png", false},
        {11, "dressup_use_item_15_7.png", true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(subject(r.row)->getTextureFile(), r.image) << "row " << r.row;
        EXPECT_EQ(subject(r.row)->isVisible(), r.visible) << r.image;
    }
    // The eye whites and eyeballs lie under the body.
    EXPECT_EQ(subject(2)->getTextureFile(), "Dressup_character.png");
    // Before any choice she wears image 0 of every family.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(scene()->worn[c]->getTextureFile(), sp_app::fileName("dressup_use_item_%d_%d.png", c + 1, 0));
}

TEST_F(DressupTest, KeepsTheOutfitAcrossVisitsButNotTheProgress) {
    enterLevel(3);
    selectCategory(0);
    pickButton(4);
    selectCategory(1);
    pickButton(2);
    EXPECT_EQ(Dressup_Count, 4);
    EXPECT_EQ(Hair_Count, 2);
    selectCategory(5);
    pickButton(0);  // the remove button: image 0, and the bag's global back to 0
    EXPECT_EQ(Bag_Count, 0);

    leaveByPanel();
    openLevel(3);
    EXPECT_EQ(scene()->worn[0]->getTextureFile(), "dressup_use_item_1_4.png");
    EXPECT_EQ(scene()->worn[1]->getTextureFile(), "dressup_use_item_2_2.png");
    EXPECT_EQ(scene()->worn[5]->getTextureFile(), "dressup_use_item_6_0.png");
    for (bool used : scene()->usedFlags) EXPECT_FALSE(used);
    EXPECT_FALSE(scene()->done.shown());
}

TEST_F(DressupTest, ALevelLeftWhileInputIsOffGivesItBackToTheNextScreen) {
    enterLevel(3);
    SettingPanel* p = panel();
    recordedTap(p->convertToWorldSpace(p->settingButton[0]->getPosition()));
    after(0.9);
    recordedTap(p->convertToWorldSpace(p->settingButton[1]->getPosition()));  // the map in 0.5 s
    recordedTap(centreOf(scene()->categoryButtons[0]));                        // input off for 1 s
    EXPECT_FALSE(inputOn());
    after(0.5 + 0.6);
    ASSERT_EQ(game().runningScreen(), "Level_Map");
    EXPECT_TRUE(inputOn());
}

}  // namespace
