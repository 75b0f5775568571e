// How the process takes its memory.
#pragma once

#include <cstddef>

namespace platform::system {

// Keeps large blocks (pictures, database rows) on the heap, reused when freed,
// so the start does not map, fault in and unmap them again. Pages stay 4 KiB:
// on this kind of virtual machine a fresh 2 MiB page stalled the thread that
// touched it first for 40 to 100 ms. All threads share the one heap. Call it
// first thing in main().
void keepLargeBlocksOnHeap();

// Takes the next `bytes` of the heap, has a thread of the
// lowest priority write to each of its pages and gives the block back: the
// blocks the program asks for next (a screen's layers, database pages, a
// picture's rows) then find their pages in place, where each fresh page
// would stop it for a fault (about 10 µs on this kind of virtual machine,
// hundreds of them for the first list or recipe of a run). Nothing waits
// for it. Once a process; later calls do nothing. Keep `bytes` below the
// 32 MiB of keepLargeBlocksOnHeap, above which a block is mapped apart.
void warmHeapAside(std::size_t bytes);
// Returns once the block warmHeapAside took is given back, if it took one.
void waitForWarmHeap();

}
