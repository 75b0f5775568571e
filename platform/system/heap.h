// How the process takes its memory.
#pragma once

namespace platform::system {

// Keeps large blocks (pictures, database rows) on the heap, reused when freed,
// and asks for the heap in 2 MiB pages where the kernel offers them. The start
// touches tens of megabytes at once, and on a virtual machine every 4 KiB page
// fault costs microseconds: this halves the faults of the start. Call it first
// thing in main(); it only reserves address space.
void useLargeHeapPages();

}
