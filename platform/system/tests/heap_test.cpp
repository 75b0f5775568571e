#include "platform/system/heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>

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
            const long warm = faultsWritingBlock(2 * kMiB);
            // A picture read ahead on another thread takes from the same heap.
            long warmElsewhere = 0;
            std::thread([&warmElsewhere] { warmElsewhere = faultsWritingBlock(2 * kMiB); }).join();
            std::fprintf(stderr, "faults: cold %ld, warmed %ld, warmed on another thread %ld\n", cold, warm,
                warmElsewhere);
            // 1,024 pages: a fresh block faults in most of them; of the warmed
            // ones, 512 each, hardly any.
            std::exit(cold > 512 && warm < 32 && warmElsewhere < 32 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "faults: cold [0-9]+, warmed [0-9]+, warmed on another thread [0-9]+");
}
