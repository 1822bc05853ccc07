// Settings store on SQLite: one row per key with its type, WAL journal, every statement its own commit.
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
    std::optional<std::string> open(const std::string& file) {
        path = file;
        struct stat st {};
        if (file != kInMemory && ::stat(file.c_str(), &st) == 0 && st.st_size == 0) return "empty file";
        if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return failure();
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return failure();
        if (std::optional<std::string> damage = quickCheckProblem()) {
            close();
            return damage;
        }
        if (!exec(kSchema) || !prepare(kSelect, &select) || !prepare(kUpsert, &upsert) ||
            !prepare(kDelete, &erase))
            return failure();
        return std::nullopt;
    }

    std::string failure() {
        std::string why = handle ? sqlite3_errmsg(handle) : "out of memory";
        close();
        return why;
    }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    }

    // A truncated or damaged file can open fine and fail only on the page it lost: check them all now,
    // while the store is small, instead of failing somewhere in the middle of the game.
    std::optional<std::string> quickCheckProblem() {
        sqlite3_stmt* check = nullptr;
        if (!prepare("PRAGMA quick_check", &check)) return std::string(sqlite3_errmsg(handle));
        std::optional<std::string> problem;
        if (sqlite3_step(check) != SQLITE_ROW) {
            problem = sqlite3_errmsg(handle);
        } else {
            const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (!first || std::strcmp(first, "ok") != 0) problem = oneLine(first ? first : "quick_check failed");
        }
        sqlite3_finalize(check);
        return problem;
    }

    // Runs a bound write statement to its end; it commits on its own (autocommit) or with its together().
    bool step(sqlite3_stmt* statement, const std::string& key) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc == SQLITE_DONE) return true;
        log("Settings store: cannot write \"%s\": %s", key.c_str(), sqlite3_errmsg(handle));
        return false;
    }
};

// --- opening, with corrupt files moved aside ---

namespace {

std::string moveAside(const std::string& path, const Clock& clock) {
    const std::string base = path + ".corrupt-" + utcStamp(clock);
    std::string aside = base;
    for (int n = 1; pathExists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        log("Settings store: cannot move %s aside (%s); removing it", path.c_str(), std::strerror(errno));
        ::unlink(path.c_str());
        aside.clear();
    }
    // The journal belongs to the damaged file; left in place, a fresh store would replay it.
    const std::string wal = path + "-wal";
    if (pathExists(wal) && (aside.empty() || ::rename(wal.c_str(), (aside + "-wal").c_str()) != 0))
        ::unlink(wal.c_str());
    ::unlink((path + "-shm").c_str());
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& path, const Clock& clock) : db_(std::make_unique<Db>()) {
    std::optional<std::string> why = db_->open(path);
    if (!why) return;
    if (path != kInMemory && pathExists(path)) {
        const std::string aside = moveAside(path, clock);
        log("Settings store %s is not a usable database (%s); moved aside to %s, starting a fresh store",
            path.c_str(), why->c_str(), aside.empty() ? "nowhere" : aside.c_str());
        why = db_->open(path);
        if (!why) return;
    }
    log("Settings store: cannot create %s (%s); keeping settings in memory for this run", path.c_str(),
        why->c_str());
    why = db_->open(kInMemory);
    if (why) log("Settings store: no in-memory store either (%s); settings will not be kept", why->c_str());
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

// --- writes, each committed before returning unless inside together() ---

namespace {

void bindKeyAndType(sqlite3_stmt* statement, const std::string& key, SettingType type) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, settingTypeName(type), -1, SQLITE_STATIC);
}

}  // namespace

bool SettingsStore::committed(bool ok, const std::string& key, SettingType type, std::string valueText) {
    if (ok) notify(SettingsWrite{key, type, std::move(valueText), false});
    return ok;
}

void SettingsStore::notify(SettingsWrite write) {
    if (inTogether_) {
        heldBack_.push_back(std::move(write));
        return;
    }
    if (observer_) observer_(write);
}

bool SettingsStore::together(const std::function<bool()>& writes) {
    if (inTogether_) return writes();
    if (!db_->handle || !db_->exec("BEGIN IMMEDIATE")) {
        log("Settings store: cannot start a joint commit (%s); nothing written",
            db_->handle ? sqlite3_errmsg(db_->handle) : "no database");
        return false;
    }
    inTogether_ = true;
    const bool wrote = writes();
    inTogether_ = false;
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
    return committed(db_->step(db_->upsert, key), key, SettingType::Bool, value ? "true" : "false");
}

bool SettingsStore::setInt(const std::string& key, int32_t value) {
    if (!db_->upsert) return false;
    bindKeyAndType(db_->upsert, key, SettingType::Int);
    sqlite3_bind_int(db_->upsert, 3, value);
    return committed(db_->step(db_->upsert, key), key, SettingType::Int, std::to_string(value));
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
    return committed(db_->step(db_->upsert, key), key, SettingType::Float, shortestFloatText(value));
}

bool SettingsStore::setString(const std::string& key, const std::string& value) {
    if (!db_->upsert) return false;
    bindKeyAndType(db_->upsert, key, SettingType::String);
    sqlite3_bind_text(db_->upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return committed(db_->step(db_->upsert, key), key, SettingType::String, value);
}

bool SettingsStore::remove(const std::string& key) {
    if (!db_->erase) return false;
    sqlite3_bind_text(db_->erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const bool ok = db_->step(db_->erase, key);
    if (ok) notify(SettingsWrite{key, SettingType::Bool, std::string(), true});
    return ok;
}

}  // namespace sp
