#include "assets/embedded/asset_store.h"

#include <algorithm>

#include "assets/embedded/embedded_table.h"

namespace vm::assets {

using embedded::EmbeddedEntry;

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

}  // namespace vm::assets
