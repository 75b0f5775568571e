// How the process takes its memory.
#pragma once

namespace platform::system {

// Keeps large blocks (pictures, database rows) on the heap, reused when freed,
// so the start does not map, fault in and unmap them again. Pages stay 4 KiB:
// on this kind of virtual machine a fresh 2 MiB page stalled the thread that
// touched it first for 40 to 100 ms. Call it first thing in main().
void keepLargeBlocksOnHeap();

}
