// XML property lists: the value type, the reader (pugixml) and the writer.
#include "engine/storage/plist.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace sp {

// --- the value ---

PlistValue PlistValue::makeString(std::string text) {
    PlistValue v(Type::String);
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v(Type::Integer);
    v.integer_ = value;
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v(Type::Real);
    v.real_ = value;
    return v;
}

PlistValue PlistValue::makeBoolean(bool value) {
    PlistValue v(Type::Boolean);
    v.boolean_ = value;
    return v;
}

PlistValue PlistValue::makeData(std::vector<uint8_t> bytes) {
    PlistValue v(Type::Data);
    v.data_ = std::move(bytes);
    return v;
}

PlistValue PlistValue::makeDate(int64_t unixSeconds) {
    PlistValue v(Type::Date);
    v.integer_ = unixSeconds;
    return v;
}

PlistValue PlistValue::makeArray(std::vector<PlistValue> items) {
    PlistValue v(Type::Array);
    v.items_ = std::move(items);
    return v;
}

PlistValue PlistValue::makeDict() { return PlistValue(); }

// A value of another type gives a reference to a static empty string, so the reference is valid
// either way.
const std::string& PlistValue::asString() const {
    static const std::string empty;
    return type_ == Type::String ? text_ : empty;
}

int64_t PlistValue::asInteger() const { return type_ == Type::Integer ? integer_ : 0; }

// An integer 3 reads as 3.0, but the conversion does not go the other way: asInteger() gives 0 for
// a real.
double PlistValue::asReal() const {
    if (type_ == Type::Real) return real_;
    return type_ == Type::Integer ? static_cast<double>(integer_) : 0.0;
}

bool PlistValue::asBoolean() const { return type_ == Type::Boolean && boolean_; }

const std::vector<uint8_t>& PlistValue::asData() const {
    static const std::vector<uint8_t> empty;
    return type_ == Type::Data ? data_ : empty;
}

int64_t PlistValue::asDate() const { return type_ == Type::Date ? integer_ : 0; }

const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// A key that exists keeps its place and gets the new value, so keys stay unique and formatPlist()
// writes them in the order they were first set.
void PlistValue::set(const std::string& key, PlistValue value) {
    for (auto& e : entries_)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    entries_.emplace_back(key, std::move(value));
}

// Types must match first, so integer 1 and real 1.0 differ. Two NaNs count as equal, unlike with
// plain ==, so a value holding one still equals its copy. Dictionaries compare entry by entry in
// order: the same pairs set in another order are not equal.
bool PlistValue::operator==(const PlistValue& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::String: return text_ == other.text_;
        case Type::Integer:
        case Type::Date: return integer_ == other.integer_;
        case Type::Real: return real_ == other.real_ || (std::isnan(real_) && std::isnan(other.real_));
        case Type::Boolean: return boolean_ == other.boolean_;
        case Type::Data: return data_ == other.data_;
        case Type::Array: return items_ == other.items_;
        case Type::Dict: return entries_ == other.entries_;
    }
    return false;
}

// --- text forms of numbers, dates and data ---

namespace {

constexpr int kMaxDepth = 64;  // deeper nesting is treated as malformed rather than risking the stack
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int64_t kSecondsPerDay = 86400;

std::string_view trimmed(std::string_view s) {
    const char* ws = " \t\r\n";
    const size_t first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

// Accepts an optional sign and decimal digits with whitespace around them. "12-3" passes the
// character test, but strtoll() stops after 12 and the end test rejects it; a number beyond 64
// bits is rejected through ERANGE.
bool parseInteger(std::string_view text, int64_t* out) {
    const std::string s(trimmed(text));
    if (s.empty() || s.find_first_not_of("+-0123456789") != std::string::npos) return false;
    // strtoll() does not clear errno on success, so an older ERANGE would otherwise reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno == ERANGE || end != s.c_str() + s.size()) return false;
    *out = v;
    return true;
}

// strtod() also accepts "nan", "inf" and "-inf", the forms realText() writes, so these values read
// back.
bool parseReal(std::string_view text, double* out) {
    const std::string s(trimmed(text));
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return false;
    *out = v;
    return true;
}

std::string realText(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char text[40];
    // 17 significant digits are enough to get the same double back; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm), valid for any year.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so that a leap day is the last day of its year; January and
    // February belong to the year before. For 1970-01-01 this gives y = 1969, era = 4, yoe = 369,
    // doy = 306 and doe = 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Integer division rounds toward zero; the shift by 399 makes it round down for negative
    // years, so year -1 falls in era -1 and yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Counts the days before the month with March as month 0: 0, 31, 61, 92 and so on, without a
    // table.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil(). Day 0 becomes z = 719468, era 4, doe 135080, yoe 369, doy 306
// and mp 10, which is January 1; the year goes up by one for January and February, giving 1970.
void civilFromDays(int64_t z, int64_t* y, int* m, int* d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = yoe + era * 400 + (*m <= 2);
}

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12; parseDate() tests the month before calling this.
int daysInMonth(int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// "YYYY-MM-DDTHH:MM:SSZ", the only form XML plists use.
bool parseDate(std::string_view text, int64_t* out) {
    const std::string_view s = trimmed(text);
    // A 'd' stands for a digit and the other characters for themselves, so after the loop num()
    // can read fixed positions without further tests.
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
    if (s.size() != kShape.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool digit = s[i] >= '0' && s[i] <= '9';
        if (kShape[i] == 'd' ? !digit : s[i] != kShape[i]) return false;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
    const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
    // Rejects text that fits the shape but names no real day, such as February 29 of a common
    // year. A leap second written as 60 is rejected too.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return false;
    *out = daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return true;
}

std::string dateText(int64_t unixSeconds) {
    int64_t days = unixSeconds / kSecondsPerDay;
    int64_t rest = unixSeconds % kSecondsPerDay;
    // The remainder can be negative before 1970. For -1 it goes from -1 to 86399 and the day from
    // 0 to -1, giving 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    int64_t y = 0;
    int m = 0, d = 0;
    civilFromDays(days, &y, &m, &d);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(y), m, d,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return text;
}

bool parseBase64(std::string_view text, std::vector<uint8_t>* out) {
    // bits collects six bits per character and gives off a byte whenever eight are there; older
    // bits shift out of the top, since only the lowest bitCount matter. "TQ==" yields 12 bits: the
    // byte 0x4D and four zero bits left over. Bytes are appended to out as they come, so on
    // failure it may hold a partial result.
    uint32_t bits = 0;
    int bitCount = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const char* at = std::strchr(kBase64, c);
        // strchr() also finds the terminating zero of kBase64, so a zero byte in the text needs
        // its own test. Characters after a '=' are rejected.
        if (!at || c == '\0' || padding > 0) return false;
        bits = (bits << 6) | static_cast<uint32_t>(at - kBase64);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out->push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    // Leftover bits must be the zero padding of a final partial group.
    return padding <= 2 && bitCount < 6 && (bits & ((1u << bitCount) - 1)) == 0;
}

std::string base64Text(const std::vector<uint8_t>& bytes) {
    std::string out;
    size_t i = 0;
    // Three bytes make four characters. The tail is padded: the single byte 0x4D becomes "TQ=="
    // and the bytes 0x4D 0x61 become "TWE=".
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t g = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift : {18, 12, 6, 0}) out += kBase64[(g >> shift) & 63];
    }
    if (i + 1 == bytes.size()) {
        const uint32_t g = bytes[i] << 16;
        out += kBase64[(g >> 18) & 63];
        out += kBase64[(g >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const uint32_t g = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kBase64[(g >> 18) & 63];
        out += kBase64[(g >> 12) & 63];
        out += kBase64[(g >> 6) & 63];
        out += '=';
    }
    return out;
}

// --- reading ---

// Element children only: whitespace, comments and processing instructions between them are skipped.
std::vector<pugi::xml_node> elementChildren(const pugi::xml_node& node) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) out.push_back(c);
    return out;
}

// A value quoted for a log line, cut short so a huge bad value cannot flood the log.
std::string quoted(const std::string& text) {
    constexpr size_t kMaxShown = 40;
    return "\"" + (text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text) + "\"";
}

// All character data of an element, however the parser split it (CDATA sections, entity runs).
std::string textOf(const pugi::xml_node& node) {
    std::string out;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

// Builds a PlistValue from the XML tree by recursion. A failure returns false through all levels,
// and the caller must then ignore *out, which may be half filled; error keeps the first reason.
struct Reader {
    std::string error;

    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }

    bool read(const pugi::xml_node& node, int depth, PlistValue* out) {
        // The outer dictionary has depth 1. Plain values count too: a string inside 64 nested
        // containers is at depth 65 and fails.
        if (depth > kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth));
        const std::string_view name = node.name();
        if (name == "dict") return readDict(node, depth, out);
        if (name == "array") {
            *out = PlistValue::makeArray();
            for (const pugi::xml_node& c : elementChildren(node)) {
                PlistValue item;
                if (!read(c, depth + 1, &item)) return false;
                out->push(std::move(item));
            }
            return true;
        }
        if (name == "true" || name == "false") {
            if (!elementChildren(node).empty() || !trimmed(textOf(node)).empty())
                return fail("<" + std::string(name) + "> must be empty");
            *out = PlistValue::makeBoolean(name == "true");
            return true;
        }
        if (!elementChildren(node).empty()) return fail("<" + std::string(name) + "> holds elements");
        // Left untrimmed for the string case, where blanks are content; the number and date
        // parsers trim for themselves.
        const std::string text = textOf(node);
        if (name == "string") {
            *out = PlistValue::makeString(text);
            return true;
        }
        if (name == "integer") {
            int64_t v = 0;
            if (!parseInteger(text, &v)) return fail("bad integer " + quoted(text));
            *out = PlistValue::makeInteger(v);
            return true;
        }
        if (name == "real") {
            double v = 0;
            if (!parseReal(text, &v)) return fail("bad real " + quoted(text));
            *out = PlistValue::makeReal(v);
            return true;
        }
        if (name == "date") {
            int64_t v = 0;
            if (!parseDate(text, &v)) return fail("bad date " + quoted(text));
            *out = PlistValue::makeDate(v);
            return true;
        }
        if (name == "data") {
            std::vector<uint8_t> bytes;
            if (!parseBase64(text, &bytes)) return fail("bad base64 data");
            *out = PlistValue::makeData(std::move(bytes));
            return true;
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

    bool readDict(const pugi::xml_node& node, int depth, PlistValue* out) {
        *out = PlistValue::makeDict();
        const std::vector<pugi::xml_node> children = elementChildren(node);
        // Children come in pairs of key and value. With an odd count the last step finds a key
        // with nothing after it and fails. A repeated key replaces the earlier value, through
        // set(), and keeps the earlier place.
        for (size_t i = 0; i < children.size(); i += 2) {
            if (std::string_view(children[i].name()) != "key") return fail("dict entry without <key>");
            if (!elementChildren(children[i]).empty()) return fail("<key> holds elements");
            if (i + 1 == children.size()) return fail("<key> without a value");
            PlistValue value;
            if (!read(children[i + 1], depth + 1, &value)) return false;
            out->set(textOf(children[i]), std::move(value));
        }
        return true;
    }
};

}  // namespace

// Gives a dictionary in every case: on failure a line is logged and an empty one returned, never
// the part read so far. The result alone does not tell a malformed file from an empty dictionary.
PlistValue parsePlist(std::string_view xml, const std::string& sourceName) {
    pugi::xml_document doc;
    // Texts are kept as written: a blank string stays blank and a carriage return stays one, so that
    // what formatPlist writes reads back the same.
    constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), kParseFlags);
    Reader reader;
    PlistValue result;
    if (!parsed) {
        reader.fail(std::string("XML error at byte ") + std::to_string(parsed.offset) + ": " +
                    parsed.description());
    } else {
        const std::vector<pugi::xml_node> top = elementChildren(doc);
        // body stays empty unless there is exactly one top element, so top[0] is never read from
        // an empty list; the tests below check the size first for the same reason.
        const std::vector<pugi::xml_node> body =
            top.size() == 1 ? elementChildren(top[0]) : std::vector<pugi::xml_node>();
        if (top.size() != 1 || std::string_view(top[0].name()) != "plist")
            reader.fail("the top element is not <plist>");
        else if (body.size() != 1 || std::string_view(body[0].name()) != "dict")
            reader.fail("<plist> does not hold exactly one <dict>");
        else
            reader.read(body[0], 1, &result);
    }
    if (reader.error.empty()) return result;
    log("Property list %s is malformed (%s); using an empty dictionary", sourceName.c_str(),
        reader.error.c_str());
    return PlistValue::makeDict();
}

// --- writing ---

namespace {

// Appends one element for v under parent and recurses into containers. The elements mirror what
// Reader accepts; a boolean is carried by the element's name alone.
void write(pugi::xml_node parent, const PlistValue& v) {
    using T = PlistValue::Type;
    switch (v.type()) {
        case T::String: parent.append_child("string").text().set(v.asString().c_str()); break;
        case T::Integer:
            parent.append_child("integer").text().set(std::to_string(v.asInteger()).c_str());
            break;
        case T::Real: parent.append_child("real").text().set(realText(v.asReal()).c_str()); break;
        case T::Boolean: parent.append_child(v.asBoolean() ? "true" : "false"); break;
        case T::Data: parent.append_child("data").text().set(base64Text(v.asData()).c_str()); break;
        case T::Date: parent.append_child("date").text().set(dateText(v.asDate()).c_str()); break;
        case T::Array: {
            pugi::xml_node array = parent.append_child("array");
            for (const PlistValue& item : v.items()) write(array, item);
            break;
        }
        case T::Dict: {
            pugi::xml_node dict = parent.append_child("dict");
            for (const auto& [key, value] : v.entries()) {
                dict.append_child("key").text().set(key.c_str());
                write(dict, value);
            }
            break;
        }
    }
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::string formatPlist(const PlistValue& dict) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                   "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    // parsePlist() accepts nothing but a dictionary at the top, so a value of another type is
    // written as an empty one.
    write(plist, dict.is(PlistValue::Type::Dict) ? dict : PlistValue::makeDict());
    StringWriter writer;
    // The declaration was added as a node of its own above, so pugixml is told not to add its
    // default one. The indentation between elements is skipped on reading by elementChildren().
    doc.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.out;
}

}  // namespace sp
