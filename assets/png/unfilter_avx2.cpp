// Eight Average rows of 4-byte pixels side by side with AVX2, chosen at run
// time through averageRunPaths(): the eight-lane form of
// unfilterAverageQuad4 (unfilter.cpp).

#include <cstring>

#include "assets/png/unfilter.h"

#if VM_CPU_X86
#include <immintrin.h>
#endif

namespace vm::png {

#if VM_CPU_X86
namespace {

// Row r runs three pixels behind row r - 1: the pixel above a lane's comes
// from the lane below it three steps before, through a lane-crossing
// permute whose latency the three steps hide.
constexpr std::size_t kLag = 3;
constexpr std::size_t kRows = 8;

std::uint32_t load32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void store32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// Lanes 1-7 from lanes 0-6 of `state` (the rows above, decoded three steps
// before), lane 0 the complement of the prior row's pixel at `above`.
__attribute__((target("avx2"))) inline __m256i notAbove(__m256i state, const std::uint8_t* above)
{
    const __m256i up = _mm256_permutevar8x32_epi32(state, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6));
    const __m256i prior = _mm256_set1_epi32(static_cast<int>(~load32(above)));
    return _mm256_blend_epi32(up, prior, 0x01);
}

// Within each 128-bit half: four registers of four lanes transposed.
__attribute__((target("avx2"))) inline void transposeHalves(__m256i& r0, __m256i& r1, __m256i& r2, __m256i& r3)
{
    const __m256i t0 = _mm256_unpacklo_epi32(r0, r1), t1 = _mm256_unpacklo_epi32(r2, r3);
    const __m256i t2 = _mm256_unpackhi_epi32(r0, r1), t3 = _mm256_unpackhi_epi32(r2, r3);
    r0 = _mm256_unpacklo_epi64(t0, t1);
    r1 = _mm256_unpackhi_epi64(t0, t1);
    r2 = _mm256_unpacklo_epi64(t2, t3);
    r3 = _mm256_unpackhi_epi64(t2, t3);
}

struct Octet {
    std::uint8_t* rows[kRows];
    std::size_t n;  // pixels a row
    // The states one, two and three steps before; ~0 is "no pixel on the
    // left" and keeps a lane whose row has not started as it is.
    __m256i back1, back2, back3;
};

// One step with every lane checked: before the last row starts, and after
// the first row ends (a lane with no pixel gets zeros and is not stored).
__attribute__((target("avx2"))) void edgeStep(Octet& o, const std::uint8_t* prior, std::size_t s)
{
    static constexpr std::uint8_t kNothing[4] = {};
    const __m256i ones = _mm256_set1_epi8(-1);
    int x[kRows];
    for (std::size_t r = 0; r < kRows; ++r)
        x[r] = s >= r * kLag && s - r * kLag < o.n ? static_cast<int>(load32(o.rows[r] + 4 * (s - r * kLag))) : 0;
    // Built from the values, not loaded from an array: a wide load over
    // narrow stores just made cannot take its bytes from them in flight.
    const __m256i filtered = _mm256_setr_epi32(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
    const __m256i state =
        _mm256_sub_epi8(_mm256_avg_epu8(o.back1, notAbove(o.back3, s < o.n ? prior + 4 * s : kNothing)), filtered);
    alignas(32) std::uint32_t out[kRows];
    _mm256_store_si256(reinterpret_cast<__m256i*>(out), _mm256_xor_si256(state, ones));
    for (std::size_t r = 0; r < kRows; ++r)
        if (s >= r * kLag && s - r * kLag < o.n)
            store32(o.rows[r] + 4 * (s - r * kLag), out[r]);
    o.back3 = o.back2;
    o.back2 = o.back1;
    o.back1 = state;
}

__attribute__((target("avx2"))) void averageOctet(std::uint8_t* first, std::size_t stride, const std::uint8_t* prior,
                                                  std::size_t length)
{
    const __m256i ones = _mm256_set1_epi8(-1);
    Octet o;
    for (std::size_t r = 0; r < kRows; ++r)
        o.rows[r] = first + r * stride;
    o.n = length / 4;
    o.back1 = o.back2 = o.back3 = ones;
    const std::size_t last = (kRows - 1) * kLag;  // how far the last row lags

    std::size_t s = 0;
    for (; s < last; ++s)
        edgeStep(o, prior, s);
    // Rows r and r + 4 share a register, one in each half, so that the
    // transposes stay within halves.
    __m256i back1 = o.back1, back2 = o.back2, back3 = o.back3;
    for (; s + 4 <= o.n; s += 4) {
        __m256i x[4];
        for (std::size_t r = 0; r < 4; ++r)
            x[r] = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(o.rows[r + 4] + 4 * (s - (r + 4) * kLag)),
                                       reinterpret_cast<const __m128i*>(o.rows[r] + 4 * (s - r * kLag)));
        transposeHalves(x[0], x[1], x[2], x[3]);
        const std::uint8_t* above = prior + 4 * s;
        __m256i out[4];
        out[0] = _mm256_sub_epi8(_mm256_avg_epu8(back1, notAbove(back3, above)), x[0]);
        out[1] = _mm256_sub_epi8(_mm256_avg_epu8(out[0], notAbove(back2, above + 4)), x[1]);
        out[2] = _mm256_sub_epi8(_mm256_avg_epu8(out[1], notAbove(back1, above + 8)), x[2]);
        out[3] = _mm256_sub_epi8(_mm256_avg_epu8(out[2], notAbove(out[0], above + 12)), x[3]);
        back3 = out[1];
        back2 = out[2];
        back1 = out[3];
        transposeHalves(out[0], out[1], out[2], out[3]);
        for (std::size_t r = 0; r < 4; ++r)
            _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(o.rows[r + 4] + 4 * (s - (r + 4) * kLag)),
                                 reinterpret_cast<__m128i*>(o.rows[r] + 4 * (s - r * kLag)),
                                 _mm256_xor_si256(out[r], ones));
    }
    o.back1 = back1;
    o.back2 = back2;
    o.back3 = back3;
    for (; s < o.n + last; ++s)
        edgeStep(o, prior, s);
}

}  // namespace

__attribute__((target("avx2"))) void unfilterAverageOctet4(std::uint8_t* first, std::size_t stride,
                                                           const std::uint8_t* prior, std::size_t length)
{
    averageOctet(first, stride, prior, length);
}

#endif

}  // namespace vm::png
