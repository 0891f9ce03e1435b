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

} // namespace allocator
