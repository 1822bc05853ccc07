// The resident set of this process, for tests that bound how much memory a long run keeps.
//
//   const size_t before = sptest::residentBytes();
//   ... many frames ...
//   EXPECT_LT(sptest::residentBytes() - before, 64u << 20);
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace sptest {

// 0 when /proc is not there.
inline size_t residentBytes() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &pages, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace sptest
