#include "assets/png/adler32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vm::png {

namespace {

constexpr std::uint32_t kBase = 65521;
// Most bytes that can be summed before s2 may overflow 32 bits (zlib's NMAX),
// rounded down to whole 16-byte blocks.
constexpr std::size_t kMaxRun = 5552 / 16 * 16;

void scalar(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        s1 += data[i];
        s2 += s1;
    }
}

#if defined(__SSE2__)

std::uint32_t horizontalSum(__m128i v)
{
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4e));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xb1));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// One run of whole 16-byte blocks: for each block, s2 gains 16 × s1 plus the
// bytes weighted 16 down to 1, and s1 gains the bytes' sum.
void blocks(std::uint32_t& s1, std::uint32_t& s2, const std::uint8_t* data, std::size_t count)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsHigh = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsLow = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i sum = zero;       // bytes summed, in two 64-bit lanes
    __m128i before = zero;    // `sum` accumulated at the start of each block
    __m128i weighted = zero;  // weighted byte sums, four 32-bit lanes
    for (std::size_t i = 0; i < count; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i));
        before = _mm_add_epi32(before, sum);
        sum = _mm_add_epi32(sum, _mm_sad_epu8(v, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weightsHigh));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weightsLow));
    }
    s2 += static_cast<std::uint32_t>(16 * count) * s1 + 16 * horizontalSum(before) + horizontalSum(weighted);
    s1 += horizontalSum(sum);
}

#endif

}  // namespace

std::uint32_t adler32Update(std::uint32_t adler, const std::uint8_t* data, std::size_t size)
{
    std::uint32_t s1 = adler & 0xffff;
    std::uint32_t s2 = adler >> 16;
    while (size > 0) {
        const std::size_t run = size < kMaxRun ? size : kMaxRun;
#if defined(__SSE2__)
        const std::size_t whole = run / 16;
        blocks(s1, s2, data, whole);
        scalar(s1, s2, data + 16 * whole, run - 16 * whole);
#else
        scalar(s1, s2, data, run);
#endif
        s1 %= kBase;
        s2 %= kBase;
        data += run;
        size -= run;
    }
    return (s2 << 16) | s1;
}

}  // namespace vm::png
