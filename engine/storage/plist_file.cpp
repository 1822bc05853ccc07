// Property-list files: whole-file read and atomic write around the XML reader and writer.
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/plist.h"

namespace sp {

PlistValue readPlistFile(const std::string& path) {
    if (!Files::exists(path)) {
        log("Property list not found: %s", path.empty() ? "(no path)" : path.c_str());
        return PlistValue::makeDict();
    }
    const std::optional<std::string> bytes = Files::readFile(path);
    if (!bytes) return PlistValue::makeDict();
    return parsePlist(*bytes, path);
}

bool writePlistFile(const std::string& path, const PlistValue& dict) {
    return Files::writeFileAtomic(path, formatPlist(dict));
}

}  // namespace sp
