#pragma once
// The zlib stream of the IDAT chunks inflated in one call with libdeflate,
// for pictures whose exact inflated size is known and small enough to hold
// at once. It only ever reports a clean stream: anything else (damaged or
// short data, data beyond the last row, bytes after the end of the stream)
// is declined, and the caller streams the data with zlib instead, which
// gives every error its usual message and place.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/png/chunk_reader.h"

namespace vm::png {

// Fills exactly `size` bytes at `out` from the zlib stream spread over
// `chunks` and returns true when the stream inflates to exactly that many
// bytes, ends, and its Adler-32 matches; returns false otherwise, with `out`
// left in any state.
bool inflateWhole(std::span<const IdatChunk> chunks, std::uint8_t* out, std::size_t size);

}  // namespace vm::png
