// Level unlocks and the final view's relock, and file names numbered by a format.
#include "app/file_names.h"
#include "app/progress.h"
#include "app/settings_keys.h"
#include "engine/core/log.h"
#include "kit_fixture.h"

namespace {

class ProgressTest : public KitTest {};

TEST_F(ProgressTest, UnlockCommitsTheLevelsKey) {
    sp_app::unlockLevel(2);
    EXPECT_TRUE(store.getBool("Level_info_2"));
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].key, "Level_info_2");
    EXPECT_EQ(writes[0].value, "true");
}

TEST_F(ProgressTest, WithoutAStoreBothSayTheWriteIsLost) {
    engine.setStore(nullptr);
    sp::LogCapture log;
    sp_app::unlockLevel(2);
    sp_app::relockLevels();
    EXPECT_TRUE(log.contains("level 2 stays locked"));
    EXPECT_TRUE(log.contains("the levels keep their locks"));
}

TEST_F(ProgressTest, RelockOpensLevelOneAndLocksTwoToSixInOneCommit) {
    for (int level = 1; level <= 6; ++level) store.setBool(sp_app::levelInfoKey(level), level != 1);
    writes.clear();
    // The observer hears the writes only once they are all committed: at the first one, the store
    // already holds the last.
    bool lastAlreadyKept = false;
    bool first = true;
    store.addObserver([&](const sp::SettingsWrite&) {
        if (first) lastAlreadyKept = !store.getBool("Level_info_6");
        first = false;
    });
    sp_app::relockLevels();
    EXPECT_TRUE(lastAlreadyKept);
    EXPECT_TRUE(store.getBool("Level_info_1"));
    for (int level = 2; level <= 6; ++level) EXPECT_FALSE(store.getBool(sp_app::levelInfoKey(level))) << level;
    EXPECT_EQ(writes.size(), 6u);
}

TEST(FileNames, FillTheFormatsNumbers) {
    EXPECT_EQ(sp_app::fileName("makeup_use_item_2_%d.png", 4), "makeup_use_item_2_4.png");
    EXPECT_EQ(sp_app::fileName("Room_use_item_%d_%d.png", 3, 2), "Room_use_item_3_2.png");
    EXPECT_EQ(sp_app::fileName("appritation_%d.mp3", 10), "appritation_10.mp3");
    // Longer than any art name: cut, never written past its buffer.
    const std::string longFormat = std::string(80, 'x') + "%d";
    EXPECT_EQ(sp_app::fileName(longFormat.c_str(), 1), std::string(63, 'x'));
}

}  // namespace
