// Pictures the game wrote, as headless runs size them: the drawn game's limits, from the header alone.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "main/headless_textures.h"
#include "tests/engine_render/hostile_pictures.h"
#include "tests/engine_services/temp_dir.h"

namespace {

// Writes a set of sample pictures to a temporary folder and asks the headless textures for each
// one's frame: a picture with no refusal text must load as 8 x 8, the others must give null and
// log their reason. A missing file gives null too, under a different message.
TEST(HeadlessPictures, AWrittenPictureTooLargeToShowIsRefusedAsTheDrawnGameRefusesIt) {
    sp::test::TempDir dir;
    sp::Files files(dir.path());
    sp_main::HeadlessTextures textures(files);
    for (const sptest::HostilePicture& p : sptest::writeHostilePictures(dir.path())) {
        SCOPED_TRACE(p.name);
        // A fresh capture for each picture, so an earlier picture's message can't satisfy this
        // one's check.
        sp::LogCapture logs;
        const auto frame = textures.fileFrame(p.path);
        if (p.refusal.empty()) {
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->size, sp::Size(8, 8));
        } else {
            EXPECT_EQ(frame, nullptr);
            EXPECT_TRUE(logs.contains("Picture unreadable: " + p.path + " (" + p.refusal));
        }
    }
    sp::LogCapture logs;
    EXPECT_EQ(textures.fileFrame(dir.path() + "Nowhere_Photo_1.png"), nullptr);
    EXPECT_TRUE(logs.contains("Picture not found"));
}

}  // namespace
