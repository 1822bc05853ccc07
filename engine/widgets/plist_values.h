// The numbers and strings of a property-list dictionary's top level, for the particle reader.
// Kept apart so the storage area's plist reader can replace it without touching the particles.
//
//   sp::PlistValues v;  std::string why;
//   if (sp::readPlistValues(path, v, why)) float rate = v.number("emissionRate", 0);
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sp {

struct PlistValues {
    std::unordered_map<std::string, double> numbers;  // <real>, <integer>, <true/>, <false/>
    std::unordered_map<std::string, std::string> strings;
    std::vector<std::string> rejected;  // keys of numbers that were not finite numbers as a whole
    double number(const std::string& key, double fallback) const {
        auto it = numbers.find(key);
        return it == numbers.end() ? fallback : it->second;
    }
    std::string string(const std::string& key) const {
        auto it = strings.find(key);
        return it == strings.end() ? std::string() : it->second;
    }
};

bool readPlistValues(const std::string& path, PlistValues& out, std::string& error);
bool parsePlistValues(std::string_view xml, PlistValues& out, std::string& error);
// The file's bytes; false with "file not found" when it cannot be read.
bool readPlistText(const std::string& path, std::string& out, std::string& error);

}  // namespace sp
