#include "platform/system/heap.h"

#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace platform::system {

void keepLargeBlocksOnHeap()
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    // The largest threshold glibc takes; blocks below it come from the heap,
    // and a heap that is not trimmed gives them back to the next request.
    mallopt(M_MMAP_THRESHOLD, int(32 * kMiB));
    mallopt(M_TRIM_THRESHOLD, int(256 * kMiB));
    // One heap for every thread: a picture read ahead on another thread then
    // takes pages warmHeapAside has faulted in, not those of a fresh arena.
    mallopt(M_ARENA_MAX, 1);
}

namespace {

struct WarmHeap {
    std::once_flag once;
    // Stopped and joined at exit; the block goes back to the heap either way.
    std::jthread thread;
};

WarmHeap &warmHeap()
{
    static WarmHeap warm;
    return warm;
}

}

void warmHeapAside(std::size_t bytes)
{
    WarmHeap &warm = warmHeap();
    std::call_once(warm.once, [&warm, bytes] {
        // Taken here: a block of this thread's heap, not of the other thread's arena.
        void *block = std::malloc(bytes);
        if (!block)
            return;
        warm.thread = std::jthread([block, bytes](std::stop_token stop) {
            setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 19);
            const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
            volatile char *bytesOf = static_cast<char *>(block);
            for (std::size_t at = 0; at < bytes && !stop.stop_requested(); at += page)
                bytesOf[at] = 0;
            std::free(block);
        });
    });
}

void waitForWarmHeap()
{
    WarmHeap &warm = warmHeap();
    if (warm.thread.joinable())
        warm.thread.join();
}

}
