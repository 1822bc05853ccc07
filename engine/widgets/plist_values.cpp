// A small XML plist reader over pugixml: the top-level dictionary's scalar values only.
#include "engine/widgets/plist_values.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/storage/files.h"

namespace sp {

namespace {

// The whole text (spaces around it aside) must be one finite number: strtod alone would take the
// "12" of "12abc" and the NaN of "nan-5".
bool strictNumber(const char* text, double* out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // Nothing was consumed: the text is empty or does not start with a number.
    if (end == text) return false;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    // The finite check also refuses overflow, since strtod turns "1e999" into infinity.
    if (*end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

}  // namespace

bool readPlistText(const std::string& path, std::string& out, std::string& error) {
    std::optional<std::string> bytes = Files::readFile(path);
    if (!bytes) {
        error = "file not found";
        return false;
    }
    out = std::move(*bytes);
    return true;
}

bool parsePlistValues(std::string_view xml, PlistValues& out, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    // Looking up a child of a missing node yields another empty node, so a file without the plist
    // element simply falls through to a bare root dictionary.
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        error = "no dictionary";
        return false;
    }
    // Cleared only once a dictionary is found; on failure the caller's old values remain.
    out = PlistValues{};
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // Takes whatever node follows the key and lets its element name decide. Arrays and nested
        // dictionaries match no branch and are skipped, and their inner keys are never visited
        // because the loop stays on this level.
        const pugi::xml_node value = key.next_sibling();
        if (!value) break;
        const char* kind = value.name();
        const std::string name = key.text().get();
        if (std::strcmp(kind, "real") == 0 || std::strcmp(kind, "integer") == 0) {
            double v = 0;
            if (strictNumber(value.text().get(), &v)) {
                // A repeated key overwrites the earlier number.
                out.numbers[name] = v;
            } else {
                out.rejected.push_back(name);
            }
        } else if (std::strcmp(kind, "true") == 0 || std::strcmp(kind, "false") == 0) {
            out.numbers[name] = kind[0] == 't' ? 1 : 0;
        } else if (std::strcmp(kind, "string") == 0) {
            out.strings[name] = value.text().get();
        }
    }
    return true;
}

bool readPlistValues(const std::string& path, PlistValues& out, std::string& error) {
    std::string xml;
    // Parsing is skipped when reading fails, so error describes the first step that went wrong.
    return readPlistText(path, xml, error) && parsePlistValues(xml, out, error);
}

}  // namespace sp
