// The settings store's file on SQLite: opening it with its checks (a damaged or foreign file is moved
// aside, one that cannot be used now is copied into memory), reading every row once, and writing a
// batch of changes in one transaction. Only the settings store uses it; SQLite stays behind it.
//
//   sp::SettingsDb db;
//   sp::openSettingsFile(db, path, clock);        // logs what it found and did; db.path() says where
//                                                  // (true: a copy of a file to try again later)
//   for (auto& [key, value] : db.takeRows()) ...;  // what the file held
//   std::string why;
//   if (!db.write(changes, &why)) ...;             // none of them written; `why` is SQLite's reason
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sp {

// One row as the game reads it: the text of its type column and its value the ways SQLite gives it.
struct StoredValue {
    std::string type;      // "bool", "int", "float", "string", or a foreign writer's word
    int32_t asInt = 0;     // as an integer (bool and int rows)
    double asDouble = 0;   // as a real (float rows)
    std::string text;      // as text (string rows; any row for valueText); NULL reads as ""
};

// One write for the file: the row to put under `key`, or its deletion.
struct RowChange {
    std::string key;
    bool removed = false;
    StoredValue value;
};

// Why a file could not serve as the store. Only damage is the file's own fault (SQLite calls it
// corrupt or not a database, or the table is someone else's); anything else (a full disk, an I/O
// error, permissions, a lock held too long) may be gone at the next start, so the file is kept.
struct OpenProblem {
    bool damaged = false;
    std::string why;
};

class SettingsDb {
public:
    SettingsDb() = default;
    ~SettingsDb() { close(); }
    SettingsDb(const SettingsDb&) = delete;
    SettingsDb& operator=(const SettingsDb&) = delete;

    // Opens `file` and proves it is a store we can use, all its rows read; on failure says why and
    // leaves it closed. Nothing is written to a file that fails its checks. At the start another
    // connection's lock is waited for up to 2 s; later (`atStart` false) no longer than a write waits.
    std::optional<OpenProblem> open(const std::string& file, bool atStart = true);
    // An in-memory database holding a copy of what `file` holds, read without writing anything
    // there. False (with an empty store) when the file cannot even be read.
    bool openMemoryCopyOf(const std::string& file);

    bool isOpen() const { return handle_ != nullptr; }
    // The file in use, or ":memory:".
    const std::string& path() const { return path_; }
    // The rows read at opening (once; later calls give nothing).
    std::map<std::string, StoredValue> takeRows();

    // All of `changes` in one transaction, or none (false, with SQLite's reason in `why`). Waits at
    // most a few milliseconds for another connection's lock.
    bool write(const std::vector<RowChange>& changes, std::string* why);

    void close();

private:
    std::optional<OpenProblem> prepareStore();
    std::optional<OpenProblem> integrityProblem();
    std::optional<OpenProblem> adoptSchema();
    std::optional<OpenProblem> readRows();
    OpenProblem failure();
    bool copyFrom(const std::string& uri);
    bool exec(const char* sql);
    bool prepare(const char* sql, sqlite3_stmt** out);
    bool put(const RowChange& change);
    void closeLeavingFileAsItWas();

    sqlite3* handle_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    std::map<std::string, StoredValue> rows_;
};

// Opens the store at `path` (or SettingsDb's ":memory:"), falling back as the store's header tells:
// damaged files moved aside as "<name>.corrupt-<UTC time of `clock`>", files unusable for now copied
// into memory, and an in-memory store when nothing else can be had. Logs each of these. True when
// `db` holds a whole copy of a file that could not be used now: that file may be tried again.
bool openSettingsFile(SettingsDb& db, const std::string& path, const Clock& clock);

}  // namespace sp
