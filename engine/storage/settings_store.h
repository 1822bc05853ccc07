// Settings store: typed values under text keys that survive restarts and a killed process.
//
//   sp::SettingsStore store(files.writablePath() + sp::SettingsStore::kFileName, clock);
//   store.setBool("isMusicOn", true);            // committed to disk before it returns
//   int n = store.getInt("isReviewCancle");       // never written: 0 (false, 0.0f, "" for the others)
//   store.setString("bannerAdSequence_1", "ADMOB");
//   store.remove("isGameLaunchFirstTime");
//   sp::ListenerId id = store.addObserver([](const sp::SettingsWrite& w) { trace(w.key, w.value); });
//   store.removeObserver(id);
//   sp::SettingsStore scratch(sp::SettingsStore::kInMemory, clock);   // headless runs, nothing on disk
//   store.together([&] { return store.setBool("Level_info_1", true) && store.setBool("Level_info_2", false); });
//                                                // one commit: after a kill, all of them or none
//
// A key is read with the type it was last written with; reading it as another type logs once and
// gives that type's default. A file that SQLite reports as corrupt or not a database, or whose
// settings table is not ours, is moved aside as "<name>.corrupt-<UTC time>" and a fresh store starts
// in its place. A file that cannot be opened or written for any other reason (disk full, I/O error,
// permissions, busy) is left alone: its settings are copied into memory for this run, where they can
// be read and changed, and the file is tried again at the next start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/listeners.h"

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

    // `clock` stamps the name of a moved-aside corrupt file; it is not kept.
    SettingsStore(const std::string& path, const Clock& clock);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool getBool(const std::string& key) const;
    int32_t getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    // Each returns true once the value is committed (inside together(): once it is part of it);
    // a failure logs a line.
    bool setBool(const std::string& key, bool value);
    bool setInt(const std::string& key, int32_t value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, const std::string& value);
    bool remove(const std::string& key);
    // Runs `writes` as one transaction, committed before it returns: all of them reach the disk, or
    // none when `writes` returns false, one of its writes fails or the commit fails (logged); a kill
    // half-way leaves none. The observers hear them after the commit. Nested calls join the outer one.
    bool together(const std::function<bool()>& writes);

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
    struct Db;  // keeps SQLite out of this header
    bool committed(bool ok, SettingsWrite write);
    void notify(SettingsWrite write);

    std::unique_ptr<Db> db_;
    Listeners<const SettingsWrite&> observers_;
    bool inTogether_ = false;
    bool groupFailed_ = false;             // a write of the open together() failed
    std::vector<SettingsWrite> heldBack_;  // writes of an open together(), told once it commits
};

}  // namespace sp
