#include "assets/embedded/asset_store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "assets/embedded/embedded_table.h"

namespace vm::assets {

using embedded::EmbeddedEntry;

// The first and one past the last byte of the pictures at scale 2, on pages
// of their own: their addresses, not a table, so that finding them reads
// nothing of that set.
extern "C" const std::uint8_t vm_embedded_2x_begin[];
extern "C" const std::uint8_t vm_embedded_2x_end[];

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

// The entry of `key` in a table sorted by key, by binary search.
std::span<const std::uint8_t> find(const EmbeddedEntry* first, std::size_t count, std::string_view key)
{
    const EmbeddedEntry* last = first + count;
    const EmbeddedEntry* it =
        std::lower_bound(first, last, key, [](const EmbeddedEntry& e, std::string_view k) { return e.key < k; });
    if (it == last || it->key != key)
        return {};
    return {it->begin, it->end};
}

// Drops the whole pages of [begin, end); returns how many bytes that was.
std::size_t dropPages(const std::uint8_t* begin, const std::uint8_t* end)
{
    // Only whole pages: the partial pages at either end may hold other data.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const auto last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (last <= first)
        return 0;
    // Clean private pages of a file mapping: MADV_DONTNEED unmaps them, and
    // the next read maps the file's bytes in again. Pages never read are
    // simply not there, and stay so.
    if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0)
        return 0;
    return last - first;
}

}  // namespace

std::span<const std::uint8_t> embeddedPayload(std::string_view key)
{
    return find(embedded::kPayloads, embedded::kPayloadCount, key);
}

std::span<const std::uint8_t> embeddedDoublePayload(std::string_view key)
{
    return find(embedded::kDoublePayloads, embedded::kDoublePayloadCount, key);
}

std::span<const std::uint8_t> embeddedIcon() { return {embedded::kIcon.begin, embedded::kIcon.end}; }

std::size_t releaseEmbeddedPages()
{
    static const Extent extent = payloadExtent();
    return dropPages(extent.begin, extent.end) + dropPages(vm_embedded_2x_begin, vm_embedded_2x_end);
}

}  // namespace vm::assets
