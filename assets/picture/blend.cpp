#include "assets/picture/blend.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VM_BLEND_X86 1
#endif

namespace vm::assets {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

// --- One pixel at a time: the reference, and the tail of every row.
void blendScalar(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t picture = src[i];
        const unsigned a = picture >> 24;
        if (a == 0) continue;
        if (a == 255) {
            dst[i] = picture;
            continue;
        }
        const std::uint32_t beneath = dst[i];
        auto channel = [&](int shift) {
            return std::uint32_t{blendChannel((beneath >> shift) & 0xff, (picture >> shift) & 0xff, a)} << shift;
        };
        dst[i] = kOpaque | channel(16) | channel(8) | channel(0);
    }
}

// The vector paths widen each channel to a 16-bit lane. Every intermediate
// fits: t = d(255 − A) + s·A + 127 ≤ 65152, and t / 255 is taken exactly as
// (t × 0x8081) >> 23, true for every t below 65536 (the blend test checks
// every input on every path). Runs of fully transparent or fully opaque
// pixels, most of a framed picture, skip the arithmetic.

#if VM_BLEND_X86
__attribute__((target("sse2"))) inline __m128i blendWideSse2(__m128i s, __m128i d)
{
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)), _mm_mullo_epi16(s, a));
    t = _mm_add_epi16(t, _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_mulhi_epu16(t, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

__attribute__((target("sse2"))) void blendSse2(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
    const __m128i zero = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blendWideSse2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blendWideSse2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
    }
    blendScalar(dst + i, src + i, n - i);
}

__attribute__((target("avx2"))) inline __m256i blendWideAvx2(__m256i s, __m256i d)
{
    // Each pixel's alpha (byte 6 of its 8) copied into its four 16-bit lanes.
    const __m256i spreadAlpha = _mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1,
                                                 6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1);
    const __m256i a = _mm256_shuffle_epi8(s, spreadAlpha);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)),
                                 _mm256_mullo_epi16(s, a));
    t = _mm256_add_epi16(t, _mm256_set1_epi16(127));
    return _mm256_srli_epi16(_mm256_mulhi_epu16(t, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

__attribute__((target("avx2"))) void blendAvx2(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const __m256i zero = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i a = _mm256_and_si256(s, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        if (_mm256_testz_si256(a, a)) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Unpacking and packing both work within 128-bit halves, so the
        // pixel order comes back as it went in.
        const __m256i lo = blendWideAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = blendWideAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaMask));
    }
    blendSse2(dst + i, src + i, n - i);
}
#endif

using BlendFn = void (*)(std::uint32_t*, const std::uint32_t*, std::size_t);

BlendFn implementation(BlendPath path)
{
    switch (path) {
#if VM_BLEND_X86
    case BlendPath::Avx2: return blendAvx2;
    case BlendPath::Sse2: return blendSse2;
#else
    case BlendPath::Avx2:
    case BlendPath::Sse2:
#endif
    case BlendPath::Scalar: break;
    }
    return blendScalar;
}

}  // namespace

std::vector<BlendPath> availableBlendPaths()
{
    std::vector<BlendPath> paths{BlendPath::Scalar};
#if VM_BLEND_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2")) paths.push_back(BlendPath::Sse2);
    if (__builtin_cpu_supports("avx2")) paths.push_back(BlendPath::Avx2);
#endif
    return paths;
}

void blendRowWith(BlendPath path, std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    implementation(path)(dst, src, n);
}

void blendRow(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    static const BlendFn best = implementation(availableBlendPaths().back());
    best(dst, src, n);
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
