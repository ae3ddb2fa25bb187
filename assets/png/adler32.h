#pragma once
// Adler-32, the check value at the end of a zlib stream, computed with SSE2
// over the rows as they are inflated (zlib's own loop is byte by byte).

#include <cstddef>
#include <cstdint>

namespace vm::png {

// Continues `adler` (1 for an empty stream) over `size` bytes.
std::uint32_t adler32Update(std::uint32_t adler, const std::uint8_t* data, std::size_t size);

}  // namespace vm::png
