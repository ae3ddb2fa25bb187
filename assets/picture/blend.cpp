#include "assets/picture/blend.h"

#if VM_CPU_X86
#include <immintrin.h>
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
        if (a == 0)
            continue;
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

// Every vector path computes, in 16-bit lanes,
//   t = d(255 − A) + s·A + 128 ≤ 65280, and (t · 257) >> 16 = (t − 1) div 255
// for every t below 65536, which is the rule's (… + 127) div 255 (the blend
// test checks every input on every path). Runs of fully transparent or fully
// opaque pixels, most of a framed picture, skip the arithmetic. The partly
// transparent case is bound by how many instructions the core can issue per
// pixel, so each step below is chosen to save instructions.

#if VM_CPU_X86
// Four pixels, their alphas given as 16-bit lanes with A in both lanes of a
// pixel. Masks and 16-bit shifts split the channels into blue/red lanes and
// green/alpha lanes, and each product is one pmullw (SSE2 has no byte
// multiply-add). In the alpha lanes a saturating add takes t to 65535 and the
// multiplier is 256, not 257: the result alpha comes out as 255 with no
// extra instruction.
__attribute__((target("sse2"))) inline __m128i blendFourSse2(__m128i s, __m128i d, __m128i a)
{
    const __m128i lowBytes = _mm_set1_epi16(0x00ff);
    const __m128i bias = _mm_set1_epi16(128);
    const __m128i biasFillAlpha = _mm_set1_epi32(static_cast<int>(0xffff0080u));  // 128 | 65535
    const __m128i by257 = _mm_set1_epi16(257);
    const __m128i by257KeepAlpha = _mm_set1_epi32(0x01000101);  // 257 | 256
    const __m128i na = _mm_xor_si128(a, lowBytes);
    const __m128i br = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(s, lowBytes), a), _mm_mullo_epi16(_mm_and_si128(d, lowBytes), na)),
        bias);
    const __m128i ga = _mm_adds_epu16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(s, 8), a), _mm_mullo_epi16(_mm_srli_epi16(d, 8), na)),
        biasFillAlpha);
    return _mm_or_si128(_mm_mulhi_epu16(br, by257), _mm_slli_epi16(_mm_mulhi_epu16(ga, by257KeepAlpha), 8));
}

// Sixteen pixels a step: their alphas, packed to bytes, decide the shortcuts
// once for all sixteen, and the 16-bit alphas packed on the way serve as the
// weights.
__attribute__((target("sse2"))) void blendSse2(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xff));
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i s[4];
        for (int k = 0; k < 4; ++k)
            s[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4 * k));
        const __m128i alphas01 = _mm_packs_epi32(_mm_srli_epi32(s[0], 24), _mm_srli_epi32(s[1], 24));
        const __m128i alphas23 = _mm_packs_epi32(_mm_srli_epi32(s[2], 24), _mm_srli_epi32(s[3], 24));
        // Sixteen opaque or transparent pixels begin with one: when the
        // first is partly transparent, as inside a soft edge or a haze, the
        // blend follows without testing the rest.
        const unsigned firstAlpha = src[i] >> 24;
        if (firstAlpha == 0 || firstAlpha == 255) {
            const __m128i alphaBytes = _mm_packus_epi16(alphas01, alphas23);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphaBytes, opaque)) == 0xffff) {
                for (int k = 0; k < 4; ++k)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4 * k), s[k]);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphaBytes, _mm_setzero_si128())) == 0xffff)
                continue;
        }
        const __m128i a[4] = {_mm_unpacklo_epi16(alphas01, alphas01), _mm_unpackhi_epi16(alphas01, alphas01),
                              _mm_unpacklo_epi16(alphas23, alphas23), _mm_unpackhi_epi16(alphas23, alphas23)};
        for (int k = 0; k < 4; ++k) {
            __m128i* out = reinterpret_cast<__m128i*>(dst + i + 4 * k);
            _mm_storeu_si128(out, blendFourSse2(s[k], _mm_loadu_si128(out), a[k]));
        }
    }
    blendScalar(dst + i, src + i, n - i);
}

// Per 128-bit half, punpck{l,h}bw pair each channel of the picture with the
// same channel beneath; one pmaddubsw with weights (A, 255 − A) does both
// products and their sum, and packuswb puts the channels back in place. Its
// second operand is signed, so the pixels are shifted by −128 (xor 0x80) and
// the 255 × 128 taken off comes back with the bias: the pair sum lies within
// −32640..32385, never saturating.
//
// GCC rebuilds the constant 257 inside the loop (three instructions) unless
// an empty asm pins it to a register.
__attribute__((target("avx2"))) void blendAvx2(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const __m256i highBytes = _mm256_set1_epi16(static_cast<short>(0xff00));
    const __m256i signs = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i bias = _mm256_set1_epi16(static_cast<short>(0x8000));  // 255 × 128 + 128
    __m256i by257 = _mm256_set1_epi16(257);
    asm("" : "+x"(by257));
    // The alphas of the first two and of the last two pixels of each half,
    // each copied into the eight bytes its pixel takes once unpacked.
    const __m256i spreadLow = _mm256_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7, 3, 3, 3, 3, 3, 3, 3, 3,
                                               7, 7, 7, 7, 7, 7, 7, 7);
    const __m256i spreadHigh = _mm256_setr_epi8(11, 11, 11, 11, 11, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15, 15, 11, 11,
                                                11, 11, 11, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15, 15);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        // One vptest tells all three cases apart: CF set when every alpha
        // is 255, ZF set when every alpha is 0.
        if (!_mm256_testnzc_si256(s, alphaMask)) {
            if (_mm256_testc_si256(s, alphaMask))
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i low = _mm256_xor_si256(_mm256_unpacklo_epi8(s, d), signs);
        const __m256i high = _mm256_xor_si256(_mm256_unpackhi_epi8(s, d), signs);
        const __m256i weightsLow = _mm256_xor_si256(_mm256_shuffle_epi8(s, spreadLow), highBytes);
        const __m256i weightsHigh = _mm256_xor_si256(_mm256_shuffle_epi8(s, spreadHigh), highBytes);
        const __m256i lowOut = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_maddubs_epi16(weightsLow, low), bias), by257);
        const __m256i highOut =
            _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_maddubs_epi16(weightsHigh, high), bias), by257);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_or_si256(_mm256_packus_epi16(lowOut, highOut), alphaMask));
    }
    // The tail runs legacy SSE code: clear the upper halves first, or every
    // SSE instruction there (and after the return) pays for merging them.
    _mm256_zeroupper();
    blendSse2(dst + i, src + i, n - i);
}
#endif

constexpr std::array kPaths = std::to_array<cpu::Path<BlendFn>>({
    {"scalar", 0, blendScalar},
#if VM_CPU_X86
        {"sse2", cpu::sse2, blendSse2}, {"avx2", cpu::avx2, blendAvx2},
#endif
});
static_assert(cpu::referenceFirst(kPaths));

}  // namespace

std::span<const cpu::Path<BlendFn>> blendPaths() { return kPaths; }

void blendRow(std::uint32_t* dst, const std::uint32_t* src, std::size_t n)
{
    static const BlendFn best = cpu::best(blendPaths());
    best(dst, src, n);
}

}  // namespace vm::assets
