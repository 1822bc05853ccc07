// The settings file on SQLite: one row per key with its type, WAL journal, checked whole before
// anything is written to it.
#include "engine/storage/settings_db.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace sp {
namespace {

// At opening, before the first frame, another process mid-commit is waited for this long; after
// that a write waits no longer than a part of a frame and is tried again later instead.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kWriteBusyTimeoutMs = 8;

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr char kSelectAll[] = "SELECT key, type, value FROM settings";
constexpr char kUpsert[] = "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)";
constexpr char kDelete[] = "DELETE FROM settings WHERE key = ?1";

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

std::string utcStamp(const Clock& clock) {
    const auto t = static_cast<std::time_t>(clock.seconds());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// The integrity check reports a line per fault; a log entry is one short line.
std::string oneLine(std::string text) {
    constexpr size_t kMaxLength = 160;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text.size() > kMaxLength ? text.substr(0, kMaxLength) + "..." : text;
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isEmptyFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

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

std::string columnBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

}  // namespace

// --- opening and its checks ---

std::optional<OpenProblem> SettingsDb::open(const std::string& file, bool atStart) {
    path_ = file;
    if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return failure();
    sqlite3_busy_timeout(handle_, atStart ? kOpenBusyTimeoutMs : kWriteBusyTimeoutMs);
    return prepareStore();
}

bool SettingsDb::openMemoryCopyOf(const std::string& file) {
    path_ = SettingsStore::kInMemory;
    if (sqlite3_open_v2(SettingsStore::kInMemory, &handle_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A plain read-only connection sees the journal too; when even that needs a write (the
        // journal's shared-memory index on a full disk), the main file alone is read as it stands.
        const bool copied = copyFrom(uriPath(file) + "?mode=ro") || copyFrom(uriPath(file) + "?immutable=1");
        if (copied && !prepareStore()) return true;
    }
    close();
    open(SettingsStore::kInMemory);
    return false;
}

bool SettingsDb::copyFrom(const std::string& uri) {
    sqlite3* source = nullptr;
    bool ok = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* copy = sqlite3_backup_init(handle_, "main", source, "main");
        ok = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
        if (copy) ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
    }
    sqlite3_close(source);
    return ok;
}

// The checks only read. Setting the journal mode rewrites header bytes, so it waits until the file
// has proven to be ours: a file moved aside is byte for byte the one that was found.
std::optional<OpenProblem> SettingsDb::prepareStore() {
    if (std::optional<OpenProblem> damage = integrityProblem()) {
        closeLeavingFileAsItWas();
        return damage;
    }
    if (std::optional<OpenProblem> foreign = adoptSchema()) {
        closeLeavingFileAsItWas();
        return foreign;
    }
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") || !exec(kSchema) ||
        !prepare(kUpsert, &upsert_) || !prepare(kDelete, &erase_))
        return failure();
    if (std::optional<OpenProblem> unread = readRows()) return unread;
    sqlite3_busy_timeout(handle_, kWriteBusyTimeoutMs);
    return std::nullopt;
}

OpenProblem SettingsDb::failure() {
    OpenProblem problem{handle_ && isDamage(sqlite3_extended_errcode(handle_)),
                        handle_ ? sqlite3_errmsg(handle_) : "out of memory"};
    closeLeavingFileAsItWas();
    return problem;
}

// The whole check, not the quick one: a few changed bytes can leave every page readable while
// rows stand out of order, and a lookup then finds a neighbour's row. The store is a few pages.
std::optional<OpenProblem> SettingsDb::integrityProblem() {
    sqlite3_stmt* check = nullptr;
    if (!prepare("PRAGMA integrity_check", &check))
        return OpenProblem{isDamage(sqlite3_extended_errcode(handle_)), sqlite3_errmsg(handle_)};
    std::optional<OpenProblem> problem;
    if (sqlite3_step(check) != SQLITE_ROW) {
        problem = OpenProblem{isDamage(sqlite3_extended_errcode(handle_)), sqlite3_errmsg(handle_)};
    } else {
        const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (!first || std::strcmp(first, "ok") != 0)
            problem = OpenProblem{true, oneLine(first ? first : "integrity_check failed")};
    }
    sqlite3_finalize(check);
    return problem;
}

// Our table, no table yet, or our columns without the key constraint (rebuilt with it, since
// without it every write added a row and reads found a stale one). Any other table named
// settings is someone else's.
std::optional<OpenProblem> SettingsDb::adoptSchema() {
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
        OpenProblem problem{isDamage(sqlite3_extended_errcode(handle_)), sqlite3_errmsg(handle_)};
        exec("ROLLBACK");
        return problem;
    }
    log("Settings store %s: the settings table had no key; rebuilt it keeping each key's last value", path_.c_str());
    return std::nullopt;
}

// Every row, read once: from then on the game reads its settings from memory.
std::optional<OpenProblem> SettingsDb::readRows() {
    sqlite3_stmt* all = nullptr;
    if (!prepare(kSelectAll, &all)) return failure();
    rows_.clear();
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        StoredValue value;
        value.type = columnBytes(all, 1);
        value.text = columnBytes(all, 2);
        value.asInt = sqlite3_column_int(all, 2);
        value.asDouble = sqlite3_column_double(all, 2);
        rows_[columnBytes(all, 0)] = std::move(value);
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        rows_.clear();
        return failure();
    }
    return std::nullopt;
}

std::map<std::string, StoredValue> SettingsDb::takeRows() {
    std::map<std::string, StoredValue> rows;
    rows.swap(rows_);
    return rows;
}

bool SettingsDb::exec(const char* sql) { return sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SettingsDb::prepare(const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(handle_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
}

void SettingsDb::close() {
    for (sqlite3_stmt* s : {upsert_, erase_}) sqlite3_finalize(s);
    upsert_ = erase_ = nullptr;
    sqlite3_close(handle_);
    handle_ = nullptr;
}

// The last connection's close copies the journal into the file; a file that failed its checks keeps
// its journal beside it instead, to be moved aside with it or read again at the next start.
void SettingsDb::closeLeavingFileAsItWas() {
    if (handle_) sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

// --- writing ---

bool SettingsDb::put(const RowChange& change) {
    sqlite3_stmt* statement = change.removed ? erase_ : upsert_;
    const std::string& key = change.key;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (!change.removed) {
        const StoredValue& v = change.value;
        sqlite3_bind_text(statement, 2, v.type.data(), static_cast<int>(v.type.size()), SQLITE_TRANSIENT);
        if (v.type == "bool" || v.type == "int") sqlite3_bind_int(statement, 3, v.asInt);
        else if (v.type == "float") sqlite3_bind_double(statement, 3, v.asDouble);
        else sqlite3_bind_text(statement, 3, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool SettingsDb::write(const std::vector<RowChange>& changes, std::string* why) {
    if (!handle_ || !upsert_ || !erase_) {
        *why = "no database";
        return false;
    }
    bool ok = exec("BEGIN IMMEDIATE");
    for (size_t i = 0; ok && i < changes.size(); ++i) ok = put(changes[i]);
    ok = ok && exec("COMMIT");
    if (ok) return true;
    *why = sqlite3_errmsg(handle_);
    if (!sqlite3_get_autocommit(handle_)) exec("ROLLBACK");
    return false;
}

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

bool openSettingsFile(SettingsDb& db, const std::string& path, const Clock& clock) {
    const bool onDisk = path != SettingsStore::kInMemory && pathExists(path);
    // A first launch on a full disk, or killed before its first commit, leaves a file of no bytes.
    // It holds nothing to lose or keep: the store starts in it as on a first launch.
    if (onDisk && isEmptyFile(path))
        log("Settings store %s is empty (a first launch that ended before its first commit); starting there afresh",
            path.c_str());
    std::optional<OpenProblem> problem = db.open(path);
    if (!problem) return false;
    if (onDisk && problem->damaged) {
        const std::string aside = moveAside(path, clock);
        if (!aside.empty()) {
            log("Settings store %s is not a usable database (%s); moved aside to %s, starting a fresh store",
                path.c_str(), problem->why.c_str(), aside.c_str());
            problem = db.open(path);
            if (!problem) return false;
        }
    } else if (onDisk) {
        log("Settings store %s cannot be used now (%s); the file is kept, its settings are in memory and the "
            "file is tried again",
            path.c_str(), problem->why.c_str());
        if (db.openMemoryCopyOf(path)) return true;
        // Writes made from nothing (a first launch's seeding) must never land over what the file holds.
        log("Settings store: %s cannot be read either; this run starts from empty settings, kept in memory",
            path.c_str());
        if (db.isOpen()) return false;
    }
    log("Settings store: cannot create %s (%s); keeping settings in memory for this run", path.c_str(),
        problem->why.c_str());
    problem = db.open(SettingsStore::kInMemory);
    if (problem) log("Settings store: no in-memory store either (%s); settings will not be kept", problem->why.c_str());
    return false;
}

}  // namespace sp
