// Property lists: XML plist dictionaries with dict, array, string, integer, real, true/false, data, date.
//
//   sp::PlistValue info = sp::readPlistFile(files.fullPath("LevelInfo.plist"));  // empty dict on failure
//   if (const sp::PlistValue* n = info.find("levels")) count = n->asInteger();
//   sp::PlistValue d = sp::PlistValue::makeDict();
//   d.set("title", sp::PlistValue::makeString("Spa"));
//   d.set("stars", sp::PlistValue::makeArray({sp::PlistValue::makeInteger(3)}));
//   sp::writePlistFile(files.writablePath() + "LevelInfo.plist", d);      // atomic
//   sp::PlistValue parsed = sp::parsePlist(xmlText, "LevelInfo.plist");  // the name is for the log line
//
// A malformed or missing file logs one line and gives an empty dictionary. Binary plists are not read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sp {

class PlistValue {
public:
    enum class Type { String, Integer, Real, Boolean, Data, Date, Array, Dict };
    using Entry = std::pair<std::string, PlistValue>;

    PlistValue() = default;  // an empty dictionary

    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);
    static PlistValue makeData(std::vector<uint8_t> bytes);
    static PlistValue makeDate(int64_t unixSeconds);  // whole seconds, UTC
    static PlistValue makeArray(std::vector<PlistValue> items = {});
    static PlistValue makeDict();

    Type type() const { return type_; }
    bool is(Type t) const { return type_ == t; }

    // Each gives its type's empty value when the value holds another type; asReal also takes integers.
    const std::string& asString() const;
    int64_t asInteger() const;
    double asReal() const;
    bool asBoolean() const;
    const std::vector<uint8_t>& asData() const;
    int64_t asDate() const;

    // Arrays.
    const std::vector<PlistValue>& items() const { return items_; }
    void push(PlistValue value) { items_.push_back(std::move(value)); }

    // Dictionaries keep their keys in file order; set() replaces an existing key in place.
    const std::vector<Entry>& entries() const { return entries_; }
    const PlistValue* find(const std::string& key) const;
    void set(const std::string& key, PlistValue value);

    bool operator==(const PlistValue& other) const;
    bool operator!=(const PlistValue& other) const { return !(*this == other); }

private:
    explicit PlistValue(Type type) : type_(type) {}

    Type type_ = Type::Dict;
    std::string text_;
    int64_t integer_ = 0;  // Integer, and Date as seconds since 1970-01-01 UTC
    double real_ = 0.0;
    bool boolean_ = false;
    std::vector<uint8_t> data_;
    std::vector<PlistValue> items_;
    std::vector<Entry> entries_;
};

// Reads an XML plist whose top element is a dictionary.
PlistValue parsePlist(std::string_view xml, const std::string& sourceName);
// Writes an XML plist document (UTF-8, tab-indented) for a dictionary.
std::string formatPlist(const PlistValue& dict);

PlistValue readPlistFile(const std::string& path);
bool writePlistFile(const std::string& path, const PlistValue& dict);

}  // namespace sp
