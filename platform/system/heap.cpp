#include "platform/system/heap.h"

#include <cstddef>
#include <malloc.h>

namespace platform::system {

void keepLargeBlocksOnHeap()
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    // The largest threshold glibc takes; blocks below it come from the heap,
    // and a heap that is not trimmed gives them back to the next request.
    mallopt(M_MMAP_THRESHOLD, int(32 * kMiB));
    mallopt(M_TRIM_THRESHOLD, int(256 * kMiB));
}

}
