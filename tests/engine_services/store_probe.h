// Looking at the settings file from outside the store, as another process would: a connection that
// holds the write lock, and what the file holds under a key.
//
//   sp::test::HeldLock lock(path);     // the store's writes cannot land while it lives
//   lock.release();
//   sp::test::fileValue(path, "Level_info_2");   // "1", or "" when the file holds no such key
#pragma once

#include <sqlite3.h>

#include <string>

namespace sp::test {

class HeldLock {
public:
    explicit HeldLock(const std::string& path) {
        sqlite3_open(path.c_str(), &other_);
        held_ = sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldLock() {
        release();
        sqlite3_close(other_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    void release() {
        if (held_) sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

private:
    sqlite3* other_ = nullptr;
    bool held_ = false;
};

inline std::string fileValue(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value;
    if (sqlite3_step(select) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        value = text ? text : "";
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

}  // namespace sp::test
