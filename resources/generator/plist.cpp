// XML property-list writer.
#include "resources/generator/plist.h"

#include <cstdio>

namespace sp::art {

namespace {
// Keeps entries as ready-made text with their tag, in call order, and joins them into XML on
// request. document() puts the header and footer around write(), which recurses into nested
// dictionaries one tab deeper. Keys and values pass through escape() only at that point, so
// entries hold raw text.
std::string escape(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            default: r += c;
        }
    }
    return r;
}
}  // namespace

void PlistDict::integer(const std::string& key, long value) { items_.push_back({key, "integer", std::to_string(value), nullptr}); }

// Six significant digits: 1.0 / 3 becomes 0.333333 and 1000000 becomes 1e+06.
void PlistDict::real(const std::string& key, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    items_.push_back({key, "real", buf, nullptr});
}

void PlistDict::string(const std::string& key, const std::string& value) { items_.push_back({key, "string", value, nullptr}); }

// The child lives on the heap, so the returned reference stays valid while later entries make
// items_ grow. It lasts as long as this dictionary.
PlistDict& PlistDict::dict(const std::string& key) {
    items_.push_back({key, "dict", "", std::make_unique<PlistDict>()});
    return *items_.back().child;
}

void PlistDict::write(std::string& out, int depth) const {
    const std::string pad(size_t(depth), '\t');
    out += pad + "<dict>\n";
    for (const Item& it : items_) {
        out += pad + "\t<key>" + escape(it.key) + "</key>\n";
        if (it.child)
            it.child->write(out, depth + 1);
        else
            out += pad + "\t<" + it.tag + ">" + escape(it.value) + "</" + it.tag + ">\n";
    }
    out += pad + "</dict>\n";
}

std::string PlistDict::document() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(out, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace sp::art
