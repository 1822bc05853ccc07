// Writable directory choice, resource lookup and atomic whole-file writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "temp_dir.h"

namespace sp {
namespace {

using test::namesIn;

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // A null value removes the variable. The old text is copied, because the pointer from getenv
    // may become invalid once the environment changes. The name is kept as a pointer and has to
    // outlive the object.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    // Tells a variable that was set but empty from one that was not set, so the destructor can
    // restore either state.
    bool had_ = false;
};

TEST(WritableDir, ChosenFromOptionThenXdgThenHome) {
    // A null entry means the variable is unset, and an empty one is passed over just the same. The
    // result ends in exactly one slash whether or not the input had one: "/xdg" and "/xdg/" give
    // the same directory.
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/here", "/xdg", "/home/u", "/data/here/"},
        {"/data/here/", nullptr, nullptr, "/data/here/"},
        {"", "/xdg", "/home/u", "/xdg/sugarplum/"},
        {"", "/xdg/", "/home/u", "/xdg/sugarplum/"},
        {"", "", "/home/u", "/home/u/.local/share/sugarplum/"},
        {"", "relative/xdg", "/home/u", "/home/u/.local/share/sugarplum/"},  // XDG demands absolute paths
        {"", nullptr, "/home/u/", "/home/u/.local/share/sugarplum/"},
    };
    for (const Case& c : cases) {
        // Both variables are set anew for each row and restored at its end, so rows do not affect
        // each other or later tests.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(desktopWritableDir(c.option), c.expected) << "option " << c.option;
    }
}

TEST(Files, CreatesTheWritableDirectoryWithItsParents) {
    test::TempDir dir;
    // None of the three levels exists yet; constructing Files has to make them all.
    Files files(dir.file("a/b/c"));
    EXPECT_EQ(files.writablePath(), dir.file("a/b/c/"));
    struct stat st {};
    ASSERT_EQ(stat(files.writablePath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(Files, FullPathSearchesPathsInOrderThenTheWritableDirectory) {
    test::TempDir dir;
    Files files(dir.file("w"));
    makeDirectories(dir.file("art"));
    makeDirectories(dir.file("generated"));
    // girl.png exists in both search directories with different content, and tree.png only in the
    // second, so the results show the order as well as the fallback.
    ASSERT_TRUE(Files::writeFileAtomic(dir.file("art/girl.png"), "hand-made"));
    ASSERT_TRUE(Files::writeFileAtomic(dir.file("generated/girl.png"), "generated"));
    ASSERT_TRUE(Files::writeFileAtomic(dir.file("generated/tree.png"), "generated"));
    ASSERT_TRUE(Files::writeFileAtomic(dir.file("w/Saved_Image.png"), "shot"));
    files.setSearchPaths({dir.file("art"), dir.file("generated")});

    EXPECT_EQ(files.fullPath("girl.png"), dir.file("art/girl.png"));
    EXPECT_EQ(files.fullPath("tree.png"), dir.file("generated/tree.png"));
    // The writable directory is not among the search paths set above; it is tried after them.
    EXPECT_EQ(files.fullPath("Saved_Image.png"), dir.file("w/Saved_Image.png"));
    // An absolute path to an existing file comes back as it is.
    EXPECT_EQ(files.fullPath(dir.file("art/girl.png")), dir.file("art/girl.png"));
    EXPECT_EQ(files.fullPath("missing.png"), "");
    EXPECT_EQ(files.fullPath(""), "");
    EXPECT_EQ(files.fullPath("art"), "") << "a directory is not a resource file";
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    const std::string path = dir.file("LevelInfo.plist");
    ASSERT_TRUE(Files::writeFileAtomic(path, std::string(100000, 'a')));
    // Three bytes over 100000: overwriting in place without truncating would leave a long tail of
    // 'a'. The explicit length keeps the zero byte, where a C string would end after the 'b'.
    ASSERT_TRUE(Files::writeFileAtomic(path, std::string("b\0c", 3)));
    EXPECT_EQ(Files::readFile(path), std::string("b\0c", 3));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"LevelInfo.plist"});
}

TEST(Files, FailuresLogOneLineAndReportFailure) {
    test::TempDir dir;
    LogCapture capture;
    EXPECT_FALSE(Files::readFile(dir.file("nothing.txt")).has_value());
    // The write does not create missing parent directories; it fails and leaves nothing behind.
    EXPECT_FALSE(Files::writeFileAtomic(dir.file("no/such/dir/x.txt"), "x"));
    EXPECT_FALSE(Files::exists(dir.path())) << "directories are not files";
    EXPECT_EQ(capture.count("Cannot read"), 1);
    EXPECT_EQ(capture.count("Cannot write"), 1);
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

// What a killed writer left behind goes at the next start; everything else stays, including the
// temporaries of this process, whose writes may still be running.
TEST(Files, StartingSweepsTheTemporariesOfStoppedWrites) {
    test::TempDir dir;
    const std::string own = std::to_string(::getpid());
    // A leftover ends in ".tmp-", a number, "-" and another number, the first being the process id
    // of the writer.
    const char* const leftovers[] = {"Saved_Image.png.tmp-1-0", "settings.sqlite.tmp-123456-17"};
    // Near misses, in order: no suffix, this process's own id, no numbers, second number missing,
    // first number missing, suffix not at the end, and a letter after the last digit.
    const std::string kept[] = {"Saved_Image.png", "Tree_Photo_1.png.tmp-" + own + "-3", "notes.tmp-x",
                                "a.png.tmp-12-", "a.png.tmp--4", "a.tmp-1-2.png", "a.png.tmp-1-2b"};
    for (const char* name : leftovers) ASSERT_TRUE(Files::writeFileAtomic(dir.file(name), "cut off"));
    for (const std::string& name : kept) ASSERT_TRUE(Files::writeFileAtomic(dir.file(name), "kept"));
    // The name fits the pattern, but it is a directory, and the sweep removes only files.
    ASSERT_TRUE(makeDirectories(dir.file("folder.tmp-1-2")));

    LogCapture capture;
    // The sweep happens in this constructor, so the files have to exist and the log capture has to
    // run before it.
    Files files(dir.path());
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("folder.tmp-1-2");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names = namesIn(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(capture.count("removed 2 temporary file(s)"), 1);
}

}  // namespace
}  // namespace sp
