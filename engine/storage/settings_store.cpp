// Settings store on SQLite: one row per key with its type, WAL journal, every statement its own commit
// unless together() groups several into one.
#include "engine/storage/settings_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "engine/core/log.h"

namespace sp {
namespace {

constexpr int kBusyTimeoutMs = 2000;  // another connection mid-commit (a second process) waits this long

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr char kSelect[] = "SELECT type, value FROM settings WHERE key = ?1";
constexpr char kUpsert[] = "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)";
constexpr char kDelete[] = "DELETE FROM settings WHERE key = ?1";

std::string shortestFloatText(float value) {
    char text[32];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

std::string utcStamp(const Clock& clock) {
    const auto t = static_cast<std::time_t>(clock.seconds());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// quick_check reports a line per damaged page; a log entry is one short line.
std::string oneLine(std::string text) {
    constexpr size_t kMaxLength = 160;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text.size() > kMaxLength ? text.substr(0, kMaxLength) + "..." : text;
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

const char* settingTypeName(SettingType type) {
    switch (type) {
        case SettingType::Bool: return "bool";
        case SettingType::Int: return "int";
        case SettingType::Float: return "float";
        case SettingType::String: return "string";
    }
    return "?";
}

// --- the connection and its prepared statements ---

namespace {

// Why a file could not serve as the store. Only damage is the file's own fault (SQLite calls it
// corrupt or not a database, or the table is someone else's); anything else (a full disk, an I/O
// error, permissions, a lock held too long) may be gone at the next start, so the file is kept.
struct OpenProblem {
    bool damaged = false;
    std::string why;
};

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// For a URI filename: the characters that would end or escape the path part.
std::string uriPath(const std::string& path) {
    std::string out = "file:";
    for (char c : path) {
        if (c == '%') out += "%25";
        else if (c == '?') out += "%3f";
        else if (c == '#') out += "%23";
        else out += c;
    }
    return out;
}

// Rows are rebuilt in the order they were written, so the last write of a duplicated key wins,
// which is the value the game last stored.
constexpr char kRebuildKeyed[] =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE settings_keyed(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
    "INSERT OR REPLACE INTO settings_keyed SELECT key, type, value FROM settings "
    "WHERE key IS NOT NULL AND type IS NOT NULL ORDER BY rowid;"
    "DROP TABLE settings;"
    "ALTER TABLE settings_keyed RENAME TO settings;"
    "COMMIT;";

}  // namespace

struct SettingsStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::string path;

    ~Db() { close(); }

    void close() {
        for (sqlite3_stmt* s : {select, upsert, erase}) sqlite3_finalize(s);
        select = upsert = erase = nullptr;
        sqlite3_close(handle);
        handle = nullptr;
    }

    // Opens `file` and proves it is a store we can use; on failure returns why and leaves it closed.
    std::optional<OpenProblem> open(const std::string& file) {
        path = file;
        struct stat st {};
        if (file != kInMemory && ::stat(file.c_str(), &st) == 0 && st.st_size == 0)
            return OpenProblem{true, "empty file"};
        if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return failure();
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return failure();
        return prepareStore();
    }

    // An in-memory store holding a copy of what `file` holds, read without writing anything there.
    // False (with an empty store) when the file cannot even be read.
    bool openMemoryCopyOf(const std::string& file) {
        path = kInMemory;
        if (sqlite3_open_v2(kInMemory, &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            // A plain read-only connection sees the journal too; when even that needs a write (the
            // journal's shared-memory index on a full disk), the main file alone is read as it stands.
            const bool copied =
                copyFrom(uriPath(file) + "?mode=ro") || copyFrom(uriPath(file) + "?immutable=1");
            if (copied && !prepareStore()) return true;
        }
        close();
        open(kInMemory);
        return false;
    }

    bool copyFrom(const std::string& uri) {
        sqlite3* source = nullptr;
        bool ok = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_backup* copy = sqlite3_backup_init(handle, "main", source, "main");
            ok = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
            if (copy) ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
        }
        sqlite3_close(source);
        return ok;
    }

    std::optional<OpenProblem> prepareStore() {
        if (std::optional<OpenProblem> damage = quickCheckProblem()) {
            close();
            return damage;
        }
        if (std::optional<OpenProblem> foreign = adoptSchema()) {
            close();
            return foreign;
        }
        if (!exec(kSchema) || !prepare(kSelect, &select) || !prepare(kUpsert, &upsert) ||
            !prepare(kDelete, &erase))
            return failure();
        return std::nullopt;
    }

    OpenProblem failure() {
        OpenProblem problem{handle && isDamage(sqlite3_extended_errcode(handle)),
                            handle ? sqlite3_errmsg(handle) : "out of memory"};
        close();
        return problem;
    }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    }

    // A truncated or damaged file can open fine and fail only on the page it lost: check them all now,
    // while the store is small, instead of failing somewhere in the middle of the game.
    std::optional<OpenProblem> quickCheckProblem() {
        sqlite3_stmt* check = nullptr;
        if (!prepare("PRAGMA quick_check", &check))
            return OpenProblem{isDamage(sqlite3_extended_errcode(handle)), sqlite3_errmsg(handle)};
        std::optional<OpenProblem> problem;
        if (sqlite3_step(check) != SQLITE_ROW) {
            problem = OpenProblem{isDamage(sqlite3_extended_errcode(handle)), sqlite3_errmsg(handle)};
        } else {
            const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (!first || std::strcmp(first, "ok") != 0)
                problem = OpenProblem{true, oneLine(first ? first : "quick_check failed")};
        }
        sqlite3_finalize(check);
        return problem;
    }

    // Our table, no table yet, or our columns without the key constraint (rebuilt with it, since
    // without it every write added a row and reads found a stale one). Any other table named
    // settings is someone else's.
    std::optional<OpenProblem> adoptSchema() {
        sqlite3_stmt* info = nullptr;
        if (!prepare("PRAGMA table_info(settings)", &info)) return failure();
        std::map<std::string, int> keyRank;  // column name -> position in the primary key (0: none)
        int rc;
        while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
            keyRank[name ? name : ""] = sqlite3_column_int(info, 5);
        }
        sqlite3_finalize(info);
        if (rc != SQLITE_DONE) return failure();
        if (keyRank.empty()) return std::nullopt;
        const std::map<std::string, int> ours{{"key", 1}, {"type", 0}, {"value", 0}};
        const std::map<std::string, int> unkeyed{{"key", 0}, {"type", 0}, {"value", 0}};
        if (keyRank == ours) return std::nullopt;
        if (keyRank != unkeyed) return OpenProblem{true, "its settings table is not ours"};
        if (!exec(kRebuildKeyed)) {
            OpenProblem problem{isDamage(sqlite3_extended_errcode(handle)), sqlite3_errmsg(handle)};
            exec("ROLLBACK");
            return problem;
        }
        log("Settings store %s: the settings table had no key; rebuilt it keeping each key's last value",
            path.c_str());
        return std::nullopt;
    }

    // Runs a bound write statement to its end; it commits on its own (autocommit) or joins the
    // together() that is open.
    bool step(sqlite3_stmt* statement, const std::string& key) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc == SQLITE_DONE) return true;
        log("Settings store: cannot write \"%s\": %s", key.c_str(), sqlite3_errmsg(handle));
        return false;
    }
};

// --- opening, with damaged files moved aside ---

namespace {

std::string moveAside(const std::string& path, const Clock& clock) {
    const std::string base = path + ".corrupt-" + utcStamp(clock);
    std::string aside = base;
    for (int n = 1; pathExists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        // Deleting it instead would lose a store that may only have looked damaged: keep it.
        log("Settings store: cannot move %s aside (%s); leaving it in place", path.c_str(), std::strerror(errno));
        return std::string();
    }
    // The journal belongs to the damaged file; left in place, a fresh store would replay it.
    const std::string wal = path + "-wal";
    if (pathExists(wal) && ::rename(wal.c_str(), (aside + "-wal").c_str()) != 0) ::unlink(wal.c_str());
    ::unlink((path + "-shm").c_str());
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& path, const Clock& clock) : db_(std::make_unique<Db>()) {
    std::optional<OpenProblem> problem = db_->open(path);
    if (!problem) return;
    const bool onDisk = path != kInMemory && pathExists(path);
    if (onDisk && problem->damaged) {
        const std::string aside = moveAside(path, clock);
        if (!aside.empty()) {
            log("Settings store %s is not a usable database (%s); moved aside to %s, starting a fresh store",
                path.c_str(), problem->why.c_str(), aside.c_str());
            problem = db_->open(path);
            if (!problem) return;
        }
    } else if (onDisk) {
        log("Settings store %s cannot be used now (%s); the file is kept for the next start, its settings "
            "are in memory for this run",
            path.c_str(), problem->why.c_str());
        if (!db_->openMemoryCopyOf(path))
            log("Settings store: %s cannot be read either; this run starts from empty settings", path.c_str());
        if (db_->handle) return;
    }
    log("Settings store: cannot create %s (%s); keeping settings in memory for this run", path.c_str(),
        problem->why.c_str());
    problem = db_->open(kInMemory);
    if (problem) log("Settings store: no in-memory store either (%s); settings will not be kept", problem->why.c_str());
}

SettingsStore::~SettingsStore() = default;

const std::string& SettingsStore::path() const { return db_->path; }

// --- typed reads ---

namespace {

// Steps the select for `key`; the statement stays on its row until the guard resets it.
struct Row {
    sqlite3_stmt* statement;
    bool found = false;
    Row(sqlite3_stmt* s, const std::string& key) : statement(s) {
        if (!statement) return;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    ~Row() {
        if (!statement) return;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    std::string typeText() const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        return text ? text : "";
    }
};

bool rowHasType(const Row& row, const std::string& key, SettingType wanted) {
    if (!row.found) return false;
    const std::string stored = row.typeText();
    if (stored == settingTypeName(wanted)) return true;
    logOnce("settings-type:" + key + ":" + settingTypeName(wanted),
            "Settings store: \"%s\" holds a %s, read as %s: using the default", key.c_str(), stored.c_str(),
            settingTypeName(wanted));
    return false;
}

}  // namespace

bool SettingsStore::getBool(const std::string& key) const {
    Row row(db_->select, key);
    return rowHasType(row, key, SettingType::Bool) && sqlite3_column_int(row.statement, 1) != 0;
}

int32_t SettingsStore::getInt(const std::string& key) const {
    Row row(db_->select, key);
    return rowHasType(row, key, SettingType::Int) ? sqlite3_column_int(row.statement, 1) : 0;
}

float SettingsStore::getFloat(const std::string& key) const {
    Row row(db_->select, key);
    return rowHasType(row, key, SettingType::Float)
               ? static_cast<float>(sqlite3_column_double(row.statement, 1))
               : 0.0f;
}

std::string SettingsStore::getString(const std::string& key) const {
    Row row(db_->select, key);
    if (!rowHasType(row, key, SettingType::String)) return std::string();
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.statement, 1));
    const int size = sqlite3_column_bytes(row.statement, 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

std::optional<SettingType> SettingsStore::typeOf(const std::string& key) const {
    Row row(db_->select, key);
    if (!row.found) return std::nullopt;
    const std::string stored = row.typeText();
    for (SettingType t : {SettingType::Bool, SettingType::Int, SettingType::Float, SettingType::String})
        if (stored == settingTypeName(t)) return t;
    return std::nullopt;
}

std::optional<std::string> SettingsStore::valueText(const std::string& key) const {
    Row row(db_->select, key);
    if (!row.found) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.statement, 1));
    const int size = sqlite3_column_bytes(row.statement, 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// --- writes, each committed before returning unless inside together() ---

namespace {

void bindKeyAndType(sqlite3_stmt* statement, const std::string& key, SettingType type) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, settingTypeName(type), -1, SQLITE_STATIC);
}

}  // namespace

bool SettingsStore::committed(bool ok, SettingsWrite write) {
    if (!ok) {
        groupFailed_ = groupFailed_ || inTogether_;
        return false;
    }
    notify(std::move(write));
    return true;
}

void SettingsStore::notify(SettingsWrite write) {
    if (inTogether_) {
        heldBack_.push_back(std::move(write));
        return;
    }
    observers_.notify(write);
}

bool SettingsStore::together(const std::function<bool()>& writes) {
    if (inTogether_) {
        const bool wrote = writes();
        groupFailed_ = groupFailed_ || !wrote;
        return wrote && !groupFailed_;
    }
    if (!db_->handle || !db_->exec("BEGIN IMMEDIATE")) {
        log("Settings store: cannot start a joint commit (%s); nothing written",
            db_->handle ? sqlite3_errmsg(db_->handle) : "no database");
        return false;
    }
    inTogether_ = true;
    groupFailed_ = false;
    const bool wrote = writes() && !groupFailed_;
    inTogether_ = false;
    groupFailed_ = false;
    std::vector<SettingsWrite> told;
    told.swap(heldBack_);
    if (!wrote || !db_->exec("COMMIT")) {
        log("Settings store: a joint commit of %zu writes failed (%s); none kept", told.size(),
            wrote ? sqlite3_errmsg(db_->handle) : "a write failed");
        db_->exec("ROLLBACK");
        return false;
    }
    for (SettingsWrite& w : told) notify(std::move(w));
    return true;
}

bool SettingsStore::setBool(const std::string& key, bool value) {
    if (!db_->upsert) return false;
    bindKeyAndType(db_->upsert, key, SettingType::Bool);
    sqlite3_bind_int(db_->upsert, 3, value ? 1 : 0);
    return committed(db_->step(db_->upsert, key), SettingsWrite{key, SettingType::Bool, value ? "true" : "false", false});
}

bool SettingsStore::setInt(const std::string& key, int32_t value) {
    if (!db_->upsert) return false;
    bindKeyAndType(db_->upsert, key, SettingType::Int);
    sqlite3_bind_int(db_->upsert, 3, value);
    return committed(db_->step(db_->upsert, key), SettingsWrite{key, SettingType::Int, std::to_string(value), false});
}

bool SettingsStore::setFloat(const std::string& key, float value) {
    if (!db_->upsert) return false;
    // SQLite keeps NaN as NULL; say so once and store the 0.0 a reader would get anyway.
    if (std::isnan(value)) {
        log("Settings store: \"%s\" given NaN; storing 0", key.c_str());
        value = 0.0f;
    }
    bindKeyAndType(db_->upsert, key, SettingType::Float);
    sqlite3_bind_double(db_->upsert, 3, static_cast<double>(value));
    return committed(db_->step(db_->upsert, key), SettingsWrite{key, SettingType::Float, shortestFloatText(value), false});
}

bool SettingsStore::setString(const std::string& key, const std::string& value) {
    if (!db_->upsert) return false;
    bindKeyAndType(db_->upsert, key, SettingType::String);
    sqlite3_bind_text(db_->upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return committed(db_->step(db_->upsert, key), SettingsWrite{key, SettingType::String, value, false});
}

bool SettingsStore::remove(const std::string& key) {
    if (!db_->erase) return false;
    sqlite3_bind_text(db_->erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return committed(db_->step(db_->erase, key), SettingsWrite{key, SettingType::Bool, std::string(), true});
}

}  // namespace sp
