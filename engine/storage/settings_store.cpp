// Settings store: the game's values in memory, every write sent on to the file at once, and the
// writes the file could not take kept in order until it can.
#include "engine/storage/settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace sp {
namespace {

std::string shortestFloatText(float value) {
    char text[32];
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

// The text SQLite itself gives for a real, so valueText() reads the same before and after a restart.
std::string sqliteRealText(double value) {
    char text[40];
    sqlite3_snprintf(sizeof text, text, "%!.15g", value);
    return text;
}

constexpr char kWithAWrite[] = "with a write";

StoredValue integerValue(SettingType type, int32_t value) {
    return StoredValue{settingTypeName(type), value, static_cast<double>(value), std::to_string(value)};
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

SettingsStore::SettingsStore(const std::string& path, const Clock& clock) : db_(std::make_unique<SettingsDb>()) {
    const bool copyOfFile = openSettingsFile(*db_, path, clock);
    values_ = db_->takeRows();
    if (!copyOfFile) return;
    // Nothing goes to the copy: the game's writes are kept for the file, tried again as it is.
    laterFile_ = path;
    db_->close();
}

SettingsStore::~SettingsStore() {
    // Whoever listened may be gone by now: what lands is only logged.
    observers_ = Listeners<const SettingsWrite&>();
    if (kept_.empty() || land("at closing")) return;
    std::string keys;
    for (const Change& c : kept_) keys += (keys.empty() ? "\"" : ", \"") + c.row.key + "\"";
    log("Settings store: %zu writes never reached %s: %s", kept_.size(),
        (laterFile_.empty() ? db_->path() : laterFile_).c_str(), keys.c_str());
}

const std::string& SettingsStore::path() const {
    static const std::string inMemory = kInMemory;
    return laterFile_.empty() ? db_->path() : inMemory;
}

// --- typed reads, from memory ---

const StoredValue* SettingsStore::find(const std::string& key) const {
    // The open group's own writes first, the latest of them winning.
    for (auto it = group_.rbegin(); it != group_.rend(); ++it)
        if (it->row.key == key) return it->row.removed ? nullptr : &it->row.value;
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

namespace {

const StoredValue* ofType(const StoredValue* value, const std::string& key, SettingType wanted) {
    if (!value) return nullptr;
    if (value->type == settingTypeName(wanted)) return value;
    logOnce("settings-type:" + key + ":" + settingTypeName(wanted),
            "Settings store: \"%s\" holds a %s, read as %s: using the default", key.c_str(), value->type.c_str(),
            settingTypeName(wanted));
    return nullptr;
}

}  // namespace

bool SettingsStore::getBool(const std::string& key) const {
    const StoredValue* v = ofType(find(key), key, SettingType::Bool);
    return v && v->asInt != 0;
}

int32_t SettingsStore::getInt(const std::string& key) const {
    const StoredValue* v = ofType(find(key), key, SettingType::Int);
    return v ? v->asInt : 0;
}

float SettingsStore::getFloat(const std::string& key) const {
    const StoredValue* v = ofType(find(key), key, SettingType::Float);
    return v ? static_cast<float>(v->asDouble) : 0.0f;
}

std::string SettingsStore::getString(const std::string& key) const {
    const StoredValue* v = ofType(find(key), key, SettingType::String);
    return v ? v->text : std::string();
}

std::optional<SettingType> SettingsStore::typeOf(const std::string& key) const {
    const StoredValue* v = find(key);
    if (!v) return std::nullopt;
    for (SettingType t : {SettingType::Bool, SettingType::Int, SettingType::Float, SettingType::String})
        if (v->type == settingTypeName(t)) return t;
    return std::nullopt;
}

std::optional<std::string> SettingsStore::valueText(const std::string& key) const {
    const StoredValue* v = find(key);
    if (!v) return std::nullopt;
    return v->text;
}

// --- writes: memory at once, the file as soon as it takes them ---

namespace {

// `changes` holds each key once: a later write of a key replaces the earlier one, which would be
// overwritten in the same transaction anyway, and goes to the end.
template <typename C>
void addLatest(std::vector<C>& changes, C change) {
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const C& c) { return c.row.key == change.row.key; }),
                  changes.end());
    changes.push_back(std::move(change));
}

}  // namespace

bool SettingsStore::write(Change change) {
    if (inTogether_) {
        addLatest(group_, std::move(change));
        return true;
    }
    keep(std::move(change));
    return land(kWithAWrite);
}

void SettingsStore::keep(Change change) {
    if (change.row.removed) values_.erase(change.row.key);
    else values_[change.row.key] = change.row.value;
    addLatest(kept_, std::move(change));
}

// Sends every kept write to the file in one transaction; on failure they all stay kept.
bool SettingsStore::land(const char* occasion) {
    if (kept_.empty()) return true;
    std::vector<RowChange> rows;
    rows.reserve(kept_.size());
    for (const Change& c : kept_) rows.push_back(c.row);
    std::string why;
    if (!laterFile_.empty() && !openLaterFile(&why)) {
        failing_ = true;
        return false;
    }
    if (!db_->write(rows, &why)) {
        // A retry that fails again says nothing new; each write of the game that is kept is named.
        if (std::strcmp(occasion, kWithAWrite) == 0 || !failing_)
            log("Settings store: cannot write \"%s\": %s; kept in memory and tried again later (%zu writes waiting)",
                kept_.back().row.key.c_str(), why.c_str(), kept_.size());
        failing_ = true;
        return false;
    }
    std::vector<Change> landed;
    landed.swap(kept_);
    if (failing_) log("Settings store: %zu kept writes reached the file (%s)", landed.size(), occasion);
    failing_ = false;
    nextTry_ = -1;
    for (const Change& c : landed) observers_.notify(c.heard);
    return true;
}

// The file that could not be used at the start, tried again: once it opens, the kept writes go there.
bool SettingsStore::openLaterFile(std::string* why) {
    if (std::optional<OpenProblem> problem = db_->open(laterFile_, false)) {
        *why = problem->why;
        return false;
    }
    db_->takeRows();  // what it holds was read at the start; the game's writes since are the kept ones
    log("Settings store %s can be used now; this run's writes go there", laterFile_.c_str());
    laterFile_.clear();
    return true;
}

void SettingsStore::retryKept(double now) {
    if (kept_.empty()) return;
    // The first frame after a failure starts the wait; so does a frame clock that started again.
    if (nextTry_ < 0 || now + kRetrySeconds < nextTry_) nextTry_ = now + kRetrySeconds;
    if (now < nextTry_) return;
    nextTry_ = now + kRetrySeconds;
    land("at a retry");
}

bool SettingsStore::landKept() { return land("going to the background"); }

bool SettingsStore::together(const std::function<bool()>& writes) {
    if (inTogether_) {
        const bool wrote = writes();
        groupGivenUp_ = groupGivenUp_ || !wrote;
        return wrote;
    }
    inTogether_ = true;
    groupGivenUp_ = false;
    const bool wrote = writes() && !groupGivenUp_;
    inTogether_ = false;
    std::vector<Change> group;
    group.swap(group_);
    if (!wrote) {
        log("Settings store: a joint commit of %zu writes was given up (a write failed); none kept", group.size());
        return false;
    }
    // The group joins the kept writes and lands with them: all of it in one transaction.
    for (Change& c : group) keep(std::move(c));
    return land(kWithAWrite);
}

bool SettingsStore::setBool(const std::string& key, bool value) {
    return write(Change{RowChange{key, false, integerValue(SettingType::Bool, value ? 1 : 0)},
                        SettingsWrite{key, SettingType::Bool, value ? "true" : "false", false}});
}

bool SettingsStore::setInt(const std::string& key, int32_t value) {
    return write(Change{RowChange{key, false, integerValue(SettingType::Int, value)},
                        SettingsWrite{key, SettingType::Int, std::to_string(value), false}});
}

bool SettingsStore::setFloat(const std::string& key, float value) {
    // SQLite keeps NaN as NULL; say so once and store the 0.0 a reader would get anyway.
    if (std::isnan(value)) {
        log("Settings store: \"%s\" given NaN; storing 0", key.c_str());
        value = 0.0f;
    }
    const auto real = static_cast<double>(value);
    StoredValue stored{settingTypeName(SettingType::Float), 0, real, sqliteRealText(real)};
    return write(Change{RowChange{key, false, stored},
                        SettingsWrite{key, SettingType::Float, shortestFloatText(value), false}});
}

bool SettingsStore::setString(const std::string& key, const std::string& value) {
    StoredValue stored{settingTypeName(SettingType::String), 0, 0, value};
    return write(Change{RowChange{key, false, stored}, SettingsWrite{key, SettingType::String, value, false}});
}

bool SettingsStore::remove(const std::string& key) {
    return write(Change{RowChange{key, true, StoredValue{}}, SettingsWrite{key, SettingType::Bool, std::string(), true}});
}

}  // namespace sp
