// SPDX-License-Identifier: GPL-3.0-or-later

// Memory for a large data set built in one go: a settings store of 100,000
// custom units is some 40 MB of heap, most of it small blocks, made before the
// window's first paint.
#pragma once

#include <cstddef>

// Asks the C library to serve the next `bytes` of allocations from one stretch
// of its heap, and the kernel to back that stretch with 2 MiB pages where it
// can. Faulting 40 MB in as 4 KiB pages is some ten thousand page faults, each
// of them dear on a virtual machine (about 14 us here: most of a big store's
// start); in 2 MiB pages it is twenty. Only a hint: where the C library or the
// kernel does not offer this, or the heap is not laid out as expected, nothing
// changes and memory comes as before. Meant for once, before the build.
// Returns the bytes advised (0: none).
std::size_t PrepareHeapForLargeData(std::size_t bytes);
