#include "assets/png/crc32.h"

#include <libdeflate.h>

#if VM_CPU_X86
#include <immintrin.h>
#endif

namespace vm::png {

namespace {

// Below this the folding's set-up and reduction cost more than they save
// (measured: at 512 bytes libdeflate's loop is still faster, at 1 KiB ours).
constexpr std::size_t kWideFrom = 1024;

#if VM_CPU_X86

// Constants of the bit-reflected polynomial 0xEDB88320, each the reflected
// x^e mod P shifted up a bit: a 128-bit lane is moved 1024 bits on by
// x^1056 (its low half) and x^992 (its high half), 128 bits on by x^160 and
// x^96; x^64 folds the last 64 bits to 32, and a Barrett reduction with
// floor(x^64 / P) and P itself ends it.
constexpr long long kFold1024Low = 0x1e88ef372, kFold1024High = 0x14a7fe880;
constexpr long long kFold128Low = 0x1751997d0, kFold128High = 0x0ccaa009e;
constexpr long long kFold64 = 0x163cd6124;
constexpr long long kPolynomial = 0x1db710641, kMu = 0x1f7011641;

#define VM_CRC_WIDE_TARGET __attribute__((target("avx2,pclmul,vpclmulqdq,sse4.1")))

VM_CRC_WIDE_TARGET inline __m128i fold128(__m128i x, __m128i k)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

VM_CRC_WIDE_TARGET inline __m256i load256(const std::uint8_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

VM_CRC_WIDE_TARGET inline __m256i fold1024(__m256i x, __m256i k, __m256i next)
{
    return _mm256_xor_si256(
        _mm256_xor_si256(_mm256_clmulepi64_epi128(x, k, 0x00), _mm256_clmulepi64_epi128(x, k, 0x11)), next);
}

// The CRC register (not complemented) after `size` bytes, a multiple of 16
// and at least 128: four 256-bit registers hold the eight 128-bit lanes of
// the last 128 bytes read, each folded 1024 bits on as the next 128 come,
// then the lanes are folded into one and reduced to 32 bits.
VM_CRC_WIDE_TARGET std::uint32_t foldWide(std::uint32_t state, const std::uint8_t* p, std::size_t size)
{
    __m256i x0 = _mm256_xor_si256(load256(p), _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(state))));
    __m256i x1 = load256(p + 32), x2 = load256(p + 64), x3 = load256(p + 96);
    const __m256i k1024 = _mm256_set_epi64x(kFold1024High, kFold1024Low, kFold1024High, kFold1024Low);
    std::size_t at = 128;
    for (; size - at >= 128; at += 128) {
        x0 = fold1024(x0, k1024, load256(p + at));
        x1 = fold1024(x1, k1024, load256(p + at + 32));
        x2 = fold1024(x2, k1024, load256(p + at + 64));
        x3 = fold1024(x3, k1024, load256(p + at + 96));
    }

    const __m128i k128 = _mm_set_epi64x(kFold128High, kFold128Low);
    __m128i x = _mm256_castsi256_si128(x0);
    const __m128i lanes[7] = {_mm256_extracti128_si256(x0, 1), _mm256_castsi256_si128(x1),
                              _mm256_extracti128_si256(x1, 1), _mm256_castsi256_si128(x2),
                              _mm256_extracti128_si256(x2, 1), _mm256_castsi256_si128(x3),
                              _mm256_extracti128_si256(x3, 1)};
    for (const __m128i& lane : lanes)
        x = _mm_xor_si128(fold128(x, k128), lane);
    for (; at < size; at += 16)
        x = _mm_xor_si128(fold128(x, k128), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)));

    // 128 bits to 64 (with the 32 zero bits the CRC appends), then to 32.
    const __m128i low32 = _mm_cvtsi32_si128(-1);
    x = _mm_xor_si128(_mm_clmulepi64_si128(x, k128, 0x10), _mm_srli_si128(x, 8));
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), _mm_set_epi64x(0, kFold64), 0x00),
                      _mm_srli_si128(x, 4));
    const __m128i barrett = _mm_set_epi64x(kMu, kPolynomial);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(t, x), 1));
}

// The folded part, whole 16-byte blocks; the rest is left to libdeflate.
std::uint32_t wide(std::uint32_t crc, const std::uint8_t* data, std::size_t size)
{
    if (size < 128)
        return libdeflate_crc32(crc, data, size);
    const std::size_t folded = size & ~std::size_t{15};
    const std::uint32_t state = ~foldWide(~crc, data, folded);
    return libdeflate_crc32(state, data + folded, size - folded);
}

#endif

std::uint32_t plain(std::uint32_t crc, const std::uint8_t* data, std::size_t size)
{
    return libdeflate_crc32(crc, data, size);
}

constexpr std::array kPaths = std::to_array<cpu::Path<Crc32Fn>>({
    {"libdeflate", 0, plain},
#if VM_CPU_X86
        {"fold256", cpu::avx2 | cpu::pclmul | cpu::vpclmulqdq | cpu::sse41, wide},
#endif
});
static_assert(cpu::referenceFirst(kPaths));

}  // namespace

std::span<const cpu::Path<Crc32Fn>> crc32Paths() { return kPaths; }

std::uint32_t crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size)
{
    if (size < kWideFrom)
        return libdeflate_crc32(crc, data, size);
    static const Crc32Fn best = cpu::best(crc32Paths());
    return best(crc, data, size);
}

}  // namespace vm::png
