// The spa finished while the settings file cannot take writes, a full disk or another process's
// lock: the unlock of level 2 holds for the rest of the game and reaches the file once it can.
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "spa_fixture.h"
#include "tests/engine_services/small_disk.h"
#include "tests/engine_services/store_probe.h"

namespace {

class SpaStoreFaultTest : public SpaTest {
protected:
    std::string storeFile() const { return dataDir + sp::SettingsStore::kFileName; }

    // Finishes the spa, checks the unlock is seen though not on file, lets `free` give the file
    // back, and checks the unlock is on file after `settle` (by default a retry later).
    void finishWhileTheFileRefuses(const std::function<void()>& free, const std::function<void()>& settle = {}) {
        finishAllTools();
        EXPECT_TRUE(game().store().getBool("Level_info_2"));
        EXPECT_EQ(sp::test::fileValue(storeFile(), "Level_info_2"), "0");
        free();
        if (settle) settle();
        else after(sp::SettingsStore::kRetrySeconds + 0.1);
        EXPECT_EQ(game().store().keptWrites(), 0u);
        EXPECT_EQ(sp::test::fileValue(storeFile(), "Level_info_2"), "1");
    }
};

TEST_F(SpaStoreFaultTest, AnotherProcesssLockDoesNotLoseTheUnlock) {
    enterSpa();
    sp::test::HeldLock lock(storeFile());
    ASSERT_TRUE(lock.held());
    finishWhileTheFileRefuses([&] { lock.release(); });
}

TEST_F(SpaStoreFaultTest, GoingToTheBackgroundLandsTheUnlockAtOnce) {
    enterSpa();
    sp::test::HeldLock lock(storeFile());
    finishWhileTheFileRefuses([&] { lock.release(); }, [&] { game().toBackground(); });
}

TEST_F(SpaStoreFaultTest, ADiskThatFillsMidLevelDoesNotLoseTheUnlock) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writable directory becomes a small disk of its own before the game starts on it.
        if (!sp::makeDirectories(dataDir) || !sp::test::mountSmallDisk(dataDir, 512))
            _exit(sp::test::kSmallDiskSkipped);
        enterSpa();
        sp::test::DiskFiller filler(dataDir + "filler");
        EXPECT_GT(filler.fill(), 0u);
        finishWhileTheFileRefuses([&] { filler.release(); });
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == sp::test::kSmallDiskSkipped) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
