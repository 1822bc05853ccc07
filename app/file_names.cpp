// Numbered file names.
#include "app/file_names.h"

#include <cstdio>

namespace sp_app {

namespace {
constexpr size_t kNameCapacity = 64;  // bytes, the terminating zero included
}  // namespace

std::string fileName(const char* format, int n) {
    char name[kNameCapacity];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

std::string fileName(const char* format, int a, int b) {
    char name[kNameCapacity];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

}  // namespace sp_app
