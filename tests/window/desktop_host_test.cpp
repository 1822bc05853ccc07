// The desktop host's share sheet: each shared screenshot kept in the pictures folder under a dated name
// of its own, and the share completed either way.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "main/desktop_host.h"
#include "tests/engine_services/temp_dir.h"

namespace {

TEST(DesktopPictures, TheFolderComesFromUserDirsElseHomePictures) {
    sp::test::TempDir dir;
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("HOME", dir.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path() + "config").c_str(), 1);
    EXPECT_EQ(sp::desktopPicturesDir(), dir.path() + "Pictures/");
    ASSERT_TRUE(sp::makeDirectories(dir.path() + "config"));
    ASSERT_TRUE(sp::Files::writeFileAtomic(dir.path() + "config/user-dirs.dirs",
                                           "# xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    EXPECT_EQ(sp::desktopPicturesDir(), dir.path() + "Bilder/");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
