// Settings store: typed reads and defaults, persistence across processes, corrupt and foreign files,
// files that cannot be used for a while, joint commits, writes the file cannot take at once.
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "small_disk.h"
#include "store_probe.h"
#include "temp_dir.h"

namespace sp {
namespace {

// Drives SettingsStore against real files in a temporary directory, often by writing, letting the
// store close at the end of a scope and opening another on the same path. Files that are broken,
// foreign, locked or out of space are set up around it, and the checks look at where path()
// points, what reads return and which lines LogCapture caught. A write the file refuses stays in
// the store as a kept write until a retry, a later write, landKept or closing takes it to the
// file. Resource limits and mounts are set in a forked child, whose exit code tells which check
// failed.
struct StoreTest : ::testing::Test {
    test::TempDir dir;
    VirtualClock clock;
    // Members are initialised in the order they are declared, so dir has to stay above path.
    std::string path = dir.file(SettingsStore::kFileName);
};

TEST_F(StoreTest, NeverWrittenKeysReadAsDefaults) {
    SettingsStore store(path, clock);
    for (const char* key : {"isGameLaunchFirstTime", "Level_info_2", "", "AdScaleRatio"}) {
        EXPECT_FALSE(store.getBool(key)) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
        EXPECT_EQ(store.getFloat(key), 0.0f) << key;
        EXPECT_EQ(store.getString(key), "") << key;
        // typeOf is what tells a key never written from one holding false, 0 or an empty text.
        EXPECT_FALSE(store.typeOf(key).has_value()) << key;
    }
}

TEST_F(StoreTest, EachTypeReadsBackWhatWasWrittenAfterReopening) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string key;
        // Chooses which one of b, i, f and s is written and compared; the other three are filler.
        SettingType type;
        bool b;
        int32_t i;
        float f;
        std::string s;
    } cases[] = {
        {"isMusicOn", SettingType::Bool, true, 0, 0, ""},
        {"isSoundOn", SettingType::Bool, false, 0, 0, ""},
        {"isReviewCancle", SettingType::Int, false, 1, 0, ""},
        {"Last_Date_12527_0", SettingType::Int, false, std::numeric_limits<int32_t>::max(), 0, ""},
        {"negative", SettingType::Int, false, std::numeric_limits<int32_t>::min(), 0, ""},
        {"AdScaleRatio", SettingType::Float, false, 0, 0.6f, ""},
        {"tiny", SettingType::Float, false, 0, std::numeric_limits<float>::denorm_min(), ""},
        {"huge", SettingType::Float, false, 0, -inf, ""},
        {"bannerAdSequence_1", SettingType::String, false, 0, 0, "ADMOB"},
        {"quote's", SettingType::String, false, 0, 0, "'); DROP TABLE settings; --"},
        {"unicode ✨", SettingType::String, false, 0, 0, "Zuckerfee 🎄 \xe2\x80\x8b"},
        {"nul", SettingType::String, false, 0, 0, std::string("a\0b", 3)},
        {"empty text", SettingType::String, false, 0, 0, ""},
    };
    {
        // The inner block closes this store, so the reads below come from the file through a
        // second one.
        SettingsStore store(path, clock);
        for (const Case& c : cases) {
            switch (c.type) {
                case SettingType::Bool: ASSERT_TRUE(store.setBool(c.key, c.b)); break;
                case SettingType::Int: ASSERT_TRUE(store.setInt(c.key, c.i)); break;
                case SettingType::Float: ASSERT_TRUE(store.setFloat(c.key, c.f)); break;
                case SettingType::String: ASSERT_TRUE(store.setString(c.key, c.s)); break;
            }
        }
    }
    SettingsStore store(path, clock);
    for (const Case& c : cases) {
        // Checked before the value because some cases store a default: isSoundOn holds false,
        // which a lost row would also read as.
        EXPECT_EQ(store.typeOf(c.key), c.type) << c.key;
        switch (c.type) {
            case SettingType::Bool: EXPECT_EQ(store.getBool(c.key), c.b) << c.key; break;
            case SettingType::Int: EXPECT_EQ(store.getInt(c.key), c.i) << c.key; break;
            case SettingType::Float: EXPECT_EQ(store.getFloat(c.key), c.f) << c.key; break;
            case SettingType::String: EXPECT_EQ(store.getString(c.key), c.s) << c.key; break;
        }
    }
    EXPECT_EQ(store.getBool("Level_info_1"), false) << "the injection text must not have run";
    // Had the text run as SQL, the settings table would be gone and this read would give an empty
    // text.
    EXPECT_EQ(store.getString("quote's"), "'); DROP TABLE settings; --");
}

TEST_F(StoreTest, ReadingWithAnotherTypeGivesThatTypesDefaultAndLogsOnce) {
    SettingsStore store(path, clock);
    store.setBool("isMusicOn", true);
    store.setString("AD_SHOW_COUNTER", "35");
    LogCapture capture;
    EXPECT_EQ(store.getInt("isMusicOn"), 0);
    // The warning is given once per key and requested type: this second int read adds no line,
    // while the float read of the same key does.
    EXPECT_EQ(store.getInt("isMusicOn"), 0);
    EXPECT_EQ(store.getFloat("isMusicOn"), 0.0f);
    EXPECT_EQ(store.getInt("AD_SHOW_COUNTER"), 0) << "texts are not parsed as numbers";
    // Reads with the wrong type leave the stored bool untouched.
    EXPECT_TRUE(store.getBool("isMusicOn"));
    EXPECT_EQ(capture.count("\"isMusicOn\" holds a bool, read as int"), 1);
    EXPECT_EQ(capture.count("\"isMusicOn\" holds a bool, read as float"), 1);
    EXPECT_EQ(capture.count("\"AD_SHOW_COUNTER\" holds a string, read as int"), 1);
}

TEST_F(StoreTest, AWriteOfAnotherTypeReplacesTheTypeAndRemoveForgetsTheKey) {
    SettingsStore store(path, clock);
    store.setInt("isGameLaunchFirstTime", 5);
    // A key has one row whose type goes with its value, so the int 5 is gone, not kept beside the
    // bool.
    store.setBool("isGameLaunchFirstTime", true);
    EXPECT_EQ(store.typeOf("isGameLaunchFirstTime"), SettingType::Bool);
    EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
    EXPECT_TRUE(store.remove("isGameLaunchFirstTime"));
    EXPECT_FALSE(store.getBool("isGameLaunchFirstTime"));
    EXPECT_FALSE(store.typeOf("isGameLaunchFirstTime").has_value());
}

TEST_F(StoreTest, NanIsStoredAsZeroWithALogLine) {
    SettingsStore store(path, clock);
    LogCapture capture;
    // The write counts as a success and the row stays a Float, with zero in it, where SQLite would
    // store a bound NaN as NULL.
    ASSERT_TRUE(store.setFloat("AdScaleRatio", std::nanf("")));
    EXPECT_EQ(store.getFloat("AdScaleRatio"), 0.0f);
    EXPECT_EQ(store.typeOf("AdScaleRatio"), SettingType::Float);
    EXPECT_EQ(capture.count("given NaN"), 1);
}

TEST_F(StoreTest, ObserverSeesEveryCommittedWriteWithTypeAndValueText) {
    SettingsStore store(path, clock);
    std::vector<std::string> seen;
    store.addObserver([&](const SettingsWrite& w) {
        // A removal carries an empty value, which leaves two spaces before "removed" in the
        // expected text.
        seen.push_back(w.key + " " + settingTypeName(w.type) + " " + w.value + (w.removed ? " removed" : ""));
    });
    store.setBool("isMusicOn", false);
    store.setInt("Level_1_open", 1);
    store.setFloat("AdScaleRatio", 0.6f);
    // The value text is short decimal, "0.1", not the longer digits of the float nearest to it.
    store.setFloat("ratio", 0.1f);
    store.setString("rewardAdSequence_2", "UNITY");
    store.remove("Level_1_open");
    // The removed key is reported as bool although it held an int, so an observer must look at
    // removed before it trusts the type.
    EXPECT_EQ(seen, (std::vector<std::string>{"isMusicOn bool false", "Level_1_open int 1",
                                              "AdScaleRatio float 0.6", "ratio float 0.1",
                                              "rewardAdSequence_2 string UNITY", "Level_1_open bool  removed"}));
}

TEST_F(StoreTest, WritesTogetherAreKeptTogetherOrNotAtAll) {
    {
        SettingsStore store(path, clock);
        store.setBool("Level_info_3", true);
        std::vector<std::string> seen;
        store.addObserver([&](const SettingsWrite& w) { seen.push_back(w.key); });

        LogCapture log;
        // Both writes inside succeed; the false returned by the function is what undoes them.
        EXPECT_FALSE(store.together([&] {
            store.setBool("Level_info_2", true);
            store.remove("Level_info_3");
            return false;  // a write of the group failed
        }));
        EXPECT_TRUE(log.contains("none kept"));
        EXPECT_FALSE(store.getBool("Level_info_2"));
        // The removal is rolled back too, so the value from before the group is there again.
        EXPECT_TRUE(store.getBool("Level_info_3"));
        EXPECT_TRUE(seen.empty()) << "nothing committed, nothing told";

        EXPECT_TRUE(store.together([&] {
            // The inner group's true means only that its writes went well; they are committed, and
            // told, when the outer group ends.
            const bool inner = store.together([&] { return store.setBool("Level_info_2", true); });
            EXPECT_TRUE(seen.empty()) << "a nested group is told with the outer one";
            return inner && store.setBool("Level_info_3", false);
        }));
        // Told in the order written, nested group first, and without the keys of the group that
        // was undone.
        EXPECT_EQ(seen, (std::vector<std::string>{"Level_info_2", "Level_info_3"}));
    }
    SettingsStore reopened(path, clock);
    EXPECT_TRUE(reopened.getBool("Level_info_2"));
    EXPECT_FALSE(reopened.getBool("Level_info_3"));
}

TEST_F(StoreTest, AStoreWrittenByOneProcessIsReadByTheNext) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok;
        {
            // This block closes the store before _exit, which runs no destructors.
            SettingsStore store(path, clock);
            ok = store.setBool("Level_info_3", true) && store.setInt("isReviewCancle", 1) &&
                 store.setFloat("AdScaleRatio", 0.875f) && store.setString("intertialAdSequence_1", "STARTAPP");
        }
        // Leaves without running the exit handlers and destructors the child inherited from the
        // test program.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // The parent opens the file only after the child has ended, so the two stores never overlap.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SettingsStore store(path, clock);
    EXPECT_TRUE(store.getBool("Level_info_3"));
    EXPECT_EQ(store.getInt("isReviewCancle"), 1);
    EXPECT_EQ(store.getFloat("AdScaleRatio"), 0.875f);
    EXPECT_EQ(store.getString("intertialAdSequence_1"), "STARTAPP");
}

// --- files that are not a usable store ---

bool anythingMovedAside(const std::string& dir) {
    // Looks for the marker anywhere in the name, since a time stamp and perhaps a number follow
    // it.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

std::string validStoreBytes(const std::string& path, const Clock& clock) {
    {
        SettingsStore store(path, clock);
        // 400 values of 200 bytes make at least 80000 bytes, enough to spread over many pages for
        // the cuts made by the caller.
        for (int i = 0; i < 400; ++i) store.setString("key_" + std::to_string(i), std::string(200, 'x'));
    }
    // Read after the store has closed, because rows may sit in the journal beside the file while
    // it is open.
    return *Files::readFile(path);
}

// A store whose pages all read well but whose rows stand out of key order, a few bytes changed: a
// lookup of one key then lands on its neighbour's row.
std::string rowsOutOfOrderBytes(const std::string& path, const Clock& clock) {
    {
        SettingsStore store(path, clock);
        store.setString("bannerAdSequence_1", "APPLOVIN");
        store.setString("bannerAdSequence_2", "ADMOB");
        store.setInt("bannerAdSequence_counter", 2);
        store.setBool("isMusicOn", true);
    }
    std::string bytes = *Files::readFile(path);
    const size_t at = bytes.find("bannerAdSequence_2");
    // Offset 17 is the last character of the 18-character key, the '2'. The length stays the same,
    // so the page still reads well. Only the first occurrence is changed.
    if (at != std::string::npos) bytes[at + 17] = 'z';  // now sorts after "bannerAdSequence_counter"
    return bytes;
}

TEST_F(StoreTest, ABrokenFileIsMovedAsideAndAFreshStoreStarts) {
    const std::string valid = validStoreBytes(dir.file("model.sqlite"), clock);
    // The damage below keeps the first 4096 bytes or half of the file, so the file must be longer
    // than twice 4096 for either cut to leave a whole first block and still lose data.
    ASSERT_GT(valid.size(), 8192u);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string(3000, '\x5a')},
        {"text file", "isMusicOn=true\n"},
        {"truncated header", valid.substr(0, 60)},
        {"truncated pages", valid.substr(0, valid.size() / 2)},
        {"damaged pages", valid.substr(0, 4096) + std::string(valid.size() - 4096, '\xff')},
        {"rows out of order", rowsOutOfOrderBytes(dir.file("ordered.sqlite"), clock)},
    };
    clock.setSeconds(1766448000.0);  // 2025-12-23 00:00:00 UTC
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs at the same clock time, so a directory of its own keeps the moved-aside
        // names from colliding.
        test::TempDir caseDir;
        const std::string file = caseDir.file(SettingsStore::kFileName);
        ASSERT_TRUE(Files::writeFileAtomic(file, c.bytes));
        LogCapture capture;
        SettingsStore store(file, clock);
        EXPECT_EQ(capture.count("is not a usable database"), 1);
        EXPECT_EQ(store.path(), file) << "the fresh store lives where the old one was";
        const std::string aside = file + ".corrupt-20251223-000000";
        // Compared byte for byte: opening the file to find out that it is broken must not alter
        // it.
        EXPECT_EQ(Files::readFile(aside), c.bytes) << "the broken file is kept, unchanged";
        EXPECT_TRUE(capture.contains(aside));
        // The out-of-order file did hold isMusicOn as true; false shows that the fresh store takes
        // nothing over from the file moved aside.
        EXPECT_FALSE(store.getBool("isMusicOn"));
        EXPECT_TRUE(store.setBool("isMusicOn", true));
        EXPECT_TRUE(store.getBool("isMusicOn"));
    }
}

TEST_F(StoreTest, AFileOfNoBytesIsAFirstLaunchNotACorruption) {
    // SQLite takes a file of zero bytes for a new database, so the store can go on using it in
    // place.
    ASSERT_TRUE(Files::writeFileAtomic(path, ""));
    {
        LogCapture capture;
        SettingsStore store(path, clock);
        EXPECT_EQ(capture.count("Settings store"), 1) << "one line says what was found";
        EXPECT_EQ(capture.count("is empty"), 1);
        EXPECT_EQ(store.path(), path);
        EXPECT_FALSE(store.getBool("isGameLaunchFirstTime"));
        EXPECT_TRUE(store.setBool("isGameLaunchFirstTime", true));
    }
    EXPECT_FALSE(anythingMovedAside(dir.path()));
    SettingsStore store(path, clock);
    EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
}

TEST_F(StoreTest, ASecondCorruptionInTheSameSecondGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        // Replaces the fresh store left by the round before, which has closed by now, with a
        // broken file again.
        ASSERT_TRUE(Files::writeFileAtomic(path, "not a database " + std::to_string(round)));
        SettingsStore store(path, clock);
    }
    // The clock is not set in this test: the expected stamp is the time a VirtualClock starts at.
    const std::string base = path + ".corrupt-20251223-000000";
    EXPECT_EQ(Files::readFile(base), "not a database 0");
    // The "-1" keeps the second file from overwriting the first, whose bytes are still the ones
    // from round 0.
    EXPECT_EQ(Files::readFile(base + "-1"), "not a database 1");
}

TEST_F(StoreTest, AnUncreatableFileFallsBackToMemoryAndTheGameGoesOn) {
    // The parent directories do not exist, so opening fails and leaves no file behind.
    const std::string file = dir.file("no/such/dir/settings.sqlite");
    LogCapture capture;
    SettingsStore store(file, clock);
    EXPECT_EQ(store.path(), SettingsStore::kInMemory);
    EXPECT_EQ(capture.count("keeping settings in memory"), 1);
    EXPECT_EQ(capture.count("not a usable database"), 0) << "nothing was there to move aside";
    // True here, because memory is all this store has. When a file exists but cannot be used for
    // now, the same call returns false and the write is kept for the file.
    EXPECT_TRUE(store.setInt("AD_SHOW_COUNTER", 35));
    EXPECT_EQ(store.getInt("AD_SHOW_COUNTER"), 35);
}

// --- files that cannot be used for a while ---

// A store that holds progress, as the game leaves it.
void writeProgress(const std::string& path, const Clock& clock) {
    SettingsStore store(path, clock);
    store.setBool("isGameLaunchFirstTime", true);
    store.setBool("Level_info_2", true);
}

// Runs `body` in a child process (so limits it sets die with it); its exit code.
int inChild(const std::function<int()>& body) {
    // Test failures noted in the child would be lost with it, so bodies report through distinct
    // exit codes instead.
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal gives 100 plus its number, SIGKILL for instance 109, which keeps it apart
    // from the small codes the bodies return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(StoreTest, AFileThatCannotBeUsedNowIsKeptAndItsSettingsAreInMemoryForTheRun) {
    struct Case {
        const char* name;
        // Runs in the child, so the limit or the lock it sets up ends with that process and the
        // parent finds the file free.
        std::function<void(const std::string& path)> obstruct;  // runs in the child, before opening
        std::function<void(const std::string& path)> clear;      // runs in the parent afterwards
    } cases[] = {
        {"disk full",
         [](const std::string& path) {
             // Not one more byte may be written anywhere: the journal's index cannot grow.
             signal(SIGXFSZ, SIG_IGN);
             // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
             // the child.
             const rlimit none{0, 0};
             setrlimit(RLIMIT_FSIZE, &none);
             (void)path;
         },
         [](const std::string&) {}},
        {"held by another writer",
         [](const std::string& path) {
             // Another connection keeps the file locked past the store's busy wait.
             sqlite3* other = nullptr;
             // This connection is left open on purpose of the case: the lock must last as long as
             // the store does, and it goes when the child exits.
             sqlite3_open(path.c_str(), &other);
             // The update changes no value but makes the transaction a writing one, and the
             // exclusive mode shuts out readers as well. It is never committed.
             sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; UPDATE settings SET value = value;",
                          nullptr, nullptr, nullptr);
         },
         [](const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir caseDir;
        const std::string file = caseDir.file(SettingsStore::kFileName);
        writeProgress(file, clock);
        // Taken before the child starts, to compare with the file after the blocked run.
        const std::optional<std::string> before = Files::readFile(file);
        const int code = inChild([&] {
            c.obstruct(file);
            LogCapture capture;
            SettingsStore store(file, clock);
            if (store.path() != SettingsStore::kInMemory) return 1;
            if (!store.getBool("Level_info_2")) return 2;  // the progress is seen in this run
            // False says that the write is not in the file; the read that follows still gives the
            // new value from memory.
            if (store.setBool("Level_info_3", true) || !store.getBool("Level_info_3")) return 3;  // kept
            if (capture.count("the file is kept, its settings are in memory") != 1) return 4;
            if (capture.count("not a usable database") != 0) return 5;
            return 0;
        });
        EXPECT_EQ(code, 0);
        c.clear(file);
        EXPECT_EQ(Files::readFile(file), before) << "the store file is left as it was";
        EXPECT_FALSE(anythingMovedAside(caseDir.path()));
        SettingsStore next(file, clock);
        EXPECT_EQ(next.path(), file) << "the next start uses the file again";
        EXPECT_TRUE(next.getBool("Level_info_2"));
        EXPECT_TRUE(next.getBool("isGameLaunchFirstTime"));
    }
}

// --- settings tables that are not ours ---

void makeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT in a helper leaves only the helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Asks SQLite directly, since a read through the store would not show that a key has two rows. A
// query that cannot run gives -1, distinct from a count of zero.
int rowsOf(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM settings WHERE key = ?1", -1, &count, nullptr);
    sqlite3_bind_text(count, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return n;
}

TEST_F(StoreTest, ASettingsTableOfAnotherShapeIsMovedAside) {
    // Three ways to differ: other column names, a column too many, and the right columns with the
    // primary key on type instead of key.
    for (const char* sql : {
             "CREATE TABLE settings(name TEXT, val); INSERT INTO settings VALUES('isMusicOn', 1);",
             "CREATE TABLE settings(key, type, value, extra); INSERT INTO settings VALUES('a', 'bool', 1, 2);",
             "CREATE TABLE settings(key, type, value, PRIMARY KEY(type)); INSERT INTO settings VALUES('a', 'bool', 1);",
         }) {
        SCOPED_TRACE(sql);
        test::TempDir caseDir;
        const std::string file = caseDir.file(SettingsStore::kFileName);
        makeDatabase(file, sql);
        // The exact bytes as made, to be found again under the moved-aside name.
        const std::optional<std::string> found = Files::readFile(file);
        clock.setSeconds(1766448000.0);
        LogCapture capture;
        SettingsStore store(file, clock);
        EXPECT_EQ(capture.count("its settings table is not ours"), 1);
        EXPECT_EQ(store.path(), file);
        EXPECT_EQ(Files::readFile(file + ".corrupt-20251223-000000"), found)
            << "the journal mode is not set on a file before it proves to be ours";
        EXPECT_TRUE(store.setBool("isMusicOn", true));
        EXPECT_TRUE(store.getBool("isMusicOn"));
    }
}

TEST_F(StoreTest, ATableWithoutItsKeyIsRebuiltKeepingTheLastValueOfEachKey) {
    // The columns are right but nothing makes key unique, so Level_info_2 has two rows, 0 and then
    // 1, and one row has no key at all.
    makeDatabase(path,
                 "CREATE TABLE settings(key TEXT, type TEXT, value);"
                 "INSERT INTO settings VALUES('Level_info_2', 'bool', 0);"
                 "INSERT INTO settings VALUES('isMusicOn', 'bool', 1);"
                 "INSERT INTO settings VALUES('Level_info_2', 'bool', 1);"
                 "INSERT INTO settings VALUES(NULL, 'bool', 1);");
    {
        LogCapture capture;
        SettingsStore store(path, clock);
        EXPECT_EQ(capture.count("rebuilt it keeping each key's last value"), 1);
        EXPECT_EQ(store.path(), path);
        EXPECT_TRUE(store.getBool("Level_info_2")) << "the later row is the value last stored";
        EXPECT_TRUE(store.getBool("isMusicOn"));
        // In the rebuilt table a write must replace the row; without a unique key it could add a
        // second one, which the row count below would show.
        EXPECT_TRUE(store.setBool("Level_info_2", false));
        EXPECT_FALSE(store.getBool("Level_info_2"));
    }
    EXPECT_FALSE(anythingMovedAside(dir.path()));
    EXPECT_EQ(rowsOf(path, "Level_info_2"), 1);
    SettingsStore store(path, clock);
    EXPECT_FALSE(store.getBool("Level_info_2"));
}

// --- joint commits ---

TEST_F(StoreTest, AJointCommitIsHeardOnceCommittedAndReadsItsOwnWrites) {
    SettingsStore store(path, clock);
    std::vector<std::string> heard;
    store.addObserver([&](const SettingsWrite& w) { heard.push_back(w.key); });
    const bool ok = store.together([&] {
        store.setBool("Level_info_1", true);
        EXPECT_TRUE(store.together([&] { return store.setInt("Prv_Day", 0); }));
        store.setBool("Level_info_2", false);
        EXPECT_TRUE(heard.empty()) << "nothing is heard before the commit";
        EXPECT_TRUE(store.getBool("Level_info_1")) << "a joint commit reads its own writes";
        return true;
    });
    EXPECT_TRUE(ok);
    // The nested group's key stands between the outer ones, in the order the writes were made.
    EXPECT_EQ(heard, (std::vector<std::string>{"Level_info_1", "Prv_Day", "Level_info_2"}));
    SettingsStore reopened(path, clock);
    EXPECT_TRUE(reopened.getBool("Level_info_1"));
    // The stored 0 equals the default for a missing key, so the type is what proves that the row
    // was committed.
    EXPECT_EQ(reopened.typeOf("Prv_Day"), SettingType::Int);
}

// --- writes the file cannot take now ---

using test::fileValue;
using test::HeldLock;

TEST_F(StoreTest, WritesALockKeepsFromTheFileAreReadBackAndLandTogetherOnceItIsFree) {
    SettingsStore store(path, clock);
    store.setBool("Level_info_2", true);
    std::vector<std::string> heard;
    store.addObserver([&](const SettingsWrite& w) { heard.push_back(w.key); });
    // Another connection now holds the lock, so writes fail while the store itself remains open on
    // its file.
    HeldLock lock(path);
    ASSERT_TRUE(lock.held());
    LogCapture capture;
    EXPECT_FALSE(store.together([&] {
        store.setBool("Level_info_2", false);
        return store.setBool("Level_info_3", true);
    }));
    EXPECT_FALSE(store.setInt("isReviewCancle", 1));
    // Two lines for three keys: the group gives one, the single write of isReviewCancle the other.
    EXPECT_EQ(capture.count("cannot write"), 2) << "each write the game made is named";
    EXPECT_TRUE(capture.contains("cannot write \"isReviewCancle\": database is locked"));
    EXPECT_FALSE(store.getBool("Level_info_2")) << "reads give what the game wrote";
    EXPECT_TRUE(store.getBool("Level_info_3"));
    EXPECT_EQ(store.getInt("isReviewCancle"), 1);
    EXPECT_EQ(store.keptWrites(), 3u);
    EXPECT_TRUE(heard.empty()) << "nothing is heard before it is in the file";

    store.retryKept(10.0);  // the first frame after: the wait starts
    // Half an interval after the first call is too early for an attempt.
    store.retryKept(10.0 + SettingsStore::kRetrySeconds / 2);
    // The file still has the value from before the lock, although the store already reads false.
    EXPECT_EQ(fileValue(path, "Level_info_2"), "1");
    lock.release();
    // The lock is gone, but the time has not moved on, so the writes stay kept.
    store.retryKept(10.0 + SettingsStore::kRetrySeconds / 2);
    EXPECT_EQ(store.keptWrites(), 3u) << "tried no sooner than a retry interval after the last";
    // A full interval after the first call: all three land in one go, and only then does the
    // observer hear of them, in the order written.
    store.retryKept(10.0 + SettingsStore::kRetrySeconds);
    EXPECT_EQ(store.keptWrites(), 0u);
    EXPECT_EQ(capture.count("3 kept writes reached the file"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Level_info_2", "Level_info_3", "isReviewCancle"}));
    EXPECT_EQ(fileValue(path, "Level_info_2"), "0");
    EXPECT_EQ(fileValue(path, "Level_info_3"), "1");
    EXPECT_EQ(fileValue(path, "isReviewCancle"), "1");
}

TEST_F(StoreTest, AFileLockedAtTheStartTakesTheRunsWritesOnceItIsFree) {
    writeProgress(path, clock);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Exclusive mode keeps the store from using the file at opening, unlike a lock taken once it
    // is open, so this run starts in memory.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; UPDATE settings SET value = value;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCapture capture;
    SettingsStore store(path, clock);
    EXPECT_EQ(store.path(), SettingsStore::kInMemory);
    // The settings in the file were read into memory in spite of the lock, so progress is visible
    // from the start.
    EXPECT_TRUE(store.getBool("Level_info_2"));
    EXPECT_FALSE(store.setBool("Level_info_3", true));
    EXPECT_TRUE(store.getBool("Level_info_3"));
    // The first call only starts the wait; the one an interval later makes an attempt, which the
    // lock defeats.
    store.retryKept(0);
    store.retryKept(SettingsStore::kRetrySeconds);
    EXPECT_EQ(store.keptWrites(), 1u) << "still locked";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // A connection in exclusive mode keeps its lock after the rollback, so closing it is what
    // frees the file.
    sqlite3_close(other);
    store.retryKept(2 * SettingsStore::kRetrySeconds);
    EXPECT_EQ(store.keptWrites(), 0u);
    // path() changes during the store's life, from the in-memory name to the real file, once the
    // file can be used.
    EXPECT_EQ(store.path(), path);
    EXPECT_EQ(capture.count("can be used now"), 1);
    EXPECT_EQ(fileValue(path, "Level_info_3"), "1");
    EXPECT_EQ(fileValue(path, "Level_info_2"), "1") << "what the file held stays";
}

TEST_F(StoreTest, KeptWritesLandWithTheNextWriteInTheBackgroundAndAtClosing) {
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> after;  // once the lock is gone
    } cases[] = {
        {"the next write", [](SettingsStore& s) { EXPECT_TRUE(s.setBool("isMusicOn", true)); }},
        {"the next joint commit", [](SettingsStore& s) { EXPECT_TRUE(s.together([&] { return s.setInt("Prv_Day", 0); })); }},
        {"going to the background", [](SettingsStore& s) { EXPECT_TRUE(s.landKept()); }},
        {"closing", [](SettingsStore&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir caseDir;
        const std::string file = caseDir.file(SettingsStore::kFileName);
        {
            SettingsStore store(file, clock);
            // Puts "0" in the file first, so the "1" found at the end can only be the kept write.
            store.setBool("Level_info_2", false);
            HeldLock lock(file);
            EXPECT_FALSE(store.setBool("Level_info_2", true));
            EXPECT_EQ(store.keptWrites(), 1u);
            lock.release();
            // For "closing" this does nothing, and the store's destructor at the end of the block
            // has to land the write. That is why the file is read only after the block.
            c.after(store);
        }
        EXPECT_EQ(fileValue(file, "Level_info_2"), "1");
    }
}

TEST_F(StoreTest, WritesThatNeverLandAreNamedAtClosing) {
    { SettingsStore(path, clock).setBool("isMusicOn", true); }
    LogCapture capture;
    {
        // Locals are destroyed in reverse order, so a lock declared above the store is still held
        // while the store closes.
        HeldLock lock(path);  // outlives the store
        SettingsStore store(path, clock);
        store.setBool("Level_info_2", true);
        store.setBool("Level_info_3", true);
        // Writing a kept key again moves it to the end, which is why the closing line names
        // Level_info_3 before Level_info_2.
        store.setBool("Level_info_2", true);  // a key is kept once
        EXPECT_EQ(store.keptWrites(), 2u);
        store.addObserver([](const SettingsWrite&) { ADD_FAILURE() << "the observer may be gone at closing"; });
    }
    EXPECT_TRUE(capture.contains("2 writes never reached " + path + ": \"Level_info_3\", \"Level_info_2\""));
}

// The disk fills half-way through a game and is freed later: nothing the game wrote meanwhile is
// lost. A tmpfs of its own stands for the phone's nearly full storage.
TEST_F(StoreTest, WritesAFullDiskRefusedLandOnceSpaceIsBack) {
    const int code = inChild([&] {
        // The skip travels as an exit code, because a GTEST_SKIP in the child would not reach the
        // parent's result.
        if (!test::mountSmallDisk(dir.path(), 256)) return test::kSmallDiskSkipped;
        int failure = 10;
        {
            SettingsStore store(path, clock);
            if (!store.setBool("isGameLaunchFirstTime", true)) return 1;
            test::DiskFiller filler(dir.file("filler"));
            // If the filler could write nothing, the full disk was not brought about as intended,
            // and the run ends with code 2.
            if (filler.fill() == 0) return 2;
            LogCapture capture;
            if (store.setBool("Level_info_2", true)) return 3;  // refused: kept
            if (!capture.contains("cannot write \"Level_info_2\": database or disk is full")) return 4;
            store.together([&] { return store.setBool("Level_info_3", true) && store.setInt("Start_Day", 1); });
            // The earlier refused write and the two of the group make three; all of them are
            // readable meanwhile.
            if (!store.getBool("Level_info_2") || !store.getBool("Level_info_3") || store.keptWrites() != 3) return 5;
            // The times are in seconds and passed in by hand, so the retry wait needs no real
            // sleeping.
            store.retryKept(1.0);
            store.retryKept(2.0);
            if (store.keptWrites() != 3) return 6;  // still no room
            filler.release();
            store.retryKept(3.0);
            if (store.keptWrites() != 0) return 7;
            // Looks into the file itself, as the store's own reads would give these values whether
            // they had landed or not.
            if (fileValue(path, "Level_info_2") != "1" || fileValue(path, "Start_Day") != "1") return 8;
            failure = 0;
        }
        // A new store has no kept writes to answer from, so code 9 means that the values did not
        // survive closing.
        SettingsStore next(path, clock);
        if (!next.getBool("Level_info_2") || !next.getBool("Level_info_3")) return 9;
        return failure;
    });
    if (code == test::kSmallDiskSkipped) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace sp
