#pragma once
// CRC-32, the check value of every PNG chunk (the polynomial zlib and gzip
// use), folded with 256-bit carry-less multiplies where the CPU has them:
// libdeflate's own folding works on 128 bits.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/cpu/paths.h"

namespace vm::png {

// Continues `crc` (0 for an empty stream) over `size` bytes: libdeflate's
// loop below 1 KiB, where the folding's set-up costs more than it saves,
// the fastest path this CPU runs from there on.
std::uint32_t crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

// The implementations, each right for every size: "libdeflate", and
// "fold256" (AVX2 with VPCLMULQDQ), which folds from 128 bytes on whatever
// crc32Update would pick. Tests check every one this CPU runs.
using Crc32Fn = std::uint32_t (*)(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
std::span<const cpu::Path<Crc32Fn>> crc32Paths();

}  // namespace vm::png
