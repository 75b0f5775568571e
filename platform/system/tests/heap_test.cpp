#include "platform/system/heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// Page faults of this thread while it writes every page of a fresh block of its heap.
long faultsWritingBlock(std::size_t bytes)
{
    rusage before {};
    getrusage(RUSAGE_THREAD, &before);
    auto *block = static_cast<volatile char *>(std::malloc(bytes));
    for (std::size_t at = 0; at < bytes; at += 4096)
        block[at] = 1;
    rusage after {};
    getrusage(RUSAGE_THREAD, &after);
    // Kept: the next block is then fresh heap, not this one again.
    return after.ru_minflt - before.ru_minflt;
}

}

// In a process of its own: its heap is fresh, and warmHeapAside works once a process.
TEST(HeapDeathTest, WarmedHeapGivesTheProgramsThreadItsPagesWithoutFaults)
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    EXPECT_EXIT(
        {
            platform::system::keepLargeBlocksOnHeap();
            const long cold = faultsWritingBlock(4 * kMiB);
            platform::system::warmHeapAside(8 * kMiB);
            platform::system::waitForWarmHeap();
            const long warm = faultsWritingBlock(4 * kMiB);
            std::fprintf(stderr, "faults: cold %ld, warmed %ld\n", cold, warm);
            // 1,024 pages: a fresh block faults in most of them, a warmed one hardly any.
            std::exit(cold > 512 && warm < 64 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "faults: cold [0-9]+, warmed [0-9]+");
}
