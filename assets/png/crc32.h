#pragma once
// CRC-32, the check value of every PNG chunk (the polynomial zlib and gzip
// use), folded with 256-bit carry-less multiplies where the CPU has them:
// libdeflate's own folding works on 128 bits.

#include <cstddef>
#include <cstdint>

namespace vm::png {

// Continues `crc` (0 for an empty stream) over `size` bytes.
std::uint32_t crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

// The same on the 256-bit folding path whatever the size, for tests: false,
// and `out` untouched, when this CPU lacks it or `size` is below 128.
bool crc32UpdateWide(std::uint32_t crc, const std::uint8_t* data, std::size_t size, std::uint32_t& out);

}  // namespace vm::png
