#include "platform/system/heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::system {

void useLargeHeapPages()
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    constexpr std::size_t kLargePage = 2 * kMiB;
    constexpr std::size_t kReserve = 64 * kMiB;
    // The largest threshold glibc takes; blocks below it come from the heap,
    // and a heap that is not trimmed gives them back to the next request.
    mallopt(M_MMAP_THRESHOLD, int(32 * kMiB));
    mallopt(M_TRIM_THRESHOLD, int(256 * kMiB));
    // One growth of the heap by the reserve, marked for large pages; later
    // growth goes on in ordinary steps.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, int(kReserve));
    void *volatile growth = std::malloc(kMiB); // volatile: the compiler drops an unused pair
    std::free(growth);
    mallopt(M_TOP_PAD, 128 * 1024);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    if (after > from)
        madvise(reinterpret_cast<void *>(from), after - from, MADV_HUGEPAGE);
}

}
