// libFuzzer target for the property-list reader: any bytes must give a dictionary (possibly empty) and
// no crash, and whatever was read must survive the writer and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        sp::setLogToStderr(false);
        return true;
    }();
    (void)quiet;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const sp::PlistValue first = sp::parsePlist(xml, "fuzz");
    if (!first.is(sp::PlistValue::Type::Dict)) std::abort();
    const sp::PlistValue second = sp::parsePlist(sp::formatPlist(first), "fuzz round trip");
    if (second != first) std::abort();
    return 0;
}
