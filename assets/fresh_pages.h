#pragma once
// Bringing in the pages of a large, freshly allocated buffer at once.
//
// A buffer from malloc past a few dozen kilobytes is often fresh anonymous
// memory: every 4 KiB page of it faults on first write, and under
// virtualisation each fault costs microseconds. When the whole buffer is
// about to be written, one madvise maps every page in a single call, and
// 2 MiB stretches lying wholly inside the buffer are asked for as huge pages
// (one fault each, no memory beyond the buffer's own). Memory malloc hands
// out again is mapped already: when mincore finds its first and last pages
// mapped, nothing is done (a buffer that reuses freed memory only in part,
// its end fresh, is mapped in). All are hints: where the kernel refuses
// them, the pages simply fault in as they are written.

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace vm::assets {

inline void populateFreshPages(void* data, std::size_t bytes)
{
    constexpr std::size_t kWorthIt = 64 * 1024;  // below this, faults cost less than the calls
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (data == nullptr || bytes < kWorthIt)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + bytes;
    const auto inward = [begin, end](std::uintptr_t unit, std::uintptr_t& from, std::uintptr_t& to) {
        from = (begin + unit - 1) & ~(unit - 1);
        to = end & ~(unit - 1);
        return to > from;
    };
    std::uintptr_t from = 0, to = 0;
    if (!inward(kPage, from, to))
        return;
    const auto mapped = [](std::uintptr_t page) {
        unsigned char resident = 0;
        return mincore(reinterpret_cast<void*>(page), kPage, &resident) == 0 && (resident & 1) != 0;
    };
    if (mapped(from) && mapped(to - kPage))
        return;
#ifdef MADV_HUGEPAGE
    if (inward(kHugePage, from, to))
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    if (inward(kPage, from, to))
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
}

}  // namespace vm::assets
