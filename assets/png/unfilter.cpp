#include "assets/png/unfilter.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vm::png {

namespace {

enum : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Plain loops, one per filter, specialised on the filter unit so the compiler
// sees the distance between a byte and its left neighbour.
template <int Bpp>
void subRow(std::uint8_t* row, std::size_t length)
{
    for (std::size_t i = Bpp; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + row[i - Bpp]);
}

void upRow(std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + prior[i]);
}

template <int Bpp>
void averageRow(std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    const std::size_t head = length < Bpp ? length : Bpp;
    for (std::size_t i = 0; i < head; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + (prior[i] >> 1));
    for (std::size_t i = Bpp; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - Bpp] + prior[i]) >> 1));
}

template <int Bpp>
void paethRow(std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    const std::size_t head = length < Bpp ? length : Bpp;
    for (std::size_t i = 0; i < head; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + prior[i]);  // a = c = 0: the predictor is b
    for (std::size_t i = Bpp; i < length; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + paethFast(row[i - Bpp], prior[i], prior[i - Bpp]));
}

#if defined(__SSE2__)

std::uint32_t load32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void store32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// Paeth on 16-bit lanes, split so that almost nothing waits on `a`, the
// pixel just decoded. With d = b - c, t = a - c, the predictor picks a when
// |d| <= |t| and |d| <= |t + d|, which for either sign of d is
//   a <= L or a >= H, with L = min(b, 3c - 2b) and H = max(b, 3c - 2b);
// otherwise b when |t| <= |t + d|, which is 2a >= 3c - b for d > 0 and
// 2a <= 3c - b for d < 0 (d = 0 always picks a), that is
//   (a > T) xor s, with s = (d < 0) and T = (3c - b - (s ? 0 : 1)) >> 1;
// otherwise c. Everything but three comparisons and a select is worked out
// from the row above before `a` is known.
struct PaethAbove {
    __m128i low;      // L
    __m128i high;     // H
    __m128i half;     // T
    __m128i bXorC;    // b ^ c
    __m128i bOrCSet;  // the pick when a <= T: c, or b where d < 0
};

PaethAbove paethAbove(__m128i b, __m128i c)
{
    const __m128i d = _mm_sub_epi16(b, c);
    const __m128i negative = _mm_cmpgt_epi16(_mm_setzero_si128(), d);
    const __m128i e = _mm_sub_epi16(c, _mm_add_epi16(d, d));  // 3c - 2b
    const __m128i m = _mm_sub_epi16(_mm_add_epi16(c, c), d);  // 3c - b
    const __m128i minusOneUnlessNegative = _mm_andnot_si128(negative, _mm_set1_epi16(-1));
    PaethAbove p;
    p.low = _mm_min_epi16(b, e);
    p.high = _mm_max_epi16(b, e);
    p.half = _mm_srai_epi16(_mm_add_epi16(m, minusOneUnlessNegative), 1);
    p.bXorC = _mm_xor_si128(b, c);
    p.bOrCSet = _mm_xor_si128(c, _mm_and_si128(p.bXorC, negative));
    return p;
}

__m128i paethPick(const PaethAbove& p, __m128i a)
{
    const __m128i notA = _mm_and_si128(_mm_cmpgt_epi16(a, p.low), _mm_cmpgt_epi16(p.high, a));
    const __m128i bOrC = _mm_xor_si128(p.bOrCSet, _mm_and_si128(p.bXorC, _mm_cmpgt_epi16(a, p.half)));
    return _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
}

__m128i paethKernel(__m128i a, __m128i b, __m128i c) { return paethPick(paethAbove(b, c), a); }

// Sub on 4-byte pixels, 4 pixels per step: a prefix sum within the register,
// then the last pixel of the step before added to all four.
void subRow4(std::uint8_t* row, std::size_t length)
{
    __m128i carry = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
        x = _mm_add_epi8(x, carry);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), x);
        carry = _mm_shuffle_epi32(x, 0xff);
    }
    std::uint32_t left = static_cast<std::uint32_t>(_mm_cvtsi128_si32(carry));
    for (; i < length; i += 4) {
        const __m128i x = _mm_add_epi8(_mm_cvtsi32_si128(static_cast<int>(load32(row + i))),
                                       _mm_cvtsi32_si128(static_cast<int>(left)));
        left = static_cast<std::uint32_t>(_mm_cvtsi128_si32(x));
        store32(row + i, left);
    }
}

// Average on 4-byte pixels. The carried value is the complement of the left
// pixel: with na = ~a and nb = ~b, floor((a + b) / 2) = ~pavgb(na, nb), and
// ~(x + ~p) = p - x, so the chain from pixel to pixel is one pavgb and one
// subtraction.
void averageRow4(std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    const __m128i ones = _mm_set1_epi8(-1);
    __m128i notLeft = ones;  // ~0: no pixel on the left
    for (std::size_t i = 0; i < length; i += 4) {
        const __m128i notAbove = _mm_xor_si128(_mm_cvtsi32_si128(static_cast<int>(load32(prior + i))), ones);
        const __m128i x = _mm_cvtsi32_si128(static_cast<int>(load32(row + i)));
        notLeft = _mm_sub_epi8(_mm_avg_epu8(notLeft, notAbove), x);
        store32(row + i, ~static_cast<std::uint32_t>(_mm_cvtsi128_si32(notLeft)));
    }
}

// Paeth on 4-byte pixels, one pixel per step in 16-bit lanes. The sum is
// kept in 16 bits and masked to a byte, so the decoded pixel feeds the next
// step without a pack and unpack.
void paethRow4(std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowByte = _mm_set1_epi16(0xff);
    __m128i a = zero;
    __m128i c = zero;
    for (std::size_t i = 0; i < length; i += 4) {
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load32(prior + i))), zero);
        const __m128i x = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load32(row + i))), zero);
        a = _mm_and_si128(_mm_add_epi16(x, paethPick(paethAbove(b, c), a)), lowByte);
        store32(row + i, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(a, a))));
        c = b;
    }
}

// Two rows of 4-byte pixels with the same filter at once, the second a few
// pixels behind the first: each step decodes pixel k of the first row in
// bytes 0-3 and pixel k - kLag of the second in bytes 4-7. The two chains
// from pixel to pixel share every instruction, and the second row's bytes
// above were stored by the first row kLag steps before. `step(b, x)` gets
// the bytes above and the filtered bytes and returns the decoded ones; a row
// with no pixel at a step gets zeros there (which keep its state at "no
// pixel on the left" until it starts), and its result is not stored.
constexpr std::size_t kLag = 4;

__m128i twoPixels(const std::uint8_t* low, const std::uint8_t* high)
{
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(load32(low))),
                              _mm_cvtsi32_si128(static_cast<int>(load32(high))));
}

template <class Step>
void rowPair4(std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior, std::size_t length, Step step)
{
    static constexpr std::uint8_t kNothing[4] = {};
    const std::size_t n = length / 4;
    const auto at = [&](std::size_t k, bool firstLive, bool secondLive) {
        const std::size_t i = 4 * k, j = 4 * (k - kLag);
        const __m128i out = step(twoPixels(firstLive ? prior + i : kNothing, secondLive ? first + j : kNothing),
                                 twoPixels(firstLive ? first + i : kNothing, secondLive ? second + j : kNothing));
        if (firstLive)
            store32(first + i, static_cast<std::uint32_t>(_mm_cvtsi128_si32(out)));
        if (secondLive)
            store32(second + j, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(out, 4))));
    };
    std::size_t k = 0;
    for (; k < n && k < kLag; ++k)
        at(k, true, false);
    for (; k < n; ++k)
        at(k, true, true);
    for (k = std::max(n, kLag); k < n + kLag; ++k)
        at(k, false, true);
}

void averagePair4(std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior, std::size_t length)
{
    const __m128i ones = _mm_set1_epi8(-1);
    __m128i notLeft = ones;  // as in averageRow4
    rowPair4(first, second, prior, length, [&](__m128i b, __m128i x) {
        notLeft = _mm_sub_epi8(_mm_avg_epu8(notLeft, _mm_xor_si128(b, ones)), x);
        return _mm_xor_si128(notLeft, ones);
    });
}

void paethPair4(std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior, std::size_t length)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowByte = _mm_set1_epi16(0xff);
    __m128i a = zero;
    __m128i c = zero;
    rowPair4(first, second, prior, length, [&](__m128i above, __m128i filtered) {
        const __m128i b = _mm_unpacklo_epi8(above, zero);
        const __m128i x = _mm_unpacklo_epi8(filtered, zero);
        a = _mm_and_si128(_mm_add_epi16(x, paethPick(paethAbove(b, c), a)), lowByte);
        c = b;
        return _mm_packus_epi16(a, a);
    });
}

// Four Average rows at once, one per 4-byte lane, row r two pixels behind
// row r - 1: step s decodes pixel s - 2r of row r in lane r. The pixel above
// it in row r - 1 was decoded in lane r - 1 two steps before, so the bytes
// above come from the register itself, shifted up a lane, with the prior
// row's pixel in lane 0; only the filtered bytes come from memory. As in
// averageRow4 the carried values are complements. A lane whose row has not
// started gets zeros, which keep it at ~0 (no pixel on the left); a lane
// whose row has ended is not stored.
//
// In the body every lane is live for four steps in a row: the four rows'
// filtered bytes are loaded 16 at a time, transposed so that each register
// holds one step, and the decoded steps transposed back to rows.
constexpr std::size_t kQuadLag = 2;

void transpose4(__m128i& r0, __m128i& r1, __m128i& r2, __m128i& r3)
{
    const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
    const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
    r0 = _mm_unpacklo_epi64(t0, t1);
    r1 = _mm_unpackhi_epi64(t0, t1);
    r2 = _mm_unpacklo_epi64(t2, t3);
    r3 = _mm_unpackhi_epi64(t2, t3);
}

// The complement of the pixel at `above` in lane 0, lanes 1-3 from lanes 0-2
// of `state`.
__m128i shiftedIn(__m128i state, const std::uint8_t* above)
{
    const __m128i lane0Ones = _mm_cvtsi32_si128(-1);
    const __m128i notAbove = _mm_xor_si128(_mm_cvtsi32_si128(static_cast<int>(load32(above))), lane0Ones);
    return _mm_or_si128(_mm_slli_si128(state, 4), notAbove);
}

}  // namespace

void unfilterAverageQuad4(std::uint8_t* first, std::size_t stride, const std::uint8_t* prior, std::size_t length)
{
    const __m128i ones = _mm_set1_epi8(-1);
    std::uint8_t* const rows[4] = {first, first + stride, first + 2 * stride, first + 3 * stride};
    const std::size_t n = length / 4;
    const std::size_t last = 3 * kQuadLag;  // how far the last row lags
    __m128i back1 = ones, back2 = ones;     // the states one and two steps before

    // One step with every lane checked: before the last row starts, and
    // after the first row ends.
    const auto edgeStep = [&](std::size_t s) {
        static constexpr std::uint8_t kNothing[4] = {};
        const std::uint8_t* above = s < n ? prior + 4 * s : kNothing;
        int x[4];
        for (std::size_t r = 0; r < 4; ++r) {
            const std::size_t k = s - r * kQuadLag;
            x[r] = s >= r * kQuadLag && k < n ? static_cast<int>(load32(rows[r] + 4 * k)) : 0;
        }
        // Built from the values, not loaded from an array: a wide load over
        // narrow stores just made cannot take its bytes from them in flight.
        const __m128i state =
            _mm_sub_epi8(_mm_avg_epu8(back1, shiftedIn(back2, above)), _mm_setr_epi32(x[0], x[1], x[2], x[3]));
        alignas(16) std::uint32_t out[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(out), _mm_xor_si128(state, ones));
        for (std::size_t r = 0; r < 4; ++r) {
            const std::size_t k = s - r * kQuadLag;
            if (s >= r * kQuadLag && k < n)
                store32(rows[r] + 4 * k, out[r]);
        }
        back2 = back1;
        back1 = state;
    };

    std::size_t s = 0;
    for (; s < last && s < n + last; ++s)
        edgeStep(s);
    for (; s >= last && s + 4 <= n; s += 4) {
        __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + 4 * s));
        __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[1] + 4 * (s - kQuadLag)));
        __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2] + 4 * (s - 2 * kQuadLag)));
        __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[3] + 4 * (s - 3 * kQuadLag)));
        transpose4(x0, x1, x2, x3);
        const std::uint8_t* above = prior + 4 * s;
        __m128i out0 = _mm_sub_epi8(_mm_avg_epu8(back1, shiftedIn(back2, above)), x0);
        __m128i out1 = _mm_sub_epi8(_mm_avg_epu8(out0, shiftedIn(back1, above + 4)), x1);
        __m128i out2 = _mm_sub_epi8(_mm_avg_epu8(out1, shiftedIn(out0, above + 8)), x2);
        __m128i out3 = _mm_sub_epi8(_mm_avg_epu8(out2, shiftedIn(out1, above + 12)), x3);
        back2 = out2;
        back1 = out3;
        transpose4(out0, out1, out2, out3);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[0] + 4 * s), _mm_xor_si128(out0, ones));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[1] + 4 * (s - kQuadLag)), _mm_xor_si128(out1, ones));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[2] + 4 * (s - 2 * kQuadLag)), _mm_xor_si128(out2, ones));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[3] + 4 * (s - 3 * kQuadLag)), _mm_xor_si128(out3, ones));
    }
    for (; s < n + last; ++s)
        edgeStep(s);
}

namespace {

#else

void subRow4(std::uint8_t* row, std::size_t length) { subRow<4>(row, length); }
void averageRow4(std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    averageRow<4>(row, prior, length);
}
void paethRow4(std::uint8_t* row, const std::uint8_t* prior, std::size_t length) { paethRow<4>(row, prior, length); }
void averagePair4(std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior, std::size_t length)
{
    averageRow<4>(first, prior, length);
    averageRow<4>(second, first, length);
}
void paethPair4(std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior, std::size_t length)
{
    paethRow<4>(first, prior, length);
    paethRow<4>(second, first, length);
}

}  // namespace

void unfilterAverageQuad4(std::uint8_t* first, std::size_t stride, const std::uint8_t* prior, std::size_t length)
{
    averageRow<4>(first, prior, length);
    for (int r = 1; r < 4; ++r)
        averageRow<4>(first + r * stride, first + (r - 1) * stride, length);
}

namespace {

#endif

template <int Bpp>
bool unfilterFixed(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    switch (filter) {
    case kNone: return true;
    case kSub: subRow<Bpp>(row, length); return true;
    case kUp: upRow(row, prior, length); return true;
    case kAverage: averageRow<Bpp>(row, prior, length); return true;
    case kPaeth: paethRow<Bpp>(row, prior, length); return true;
    default: return false;
    }
}

template <>
bool unfilterFixed<4>(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length)
{
    switch (filter) {
    case kNone: return true;
    case kSub: subRow4(row, length); return true;
    case kUp: upRow(row, prior, length); return true;
    case kAverage: averageRow4(row, prior, length); return true;
    case kPaeth: paethRow4(row, prior, length); return true;
    default: return false;
    }
}

}  // namespace

std::uint32_t paethLanes(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto widen = [&](std::uint32_t v) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), zero); };
    const __m128i p = paethKernel(widen(a), widen(b), widen(c));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(p, p)));
#else
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::uint32_t{paethFast(static_cast<std::uint8_t>(a >> shift), static_cast<std::uint8_t>(b >> shift),
                                       static_cast<std::uint8_t>(c >> shift))}
               << shift;
    return out;
#endif
}

bool unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length, int bpp)
{
    switch (bpp) {
    case 1: return unfilterFixed<1>(filter, row, prior, length);
    case 2: return unfilterFixed<2>(filter, row, prior, length);
    case 3: return unfilterFixed<3>(filter, row, prior, length);
    case 4: return unfilterFixed<4>(filter, row, prior, length);
    case 6: return unfilterFixed<6>(filter, row, prior, length);
    case 8: return unfilterFixed<8>(filter, row, prior, length);
    default: return unfilterRowReference(filter, row, prior, length, bpp);
    }
}

void unfilterPair4(std::uint8_t filter, std::uint8_t* first, std::uint8_t* second, const std::uint8_t* prior,
                   std::size_t length)
{
    if (filter == kAverage)
        averagePair4(first, second, prior, length);
    else
        paethPair4(first, second, prior, length);
}

bool unfilterRowReference(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length,
                          int bpp)
{
    if (filter > kPaeth)
        return false;
    const auto n = static_cast<std::size_t>(bpp);
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= n ? row[i - n] : 0;
        const int b = prior[i];
        const int c = i >= n ? prior[i - n] : 0;
        int predicted = 0;
        switch (filter) {
        case kSub: predicted = a; break;
        case kUp: predicted = b; break;
        case kAverage: predicted = (a + b) / 2; break;
        case kPaeth:
            predicted = paethReference(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                       static_cast<std::uint8_t>(c));
            break;
        default: break;
        }
        row[i] = static_cast<std::uint8_t>(row[i] + predicted);
    }
    return true;
}

namespace {

constexpr std::array kAverageRunPaths = std::to_array<cpu::Path<AverageRun>>({
    {"four", 0, {4, unfilterAverageQuad4}},
#if VM_CPU_X86
        {"eight", cpu::avx2, {8, unfilterAverageOctet4}},
#endif
});
static_assert(cpu::referenceFirst(kAverageRunPaths));

}  // namespace

std::span<const cpu::Path<AverageRun>> averageRunPaths() { return kAverageRunPaths; }

}  // namespace vm::png
