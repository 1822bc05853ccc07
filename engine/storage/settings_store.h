// Settings store: typed values under text keys that survive restarts and a killed process.
//
//   sp::SettingsStore store(files.writablePath() + sp::SettingsStore::kFileName, clock);
//   store.setBool("isMusicOn", true);            // true: committed to disk before it returns
//   int n = store.getInt("isReviewCancle");       // never written: 0 (false, 0.0f, "" for the others)
//   store.setString("bannerAdSequence_1", "ADMOB");
//   store.remove("isGameLaunchFirstTime");
//   sp::ListenerId id = store.addObserver([](const sp::SettingsWrite& w) { trace(w.key, w.value); });
//   store.removeObserver(id);
//   sp::SettingsStore scratch(sp::SettingsStore::kInMemory, clock);   // headless runs, nothing on disk
//   store.together([&] { return store.setBool("Level_info_1", true) && store.setBool("Level_info_2", false); });
//                                                // one commit: after a kill, all of them or none
//   store.retryKept(frameTime);                   // each frame: writes the file could not take yet
//   store.landKept();                             // going to the background: try them now
//
// Reads come from memory: every row is read once at opening and every write changes it at once, so
// a read always gives what the game last wrote. A write the file cannot take (a full disk, another
// process holding the lock) is kept, in order, and tried again with the next write, every
// kRetrySeconds of frame time and when the app goes to the background; the kept writes then land
// in one transaction. A write never waits more than a few milliseconds for a lock.
//
// A key is read with the type it was last written with; reading it as another type logs once and
// gives that type's default. A file that SQLite reports as corrupt or not a database, or whose
// settings table is not ours, is moved aside byte for byte as "<name>.corrupt-<UTC time>" and a fresh
// store starts in its place; a file of no bytes is a first launch that never committed and is used
// as it is. A file that cannot be opened for any other reason (disk full, I/O error, permissions,
// busy) is left alone: its settings are copied into memory, where they can be read and changed, and
// the game's writes are kept for the file and tried again like any other. A file that cannot even be
// read is not tried again in that run: writes made from empty settings must not land over it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/listeners.h"
#include "engine/storage/settings_db.h"

namespace sp {

enum class SettingType { Bool, Int, Float, String };

// "bool", "int", "float" or "string".
const char* settingTypeName(SettingType type);

// One committed change, as the trace writes it; `value` is the value in text ("true", "7", "0.6").
struct SettingsWrite {
    std::string key;
    SettingType type = SettingType::Bool;
    std::string value;
    bool removed = false;  // the key was deleted; type and value are then empty defaults
};

using SettingsObserver = std::function<void(const SettingsWrite&)>;

class SettingsStore {
public:
    static constexpr char kFileName[] = "settings.sqlite";
    static constexpr char kInMemory[] = ":memory:";
    // Frame time between two tries of writes the file could not take.
    static constexpr double kRetrySeconds = 1.0;

    // `clock` stamps the name of a moved-aside corrupt file; it is not kept.
    SettingsStore(const std::string& path, const Clock& clock);
    // Tries the kept writes one last time; what still cannot land is named in the log.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool getBool(const std::string& key) const;
    int32_t getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    // Each changes what reads give at once and returns true once the value is committed to the file
    // (inside together(): once it is part of the group). False when the file could not take it now:
    // a line is logged and the write is kept to be tried again (see above).
    bool setBool(const std::string& key, bool value);
    bool setInt(const std::string& key, int32_t value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, const std::string& value);
    bool remove(const std::string& key);
    // Runs `writes` as one group: they reach the file in one transaction, so a kill leaves all of
    // them or none. When `writes` returns false none of them is kept, not even in memory (logged).
    // True once committed; false when given up or kept for later, still as one. The observers hear
    // them after the commit. Nested calls join the outer one.
    bool together(const std::function<bool()>& writes);

    // Writes the file has not taken yet, each key once, in the order they were last written.
    size_t keptWrites() const { return kept_.size(); }
    // Tries the kept writes again once kRetrySeconds of `now` (frame time in seconds) have passed
    // since the last try; does nothing while none is kept.
    void retryKept(double now);
    // Tries the kept writes at once (the app goes to the background, where it may be killed); true
    // when none is left.
    bool landKept();

    // The type the key was written with; nullopt when it was never written (or removed).
    std::optional<SettingType> typeOf(const std::string& key) const;
    // The stored value in text, whatever its type ("1", "0.5", "true" for a string row); nullopt when
    // the key was never written. For repairing rows another writer stored with a foreign type.
    std::optional<std::string> valueText(const std::string& key) const;

    // The path in use: the one given, or kInMemory when no file could be opened there.
    const std::string& path() const;

    // Every committed change reaches each observer, in the order they were added.
    ListenerId addObserver(SettingsObserver observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ListenerId id) { observers_.remove(id); }

private:
    // A write of the game: the row for the file and what the observer hears once it is there.
    struct Change {
        RowChange row;
        SettingsWrite heard;
    };
    const StoredValue* find(const std::string& key) const;
    bool write(Change change);
    void keep(Change change);
    bool land(const char* why);
    bool openLaterFile(std::string* why);

    std::unique_ptr<SettingsDb> db_;
    std::map<std::string, StoredValue> values_;  // what every read gives
    std::vector<Change> kept_;   // written by the game, not yet in the file
    std::vector<Change> group_;  // the open together()'s writes
    Listeners<const SettingsWrite&> observers_;
    bool inTogether_ = false;
    bool groupGivenUp_ = false;  // a nested together() of the open one returned false
    bool failing_ = false;       // the last try to write the file failed
    double nextTry_ = -1;        // frame time of the next retry; below 0 until the first retryKept()
    std::string laterFile_;      // a file unusable at the start, tried again with the kept writes
};

}  // namespace sp
