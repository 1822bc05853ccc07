// A small XML plist reader over pugixml: the top-level dictionary's scalar values only.
#include "engine/widgets/plist_values.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace sp {

bool readPlistValues(const std::string& path, PlistValues& out, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        error = parsed.status == pugi::status_file_not_found ? "file not found" : parsed.description();
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        error = "no dictionary";
        return false;
    }
    out = PlistValues{};
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (!value) break;
        const char* kind = value.name();
        const std::string name = key.text().get();
        if (std::strcmp(kind, "real") == 0 || std::strcmp(kind, "integer") == 0) {
            const char* text = value.text().get();
            char* end = nullptr;
            const double v = std::strtod(text, &end);
            if (end != text) out.numbers[name] = v;
        } else if (std::strcmp(kind, "true") == 0 || std::strcmp(kind, "false") == 0) {
            out.numbers[name] = kind[0] == 't' ? 1 : 0;
        } else if (std::strcmp(kind, "string") == 0) {
            out.strings[name] = value.text().get();
        }
    }
    return true;
}

}  // namespace sp
