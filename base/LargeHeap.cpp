// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/LargeHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

std::size_t PrepareHeapForLargeData(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // glibc's largest threshold: blocks up to it come from the heap rather
    // than from a mapping of their own, so a store's text and its entry table
    // land in the advised stretch too.
    constexpr int kMmapThreshold = 32 << 20;
    // Keeps the figures handed to mallopt (ints) well in range.
    constexpr std::size_t kMost = std::size_t{256} << 20;
    if (bytes < 2 * kHugePage)
        return 0;
    bytes = std::min(bytes, kMost);
    // The stretch is kept once freed (not trimmed back), and the next growth
    // of the heap asks for all of it at once.
    if (mallopt(M_MMAP_THRESHOLD, kMmapThreshold) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes)) == 0 ||
        mallopt(M_TOP_PAD, static_cast<int>(bytes)) == 0)
        return 0;
    // A block larger than the heap's free top makes the heap grow; the block
    // and the padding behind it are the stretch.
    const std::size_t top = mallinfo2().keepcost;
    void* block = std::malloc(top + 64);
    if (!block)
        return 0;
    char* const end = static_cast<char*>(::sbrk(0));
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(end) & ~(kHugePage - 1);
    std::free(block);
    // Growth by the usual steps from here on.
    mallopt(M_TOP_PAD, 128 * 1024);
    if (end == reinterpret_cast<char*>(-1))
        return 0;
    // A block not taken from the heap's top (a free block that fitted, or a
    // mapping) leaves no stretch behind it: nothing to advise.
    if (to <= from || to - from < bytes / 2)
        return 0;
    if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0)
        return 0;
    return to - from;
#else
    (void)bytes;
    return 0;
#endif
}
