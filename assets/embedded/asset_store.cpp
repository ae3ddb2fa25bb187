#include "assets/embedded/asset_store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "assets/embedded/embedded_table.h"

namespace vm::assets {

using embedded::EmbeddedEntry;

namespace {

// The first and one past the last byte of all the payloads, the icon
// included: all lie in the one read-only section the payloads share, and
// nothing else lies between them.
struct Extent {
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

Extent payloadExtent()
{
    Extent e{embedded::kIcon.begin, embedded::kIcon.end};
    for (std::size_t i = 0; i < embedded::kPayloadCount; ++i) {
        e.begin = std::min(e.begin, embedded::kPayloads[i].begin);
        e.end = std::max(e.end, embedded::kPayloads[i].end);
    }
    return e;
}

}  // namespace

std::span<const std::uint8_t> embeddedPayload(std::string_view key)
{
    const EmbeddedEntry* first = embedded::kPayloads;
    const EmbeddedEntry* last = first + embedded::kPayloadCount;
    const EmbeddedEntry* it =
        std::lower_bound(first, last, key, [](const EmbeddedEntry& e, std::string_view k) { return e.key < k; });
    if (it == last || it->key != key)
        return {};
    return {it->begin, it->end};
}

std::span<const std::uint8_t> embeddedIcon()
{
    return {embedded::kIcon.begin, embedded::kIcon.end};
}

std::size_t releaseEmbeddedPages()
{
    static const Extent extent = payloadExtent();
    // Only whole pages: the partial pages at either end may hold other data.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(extent.begin) + page - 1) / page * page;
    const auto last = reinterpret_cast<std::uintptr_t>(extent.end) / page * page;
    if (last <= first)
        return 0;
    // Clean private pages of a file mapping: MADV_DONTNEED unmaps them, and
    // the next read maps the file's bytes in again.
    if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0)
        return 0;
    return last - first;
}

}  // namespace vm::assets
