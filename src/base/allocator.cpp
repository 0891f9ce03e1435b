#include "base/allocator.h"

#include <malloc.h>

namespace allocator {

namespace {
// A fixed limit also stops the C library from moving it.
constexpr int largeBlockBytes = 1 << 20;
} // namespace

void keepLargeBlocksApart()
{
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

void giveBackFreed()
{
#ifdef __GLIBC__
    // Whether any page went back tells nothing the caller acts on.
    (void)malloc_trim(0);
#endif
}

} // namespace allocator
