#include "assets/picture/blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vm::assets {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

inline std::uint32_t blendPixel(std::uint32_t beneath, std::uint32_t picture)
{
    const unsigned a = picture >> 24;
    if (a == 0) return beneath;
    if (a == 255) return picture | kOpaque;
    auto channel = [&](int shift) {
        return std::uint32_t{blendChannel((beneath >> shift) & 0xff, (picture >> shift) & 0xff, a)}
               << shift;
    };
    return kOpaque | channel(16) | channel(8) | channel(0);
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes. Every intermediate fits in 16 bits:
// t = d(255 − a) + s·a + 127 ≤ 65152, and t/255 is computed exactly as
// (t + 1 + (t >> 8)) >> 8, which holds for every t below 65535 (the blend
// test checks all inputs).
inline __m128i blendWide(__m128i s, __m128i d)
{
    const __m128i k255 = _mm_set1_epi16(255);
    const __m128i k127 = _mm_set1_epi16(127);
    const __m128i k1 = _mm_set1_epi16(1);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), _mm_mullo_epi16(s, a));
    t = _mm_add_epi16(t, k127);
    t = _mm_add_epi16(_mm_add_epi16(t, k1), _mm_srli_epi16(t, 8));
    return _mm_srli_epi16(t, 8);
}
#endif

}  // namespace

void blendRowScalar(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) dst[i] = blendPixel(dst[i], src[i]);
}

void blendRow(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time; runs of fully opaque or fully transparent
    // pixels, which make up most of a framed picture, skip the arithmetic.
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
    }
#endif
    blendRowScalar(dst + i, src + i, n - i);
}

void copyRgbRow(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i, rgb += 3)
        dst[i] = kOpaque | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
}

void copyGreyRow(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) dst[i] = kOpaque | std::uint32_t{grey[i]} * 0x010101u;
}

}  // namespace vm::assets
