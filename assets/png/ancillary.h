#pragma once
// Parsers of the ancillary chunks we act on. Each validates its chunk's data
// and fills Metadata; `offset` (of the chunk) only feeds the messages.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/png/failure.h"

namespace vm::png {

using Bytes = std::span<const std::uint8_t>;

Check parseGamma(Bytes data, std::size_t offset, Metadata& meta);
Check parsePhysical(Bytes data, std::size_t offset, Metadata& meta);
Check parseTime(Bytes data, std::size_t offset, Metadata& meta);
Check parseText(Bytes data, std::size_t offset, Metadata& meta);
Check parseCompressedText(Bytes data, std::size_t offset, Metadata& meta);

// Longest zTXt text we inflate: a guard against a tiny chunk that would
// inflate to gigabytes. Real text chunks are far shorter.
inline constexpr std::size_t kMaxTextBytes = 1 << 20;

}  // namespace vm::png
