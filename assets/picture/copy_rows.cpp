#include "assets/picture/copy_rows.h"

#if VM_CPU_X86
#include <immintrin.h>
#endif

namespace vm::assets {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

// --- One pixel at a time: the reference, and the tail of every row.
void rgbScalar(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i, rgb += 3)
        dst[i] = kOpaque | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
}

void greyScalar(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = kOpaque | std::uint32_t{grey[i]} * 0x010101u;
}

#if VM_CPU_X86
// A pixel's word in memory is B, G, R, A: each output word takes the bytes
// of its triple in reverse order; the shuffle writes zero (index 0x80) into
// the alpha byte and the OR sets it. A load reads 16 bytes for the 12 it
// uses, so the loops stop while 16 bytes remain readable.

// Four pixels per step from one 16-byte load.
__attribute__((target("ssse3"))) void rgbSsse3(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
    std::size_t i = 0;
    for (; 3 * i + 16 <= 3 * n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_shuffle_epi8(v, order), alpha));
    }
    rgbScalar(dst + i, rgb + 3 * i, n - i);
}

// Eight pixels per step: a 32-byte load whose 24 bytes in use are spread,
// 12 to each 128-bit half (the shuffle works within halves), then the same
// shuffle in both halves.
__attribute__((target("avx2"))) void rgbAvx2(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n)
{
    const __m256i spread = _mm256_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0);
    const __m256i order = _mm256_setr_epi8(2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128,  //
                                           2, 1, 0, -128, 5, 4, 3, -128, 8, 7, 6, -128, 11, 10, 9, -128);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(kOpaque));
    std::size_t i = 0;
    for (; 3 * i + 32 <= 3 * n; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rgb + 3 * i));
        const __m256i halves = _mm256_permutevar8x32_epi32(v, spread);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_or_si256(_mm256_shuffle_epi8(halves, order), alpha));
    }
    // The tail runs legacy SSE code: clear the upper halves first.
    _mm256_zeroupper();
    rgbSsse3(dst + i, rgb + 3 * i, n - i);
}

// Sixteen pixels per step: each grey byte doubled, then doubled again,
// fills a word; the OR sets alpha.
__attribute__((target("sse2"))) void greySse2(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n)
{
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grey + i));
        const __m128i low = _mm_unpacklo_epi8(g, g);
        const __m128i high = _mm_unpackhi_epi8(g, g);
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(out, _mm_or_si128(_mm_unpacklo_epi16(low, low), alpha));
        _mm_storeu_si128(out + 1, _mm_or_si128(_mm_unpackhi_epi16(low, low), alpha));
        _mm_storeu_si128(out + 2, _mm_or_si128(_mm_unpacklo_epi16(high, high), alpha));
        _mm_storeu_si128(out + 3, _mm_or_si128(_mm_unpackhi_epi16(high, high), alpha));
    }
    greyScalar(dst + i, grey + i, n - i);
}
#endif

constexpr std::array kRgbPaths = std::to_array<cpu::Path<CopyFn>>({
    {"scalar", 0, rgbScalar},
#if VM_CPU_X86
        {"ssse3", cpu::ssse3, rgbSsse3}, {"avx2", cpu::avx2, rgbAvx2},
#endif
});
static_assert(cpu::referenceFirst(kRgbPaths));

constexpr std::array kGreyPaths = std::to_array<cpu::Path<CopyFn>>({
    {"scalar", 0, greyScalar},
#if VM_CPU_X86
        {"sse2", cpu::sse2, greySse2},
#endif
});
static_assert(cpu::referenceFirst(kGreyPaths));

}  // namespace

std::span<const cpu::Path<CopyFn>> copyRgbPaths() { return kRgbPaths; }
std::span<const cpu::Path<CopyFn>> copyGreyPaths() { return kGreyPaths; }

void copyRgbRow(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n)
{
    static const CopyFn best = cpu::best(copyRgbPaths());
    best(dst, rgb, n);
}

void copyGreyRow(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n)
{
    static const CopyFn best = cpu::best(copyGreyPaths());
    best(dst, grey, n);
}

}  // namespace vm::assets
