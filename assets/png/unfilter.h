#pragma once
// Reverses the PNG row filters (None, Sub, Up, Average, Paeth) in place.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/cpu/paths.h"

namespace vm::png {

// The Paeth predictor as the PNG standard writes it: of a (left), b (above)
// and c (above left), the one nearest to a + b - c, ties to a, then b.
constexpr std::uint8_t paethReference(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p;
    const int pb = p > b ? p - b : b - p;
    const int pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc)
        return a;
    if (pb <= pc)
        return b;
    return c;
}

// The same predictor in the branch-free form the row loops use.
inline std::uint8_t paethFast(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    const int pa = b - c;  // p - a
    const int pb = a - c;  // p - b
    const int pc = pa + pb;
    const int absA = pa < 0 ? -pa : pa;
    const int absB = pb < 0 ? -pb : pb;
    const int absC = pc < 0 ? -pc : pc;
    const std::uint8_t bc = absB <= absC ? b : c;
    return (absA <= absB && absA <= absC) ? a : bc;
}

// Four Paeth predictions at once, one per byte lane of a, b and c (the SIMD
// kernel the 4-byte-pixel rows use; plain code where SIMD is missing).
std::uint32_t paethLanes(std::uint32_t a, std::uint32_t b, std::uint32_t c);

// Unfilters one row in place. `row` holds `length` filtered bytes; `prior` the
// unfiltered row above (all zero for a pass's first row); `bpp` is the filter
// unit in bytes (1 to 8). Returns false for a filter type above 4.
bool unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length, int bpp);

// Two consecutive rows of 4-byte pixels, `second` just below `first`, both
// with `filter` Average (3) or Paeth (4): the same as unfilterRow on `first`
// against `prior`, then on `second` against `first`, but with the two rows'
// chains from pixel to pixel interleaved.
void unfilterPair4(std::uint8_t filter, std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior,
                   std::size_t length);

// Four consecutive Average rows of 4-byte pixels, `stride` bytes apart from
// `first` on: the same as unfilterRow on each in turn, the first against
// `prior`, each next against the one above it, but with the four rows'
// chains from pixel to pixel run side by side in one register.
void unfilterAverageQuad4(std::uint8_t* first, std::size_t stride, const std::uint8_t* prior, std::size_t length);

// The same for eight consecutive Average rows, with AVX2: reach it through
// averageRunPaths(), which runs it only where the CPU has AVX2.
void unfilterAverageOctet4(std::uint8_t* first, std::size_t stride, const std::uint8_t* prior, std::size_t length);

// A kernel that undoes `rows` consecutive Average rows as above.
struct AverageRun {
    std::size_t rows;
    void (*undo)(std::uint8_t* first, std::size_t stride, const std::uint8_t* prior, std::size_t length);
};

// The run kernels, "four" (unfilterAverageQuad4) and "eight" (AVX2,
// unfilterAverageOctet4): the decoder takes the widest this CPU runs.
std::span<const cpu::Path<AverageRun>> averageRunPaths();

// The plain byte-by-byte rule for every filter, used to check the fast paths.
bool unfilterRowReference(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length,
                          int bpp);

}  // namespace vm::png
