/*
 * Turns unfiltered PNG rows into 0xAARRGGBB words, one row per call. makeColourModel runs first,
 * once per picture, and folds palette, tRNS and grey scaling into a table or a colour key.
 * expandRow then picks a converter by colour type and depth, and that converter reads the model
 * without changing it. 8-bit RGBA needs nothing from the model, so it goes to packRgba8, which
 * settles on one of several equivalent byte-swapping routines at its first call. Rows must hold
 * all the bytes `width` pixels take, and `out` must have room for `width` words.
 */
#include "assets/png/expand.h"

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "assets/cpu/paths.h"
#if VM_CPU_X86
#include <immintrin.h>
#endif

#include "assets/png/byte_order.h"

namespace vm::png {

namespace {

// Nothing is masked here: each argument must already be 0..255, or its high bits would spill into
// the channel above.
constexpr std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Grey up to 8 bits is scaled exactly to 0..255: 1-bit ×255, 2-bit ×85, 4-bit ×17.
constexpr std::uint32_t greyScale(int depth) { return 255u / ((1u << depth) - 1); }

// Samples of 1, 2, 4 or 8 bits through the lookup table (palette or grey).
void expandIndexed(const ColourModel& m, const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    const int depth = m.header.bitDepth;
    if (depth == 8) {
        // The table has 256 entries, so no byte can index outside it.
        for (std::size_t x = 0; x < width; ++x)
            out[x] = m.table[row[x]];
    } else {
        const unsigned mask = (1u << depth) - 1;
        const int perByte = 8 / depth;
        for (std::size_t x = 0; x < width; ++x) {
            // PNG packs the leftmost pixel into the highest bits. At depth 2, pixel 5 is in byte 1
            // (5 / 4) at place 1 (5 % 4), so the shift is 8 - 2 × 2 = 4 and the mask 3 leaves bits
            // 5 and 4.
            const int shift = 8 - depth * (1 + static_cast<int>(x % perByte));
            out[x] = m.table[(row[x / perByte] >> shift) & mask];
        }
    }
}

void expandGrey16(const ColourModel& m, const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint16_t v = readBe16(row + 2 * x);
        const std::uint32_t g = reduce16(v);
        // The key is compared before the reduction to 8 bits: 0x1234 and 0x1235 both reduce to 18,
        // yet only an exact match may become transparent.
        const std::uint32_t alpha = m.keyed && v == m.key[0] ? 0 : 255;
        out[x] = argb(alpha, g, g, g);
    }
}

void expandRgb8(const ColourModel& m, const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 3 * x;
        // All three samples must match. The key stays 16 bits wide, so a key sample above 255
        // matches no pixel here.
        const bool clear = m.keyed && p[0] == m.key[0] && p[1] == m.key[1] && p[2] == m.key[2];
        out[x] = argb(clear ? 0 : 255, p[0], p[1], p[2]);
    }
}

void expandRgb16(const ColourModel& m, const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 6 * x;
        const std::uint16_t r = readBe16(p), g = readBe16(p + 2), b = readBe16(p + 4);
        const bool clear = m.keyed && r == m.key[0] && g == m.key[1] && b == m.key[2];
        out[x] = argb(clear ? 0 : 255, reduce16(r), reduce16(g), reduce16(b));
    }
}

void expandGreyAlpha8(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint32_t g = row[2 * x];
        // Alpha follows grey in each pair and is stored as it is; the grey is not multiplied by
        // it.
        out[x] = argb(row[2 * x + 1], g, g, g);
    }
}

void expandGreyAlpha16(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint32_t g = reduce16(readBe16(row + 4 * x));
        out[x] = argb(reduce16(readBe16(row + 4 * x + 2)), g, g, g);
    }
}

void expandRgba16(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 8 * x;
        out[x] = argb(reduce16(readBe16(p + 6)), reduce16(readBe16(p)), reduce16(readBe16(p + 2)),
                      reduce16(readBe16(p + 4)));
    }
}

}  // namespace

ColourModel makeColourModel(const ChunkSummary& chunks)
{
    ColourModel m;
    m.header = chunks.header;
    const Header& h = chunks.header;
    const auto& trns = chunks.transparency;
    if (h.colourType == palette) {
        // An index beyond the PLTE entries reads opaque black, as in libpng,
        // whose palette is 256 zeroed entries with alpha 255 past tRNS.
        m.tableSize = 256;
        m.table.fill(argb(255, 0, 0, 0));
        // Needs paletteEntries to be at most 256, with three palette bytes for each entry.
        for (int i = 0; i < chunks.paletteEntries; ++i) {
            // tRNS may list fewer alphas than there are colours; entries past its end are opaque.
            // With 2 alphas and 5 colours, entries 2 to 4 get 255.
            const std::uint32_t alpha = chunks.hasTransparency && std::size_t(i) < trns.size() ? trns[i] : 255;
            m.table[i] = argb(alpha, chunks.palette[3 * i], chunks.palette[3 * i + 1], chunks.palette[3 * i + 2]);
        }
    } else if (chunks.hasTransparency) {
        m.keyed = true;
        // Outside palette images tRNS holds big-endian 16-bit samples, one for grey and three for
        // RGB. `key` has room for three, so it must not hold more.
        for (std::size_t i = 0; i < trns.size() / 2; ++i)
            m.key[i] = readBe16(trns.data() + 2 * i);
    }
    // Has to come after the key is read, because the key is baked into the table and expandIndexed
    // doesn't look at it again. At depth 2 the scale is 85, giving greys 0, 85, 170 and 255.
    if (h.colourType == grey && h.bitDepth <= 8) {
        m.tableSize = 1u << h.bitDepth;
        const std::uint32_t scale = greyScale(h.bitDepth);
        for (std::uint32_t v = 0; v < m.tableSize; ++v) {
            const std::uint32_t g = v * scale;
            m.table[v] = argb(m.keyed && v == m.key[0] ? 0 : 255, g, g, g);
        }
    }
    return m;
}

namespace {

// `out` may overlap `row` from below: the in-place decoder packs rows whose source lies a few
// bytes above their destination. This works because pixels go in ascending order and each step
// loads all its bytes before storing. Storing ahead of the reads would destroy pixels not yet
// converted.
void packPlain(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    // Little-endian words read 0xAABBGGRR: keep alpha and green, swap red
    // and blue. Four pixels per step with SSE2, then one at a time.
    std::size_t x = 0;
#if defined(__SSE2__)
    if constexpr (std::endian::native == std::endian::little) {
        const __m128i alphaGreen = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
        for (; x + 4 <= width; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x));
            // Bytes 11 22 33 44 (hex) load as 0x44332211. This keeps 0x00330011, the two shifts
            // make 0x00110033, and putting back 0x44002200 gives 0x44112233.
            const __m128i redBlue = _mm_andnot_si128(alphaGreen, v);
            const __m128i swapped = _mm_or_si128(_mm_srli_epi32(redBlue, 16), _mm_slli_epi32(redBlue, 16));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_and_si128(v, alphaGreen), swapped));
        }
    }
#endif
    for (; x < width; ++x) {
        const std::uint8_t* p = row + 4 * x;
        out[x] = argb(p[3], p[0], p[1], p[2]);
    }
}

#if VM_CPU_X86
// The same swap as one byte shuffle: 4 pixels a step with SSSE3, 8 with AVX2.
__attribute__((target("ssse3"))) void packSsse3(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    // Each entry names the source byte for that place: R,G,B,A becomes B,G,R,A in memory, which a
    // little-endian load reads as 0xAARRGGBB.
    const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    std::size_t x = 0;
    for (; x + 4 <= width; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x)), order));
    // At most three pixels are left, or none, when packPlain does nothing.
    packPlain(row + 4 * x, out + x, static_cast<std::uint32_t>(width - x));
}

__attribute__((target("avx2"))) void packAvx2(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    // The AVX2 shuffle works within each 128-bit half, so the same indexes 0..15 are given twice.
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                           2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    std::size_t x = 0;
    for (; x + 8 <= width; x += 8)
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + x),
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 4 * x)), order));
    // The tail runs legacy SSE code: clear the upper halves first.
    _mm256_zeroupper();
    // Up to seven pixels remain. A width of 15 goes as 8 here, 4 in packSsse3 and 3 in packPlain.
    packSsse3(row + 4 * x, out + x, static_cast<std::uint32_t>(width - x));
}
#endif

constexpr std::array kPackPaths = std::to_array<cpu::Path<PackFn>>({
    {"plain", 0, packPlain},
#if VM_CPU_X86
        {"ssse3", cpu::ssse3, packSsse3}, {"avx2", cpu::avx2, packAvx2},
#endif
});
static_assert(cpu::referenceFirst(kPackPaths));

}  // namespace

std::span<const cpu::Path<PackFn>> packRgba8Paths() { return kPackPaths; }

void packRgba8(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    // Chosen once, at the first call; C++ makes this initialisation safe when several threads
    // arrive together.
    static const PackFn best = cpu::best(packRgba8Paths());
    best(row, out, width);
}

void expandRow(const ColourModel& m, const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    const Header& h = m.header;
    const bool wide = h.bitDepth == 16;
    switch (h.colourType) {
    case grey: wide ? expandGrey16(m, row, out, width) : expandIndexed(m, row, out, width); return;
    case palette: expandIndexed(m, row, out, width); return;
    case rgb: wide ? expandRgb16(m, row, out, width) : expandRgb8(m, row, out, width); return;
    case greyAlpha: wide ? expandGreyAlpha16(row, out, width) : expandGreyAlpha8(row, out, width); return;
    case rgba: wide ? expandRgba16(row, out, width) : packRgba8(row, out, width); return;
    // An undefined colour type leaves `out` unwritten; parseHeader rejects such headers before
    // rows are converted.
    default: return;
    }
}

}  // namespace vm::png
