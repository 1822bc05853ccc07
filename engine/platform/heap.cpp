// The C library's heap tuning where it has one (glibc); elsewhere these do nothing.
#include "engine/platform/heap.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sp {

void mapLargeBlocksApart() {
#if defined(__GLIBC__)
    // Blocks from this size up are mapped apart: a 256-pixel square image and larger.
    constexpr int kMappedBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace sp
