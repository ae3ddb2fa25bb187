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

// The vector paths keep a pixel's channels where they lie: masks and 16-bit
// shifts split the pixels into two registers of 16-bit lanes, blue and red in
// one, green and alpha in the other, so no unpacking or packing is needed.
// Every intermediate fits 16 bits unsigned:
//   t = d(255 − A) + s·A + 128 ≤ 65280, and (t · 257) >> 16 = (t − 1) div 255
// for every t below 65536, which is the rule's (… + 127) div 255 (the blend
// test checks every input on every path). Runs of fully transparent or fully
// opaque pixels, most of a framed picture, skip the arithmetic.
//
// GCC rebuilds the constant 257 inside the loop (three instructions) unless
// an empty asm pins it to a register.

#if VM_BLEND_X86
__attribute__((target("sse2"))) void blendSse2(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
    const __m128i lowBytes = _mm_set1_epi16(0x00ff);
    const __m128i highBytes = _mm_set1_epi16(static_cast<short>(0xff00));
    const __m128i bias = _mm_set1_epi16(128);
    __m128i by257 = _mm_set1_epi16(257);
    asm("" : "+x"(by257));
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // Green and alpha stay in the high byte of their lanes, and so does
        // A here: the high half of the product of two such lanes is exactly
        // the product of the two bytes, with no shift.
        const __m128i aHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(alpha, 0xf5), 0xf5);
        const __m128i naHigh = _mm_xor_si128(aHigh, highBytes);  // (255 − A) << 8
        const __m128i a = _mm_srli_epi16(aHigh, 8);
        const __m128i na = _mm_xor_si128(a, lowBytes);
        const __m128i br = _mm_mulhi_epu16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(d, lowBytes), na),
                                        _mm_mullo_epi16(_mm_and_si128(s, lowBytes), a)),
                          bias),
            by257);
        const __m128i ga = _mm_mulhi_epu16(
            _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epu16(_mm_and_si128(d, highBytes), naHigh),
                                        _mm_mulhi_epu16(_mm_and_si128(s, highBytes), aHigh)),
                          bias),
            by257);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_or_si128(_mm_or_si128(br, _mm_slli_epi16(ga, 8)), alphaMask));
    }
    blendScalar(dst + i, src + i, n - i);
}

// One pmaddubsw per register does both products and their sum: the bytes
// are paired as (picture, beneath) with weights (A, 255 − A). Its second
// operand is signed, so both pixels are shifted by −128 (xor 0x80) and the
// 255 × 128 taken off comes back with the bias: the pair sum lies within
// −32640..32385, never saturating.
__attribute__((target("avx2"))) void blendAvx2(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const __m256i lowBytes = _mm256_set1_epi16(0x00ff);
    const __m256i highBytes = _mm256_set1_epi16(static_cast<short>(0xff00));
    const __m256i signs = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i bias = _mm256_set1_epi16(static_cast<short>(0x8000));  // 255 × 128 + 128
    __m256i by257 = _mm256_set1_epi16(257);
    asm("" : "+x"(by257));
    // Each pixel's alpha (its byte 3) copied into all four of its bytes.
    const __m256i spreadAlpha = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15,
                                                 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        // One vptest tells all three cases apart: CF set when every alpha
        // is 255, ZF set when every alpha is 0.
        if (!_mm256_testnzc_si256(s, alphaMask)) {
            if (_mm256_testc_si256(s, alphaMask)) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i sx = _mm256_xor_si256(s, signs);
        const __m256i dx = _mm256_xor_si256(d, signs);
        const __m256i weights = _mm256_xor_si256(_mm256_shuffle_epi8(s, spreadAlpha), highBytes);
        const __m256i blueRed = _mm256_or_si256(_mm256_and_si256(sx, lowBytes), _mm256_slli_epi16(dx, 8));
        const __m256i greenAlpha = _mm256_or_si256(_mm256_srli_epi16(sx, 8), _mm256_and_si256(dx, highBytes));
        const __m256i br = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_maddubs_epi16(weights, blueRed), bias), by257);
        const __m256i ga =
            _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_maddubs_epi16(weights, greenAlpha), bias), by257);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_or_si256(_mm256_or_si256(br, _mm256_slli_epi16(ga, 8)), alphaMask));
    }
    // The tail runs legacy SSE code: clear the upper halves first, or every
    // SSE instruction there (and after the return) pays for merging them.
    _mm256_zeroupper();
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

}  // namespace vm::assets
