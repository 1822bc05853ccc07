// The three decoration levels played like a player, one table row each: categories, picks (tapped
// and reached by dragging the list), the 10-unit rule, what does nothing, the first button, input
// locks, the flying copy, praise, completion, the photo at Done and the way out.
#include <fstream>

#include "app/file_names.h"
#include "app/settings_keys.h"
#include "tests/activities/decoration_fixture.h"

namespace {

constexpr char kTap[] = "tap button.mp3";
constexpr char kClick[] = "Button_Click.mp3";
constexpr char kSuccess[] = "success_particle_2.mp3";
constexpr char kComplete[] = "Full_Parical.mp3";

struct Level {
    const char* name;
    int level;
    const char* unlockKey;  // stored on completion; null: nothing
    const char* photo;
    const char* next;       // the screen after Done
};

const Level kLevels[] = {
    {"Dressup", 3, "Level_info_4", "Dress_Photo_1.png", "Level_Map"},
    {"Room", 4, "Level_info_5", "Room_Photo_1.png", "Level_Map"},
    {"Tree", 5, nullptr, "Tree_Photo_1.png", "Last_View"},
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.name; }

// Width, height and colour type from a PNG file's header (colour type 6: RGBA).
struct PngHeader {
    int width = 0, height = 0, colourType = -1;
};
PngHeader readPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[26] = {};
    PngHeader h;
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return h;
    h.width = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h.height = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    h.colourType = b[25];
    return h;
}

class DecorationLevels : public DecorationTest, public ::testing::WithParamInterface<Level> {
protected:
    // Play times of the praise sounds since boot.
    std::vector<double> praiseTimes() {
        std::vector<double> times;
        for (const sp::AudioRecord& r : game().audio().records())
            if (r.event.op == sp::AudioOp::PlayEffect && r.event.file.rfind("appritation_", 0) == 0)
                times.push_back(r.seconds - clockAtStart);
        return times;
    }
    std::string wornImage(int category, int key) {
        return sp_app::fileName(scene()->content().wornFormat, category + 1, key);
    }
};

TEST_P(DecorationLevels, PlayedThroughLikeAPlayer) {
    const Level& level = GetParam();
    enterLevel(level.level);
    sp_decor::DecorationScene* s = scene();
    ASSERT_NE(s, nullptr);
    const sp_decor::DecorationContent& c = s->content();
    const int categories = c.categoryCount;
    std::vector<std::string> levelKeysWritten;
    const sp::ListenerId heard = game().store().addObserver([&](const sp::SettingsWrite& w) {
        if (w.key.rfind("Level_info_", 0) == 0) levelKeysWritten.push_back(w.key);
    });

    // --- at rest: nothing chosen, every list parked off the canvas, no Done ---
    EXPECT_EQ(s->selectedCategory, -1);
    for (int i = 0; i < categories; ++i) {
        EXPECT_EQ(s->trays[i].view()->getPosition(), sp::Vec2(900, 30)) << "list " << i;
        EXPECT_EQ(static_cast<int>(s->trays[i].items().size()), s->highestIndex[i] + 1);
    }
    EXPECT_FALSE(s->done.shown());

    // --- a category: sound, input off for 1 s, the list opens and glides to its first button ---
    double t = game().time();
    recordedTap(centreOf(s->categoryButtons[0]));
    EXPECT_EQ(s->selectedCategory, 0);
    EXPECT_EQ(s->selectedKey, -1);
    EXPECT_EQ(soundCount(kTap, t), 1);
    EXPECT_FALSE(inputOn());
    recordedTap(centreOf(s->categoryButtons[1]));  // lost: input is off
    EXPECT_EQ(s->selectedCategory, 0);
    after(1.0);
    EXPECT_TRUE(inputOn());
    after(1.1);
    EXPECT_EQ(s->trays[0].view()->getPosition(), c.listOpenAt);
    EXPECT_EQ(s->trays[0].view()->getContentOffset(), sp::Vec2(0, 0));
    EXPECT_EQ(s->itemPanel->getPosition(), c.itemPanelOpenAt);

    // The category already open does nothing: no sound, no lock.
    t = game().time();
    recordedTap(centreOf(s->categoryButtons[0]));
    EXPECT_EQ(soundCount(kTap, t), 0);
    EXPECT_TRUE(inputOn());

    // --- a pick: the copy flies from the finger onto the worn sprite, which changes 0.5 s later ---
    sp::Sprite* worn = s->worn[0];
    ASSERT_NE(worn, nullptr);
    const std::string before = worn->getTextureFile();
    const size_t copiesBefore = flyingCopies().size();
    const sp::Vec2 p = buttonCentre(1);
    const sp::Vec2 target = centreOf(worn);
    t = game().time();
    recordedTap(p);
    EXPECT_EQ(soundCount(kClick, t), 1);
    EXPECT_EQ(s->selectedKey, s->itemKey(1));
    EXPECT_FALSE(inputOn());
    std::vector<sp::Sprite*> copies = flyingCopies();
    ASSERT_EQ(copies.size(), copiesBefore + 1);
    sp::Sprite* copy = copies.back();
    EXPECT_EQ(copy->getTextureFile(), wornImage(0, s->itemKey(1)));
    EXPECT_LT(copy->getScale(), 0.1f);
    EXPECT_LT(copy->getPosition().distance(p), 0.1f * p.distance(target) + 1);
    after(0.2);
    // On its way: grown part of the way, between the finger and the subject, on the canvas.
    EXPECT_GT(copy->getScale(), 0.3f);
    EXPECT_LT(copy->getScale(), 0.8f);
    EXPECT_LT(copy->getPosition().distance(target), p.distance(target));
    EXPECT_TRUE(copy->getBoundingBox().intersectsRect(sp::Rect(0, 0, 640, 1136)));
    // At z 10: over the subject it flies onto; the dress-up's and the room's item panels (z 90) cover
    // it while it leaves them.
    EXPECT_EQ(copy->getLocalZOrder(), 10);
    EXPECT_GT(copy->getLocalZOrder(), s->subjectLayer->getLocalZOrder());
    EXPECT_EQ(worn->getTextureFile(), before);
    recordedTap(buttonCentre(2));  // lost: input is off while the copy flies
    EXPECT_EQ(s->selectedKey, s->itemKey(1));
    after(0.3);
    EXPECT_EQ(worn->getTextureFile(), wornImage(0, s->itemKey(1)));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(soundCount(kSuccess, t), 1);
    EXPECT_EQ(s->toolComplete->restarts(), 1);
    EXPECT_EQ(s->toolComplete->getPosition(), worn->getPosition());
    EXPECT_EQ(praiseTimes().size(), 1u);
    EXPECT_GE(copy->getPositionX(), 9000);  // parked far off the canvas
    EXPECT_GE(copy->getPositionY(), 9000);
    EXPECT_TRUE(s->usedFlags[0]);

    // The item already worn does nothing; another applies; the first one then applies again.
    t = game().time();
    recordedTap(buttonCentre(1));
    after(0.6);
    EXPECT_EQ(soundCount(kClick, t), 0);
    EXPECT_EQ(flyingCopies().size(), copiesBefore + 1);
    pickButton(2);
    EXPECT_EQ(worn->getTextureFile(), wornImage(0, s->itemKey(2)));
    EXPECT_EQ(praiseTimes().size(), 1u);  // within 5 s of the last praise
    pickButton(1);
    EXPECT_EQ(worn->getTextureFile(), wornImage(0, s->itemKey(1)));

    // --- the 10-unit rule: a finger that moved 10 units or more dragged; less is still a tap ---
    const bool vertical = c.listAxis == sp_decor::ListAxis::Vertical;
    const sp::Vec2 across = vertical ? sp::Vec2(1, 0) : sp::Vec2(0, 1);
    t = game().time();
    press(buttonCentre(2));
    slide(finger() + across * 10);
    lift();
    after(0.6);
    EXPECT_EQ(soundCount(kClick, t), 0);
    EXPECT_EQ(s->selectedKey, s->itemKey(1));
    press(buttonCentre(2));
    slide(finger() + across * 9);
    lift();
    after(0.6);
    EXPECT_EQ(s->selectedKey, s->itemKey(2));

    // --- a drag from the list that ends on a category button opens that category (the one with
    // the longest list, which is longer than its window) ---
    int big = 1;
    for (int i = 2; i < categories; ++i)
        if (s->highestIndex[i] > s->highestIndex[big]) big = i;
    press(buttonCentre(1));
    slide(centreOf(s->categoryButtons[big]));
    lift();
    EXPECT_EQ(s->selectedCategory, big);
    EXPECT_EQ(s->trays[0].view()->getPosition(), sp::Vec2(900, 20));
    after(2.1);

    // --- the last button, reached by dragging the list ---
    const int last = s->highestIndex[big];
    pickButton(last);
    EXPECT_EQ(s->worn[big]->getTextureFile(), wornImage(big, s->itemKey(last)));
    EXPECT_NE(s->trays[big].view()->getContentOffset(), sp::Vec2(0, 0));

    // --- button 0: the remove button (image 0, silent) or the first item (no copy in the room) ---
    t = game().time();
    const size_t copiesBeforeZero = flyingCopies().size();
    pickButton(0);
    EXPECT_EQ(s->worn[big]->getTextureFile(), wornImage(big, s->itemKey(0)));
    EXPECT_EQ(soundCount(kSuccess, t), s->itemKey(0) > 0 ? 1 : 0);
    EXPECT_EQ(flyingCopies().size(), copiesBeforeZero + (c.flyForButtonZero ? 1 : 0));
    EXPECT_TRUE(s->usedFlags[big]);

    // --- completion: once every category is used, and only once ---
    for (int i = 1; i < categories; ++i) {
        if (i == big) continue;
        EXPECT_FALSE(s->done.shown());
        selectCategory(i);
        pickButton(1);
    }
    EXPECT_TRUE(s->done.shown());
    EXPECT_EQ(soundCount(kComplete), 1);
    EXPECT_EQ(s->fullClean->restarts(), 1);
    if (level.unlockKey) {
        EXPECT_TRUE(game().store().getBool(level.unlockKey));
        EXPECT_EQ(levelKeysWritten, std::vector<std::string>{level.unlockKey});
    } else {
        EXPECT_TRUE(levelKeysWritten.empty());
    }
    selectCategory(0);
    pickButton(3);
    EXPECT_EQ(soundCount(kComplete), 1);
    EXPECT_EQ(s->fullClean->restarts(), 1);

    // --- praise: at most one start in any 5 s, and again once 5 s have passed ---
    after(5.0);
    const size_t praised = praiseTimes().size();
    pickButton(2);
    EXPECT_EQ(praiseTimes().size(), praised + 1);
    const std::vector<double> times = praiseTimes();
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 5.0 - 1e-6);

    // --- Done under a banner: the photo of the subject alone at full height, the shrink put back ---
    game().store().setFloat(sp_app::key::kAdScaleRatio, 0.8f);
    game().runningScene()->setScaleY(0.8f);
    t = game().time();
    recordedTap(centreOf(s->done.sprite()));
    EXPECT_EQ(soundCount(kTap, t), 1);
    EXPECT_FALSE(inputOn());
    ASSERT_EQ(witness->draws.size(), 1u);
    EXPECT_EQ(witness->draws[0].node, s->subjectLayer);
    EXPECT_EQ(witness->draws[0].sceneScaleY, 1.0f);
    EXPECT_EQ(witness->draws[0].width, static_cast<int>(s->background->getContentSize().width));
    EXPECT_EQ(witness->draws[0].height, static_cast<int>(s->background->getContentSize().height));
    EXPECT_EQ(game().runningScene()->getScaleY(), 0.8f);
    after(0.1);
    const PngHeader photo = readPngHeader(game().files().writablePath() + level.photo);
    EXPECT_EQ(photo.width, witness->draws[0].width);
    EXPECT_EQ(photo.height, witness->draws[0].height);
    EXPECT_EQ(photo.colourType, 6);

    // --- the way out, 1 s after Done, with input switched back on ---
    after(0.9 + 0.6);
    EXPECT_EQ(game().runningScreen(), level.next);
    EXPECT_TRUE(inputOn());
    game().store().removeObserver(heard);
}

INSTANTIATE_TEST_SUITE_P(Contents, DecorationLevels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
