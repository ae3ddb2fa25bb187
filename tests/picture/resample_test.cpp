// Pictures, glyphs and coverage masks resampled to a screen's own pixels:
// exact area means when shrinking, no repeated or dropped column, no seam,
// no colour from transparent pixels, the compositing rule kept per pixel,
// and a damaged JPEG's missing rows left missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "assets/picture/blend.h"
#include "assets/picture/coverage_mask.h"
#include "assets/picture/picture.h"
#include "assets/picture/resample.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::resamplePixels;

std::vector<std::uint32_t> resample(const std::vector<std::uint32_t>& src, int w, int h, int ow, int oh, int rows = -1)
{
    return resamplePixels(
        [&](int y, std::uint32_t* out) { std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(y) * w, w, out); }, w, h,
        rows < 0 ? h : rows, ow, oh);
}

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

// One row whose columns step by `step` grey levels.
std::vector<std::uint32_t> ramp(int w, int step)
{
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        row[x] = 0xff000000u | 0x010101u * static_cast<std::uint32_t>(x * step);
    return row;
}

// Shrinking by 4/3 (a 2x picture on a 1.5 screen) averages exactly the area
// each output pixel covers: [0, 4/3) is column 0 and a third of column 1.
TEST(Resample, ShrinkingAveragesTheExactAreaCovered)
{
    struct Case {
        int in, out;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {4, 3, {15, 90, 165}},  // 0, 60, 120, 180 by thirds
        {4, 2, {30, 150}},      // pairs
        {3, 2, {20, 100}},      // 0, 60, 120: [0, 1.5) and [1.5, 3)
        {5, 4, {12, 84, 156, 228}},
    };
    for (const Case& c : cases) {
        const auto out = resample(ramp(c.in, 60), c.in, 1, c.out, 1);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(channel(out[i], 0), c.expected[i]) << c.in << "->" << c.out << " column " << i;
            EXPECT_EQ(out[i] >> 24, 255u);
        }
    }
}

// Nearest-pixel scaling repeats a column when enlarging by 1.5 and drops one
// when shrinking by 4/3; every output column of a ramp must differ from its
// neighbour, in order, and stay within the source's range.
TEST(Resample, NoColumnIsRepeatedOrDropped)
{
    struct Case {
        int in, out;
    };
    for (const Case c : {Case{40, 60}, Case{40, 30}, Case{40, 50}, Case{40, 120}, Case{41, 31}}) {
        const auto out = resample(ramp(c.in, 6), c.in, 1, c.out, 1);
        // Past the outer source pixels' centres the edge pixels repeat by
        // design; everything between them rises.
        const int edge = c.out > c.in ? c.out / c.in : 0;
        for (int x = edge + 1; x < c.out - edge; ++x)
            EXPECT_GT(channel(out[x], 0), channel(out[x - 1], 0)) << c.in << "->" << c.out << " at " << x;
        EXPECT_GE(channel(out.front(), 0), 0);
        EXPECT_LE(channel(out.back(), 0), 6 * (c.in - 1));
    }
}

// A flat picture stays flat at every size: no seam between output pixels
// and no darkened border where filters meet the edges.
TEST(Resample, FlatPictureStaysFlatWithoutSeams)
{
    const std::uint32_t colours[] = {0xff3a7bc2u, 0x80c0ff10u};
    const int sizes[][2] = {{7, 5}, {13, 9}, {15, 10}, {30, 20}, {31, 21}, {45, 31}};
    for (const std::uint32_t colour : colours) {
        const std::vector<std::uint32_t> src(20 * 14, colour);
        for (const auto& s : sizes) {
            const auto out = resample(src, 20, 14, s[0], s[1]);
            ASSERT_EQ(out.size(), static_cast<std::size_t>(s[0] * s[1]));
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], colour)
                    << std::hex << colour << " at " << std::dec << s[0] << "x" << s[1] << " pixel " << i;
        }
    }
}

// Any shrinking ratio gives the exact area mean: with hundreds of source
// pixels to an output pixel, every box weight must stay non-negative and
// the weights sum to exactly one. Each ratio from 2:1 to 1000:1, whole (r
// to 1) and not (3r + 1 to 3), along a row and down a column, over varied
// opaque greys and a varied translucent colour; each output pixel within
// two levels of the mean computed exactly (the weights are whole 1/16384
// steps: over a thousand taps, and with a translucent colour divided back
// by its alpha, a pixel may round a level further than one tap would).
TEST(Resample, EveryRatioUpToAThousandGivesTheAreaMean)
{
    struct Source {
        const char* name;
        std::uint32_t (*pixel)(int x);
    };
    const Source sources[] = {
        {"greys", [](int x) { return 0xff000000u | 0x010101u * static_cast<std::uint32_t>(x * 37 % 256); }},
        {"translucent", [](int x) { return 0x80000000u | static_cast<std::uint32_t>(x * 53 % 256) << 8; }},
    };
    int wrong = 0;
    for (const Source& source : sources) {
        for (int r = 2; r <= 1000; ++r) {
            for (const auto& [in, out] : {std::pair{r, 1}, std::pair{3 * r + 1, 3}}) {
                std::vector<std::uint32_t> src(static_cast<std::size_t>(in));
                for (int x = 0; x < in; ++x)
                    src[x] = source.pixel(x);
                for (const bool across : {true, false}) {
                    const auto got = across ? resample(src, in, 1, out, 1) : resample(src, 1, in, 1, out);
                    ASSERT_EQ(got.size(), static_cast<std::size_t>(out));
                    for (int i = 0; i < out; ++i) {
                        // The exact premultiplied mean over [i·in/out, (i+1)·in/out).
                        double sum[4] = {};
                        for (int x = 0; x < in; ++x) {
                            const double overlap =
                                std::max(0.0, std::min((x + 1.0) * out, (i + 1.0) * in) - std::max(x * 1.0 * out, i * 1.0 * in));
                            const double a = src[x] >> 24;
                            sum[0] += overlap * a;
                            for (int c = 1; c < 4; ++c)
                                sum[c] += overlap * a * channel(src[x], 8 * (3 - c));
                        }
                        const double alpha = sum[0] / in;
                        bool near = std::abs(channel(got[i], 24) - alpha) <= 2;
                        for (int c = 1; c < 4; ++c)
                            near = near && std::abs(channel(got[i], 8 * (3 - c)) - sum[c] / sum[0]) <= 2;
                        if (!near && ++wrong <= 5)
                            ADD_FAILURE() << source.name << " " << in << " to " << out << (across ? " across" : " down")
                                          << ", pixel " << i << ": " << std::hex << got[i] << std::dec
                                          << ", the mean alpha " << alpha << " and colour " << sum[1] / sum[0] << " "
                                          << sum[2] / sum[0] << " " << sum[3] / sum[0];
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "output pixels off the area mean";
}

// The same size gives back every pixel, translucent ones too.
TEST(Resample, SameSizeIsTheIdentity)
{
    std::vector<std::uint32_t> src(9 * 6);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] =
            (static_cast<std::uint32_t>(i * 37 % 256) << 24) | static_cast<std::uint32_t>(i * 2654435761u & 0xffffff);
    const auto out = resample(src, 9, 6, 9, 6);
    for (std::size_t i = 0; i < src.size(); ++i)
        if (src[i] >> 24 != 0)
            ASSERT_EQ(out[i], src[i]) << i;
        else
            ASSERT_EQ(out[i], 0u) << i;
}

// Transparent pixels keep whatever colour they were stored with (red
// here); averaged straight, it would tint the edge of the blue beside it.
TEST(Resample, TransparentPixelsGiveNoColour)
{
    const int w = 8, h = 4;
    std::vector<std::uint32_t> src(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src[y * w + x] = x < 3 ? 0x00ff0000u : 0xff0000ffu;
    for (const int ow : {6, 5, 12, 16}) {
        const auto out = resample(src, w, h, ow, h);
        for (int x = 0; x < ow; ++x) {
            const std::uint32_t p = out[x];
            if (p >> 24 == 0)
                continue;
            EXPECT_EQ(p & 0xffffffu, 0x0000ffu) << ow << " column " << x << ": " << std::hex << p;
        }
    }
}

// Laid over any background by the compositing rule, a shrunk translucent
// picture gives, per pixel, the mean of what its source pixels give.
TEST(Resample, CompositingRuleHoldsPerOutputPixel)
{
    const int w = 12, h = 12;
    std::vector<std::uint32_t> src(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src[y * w + x] = (static_cast<std::uint32_t>((x * 41 + y * 13) % 256) << 24) |
                             static_cast<std::uint32_t>((x * 997 + y * 7919) * 2654435761u & 0xffffff);
    const auto out = resample(src, w, h, 6, 6);  // whole 2 x 2 blocks
    for (const std::uint32_t beneath : {0xffffffffu, 0xff000000u, 0xff2080c0u}) {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                for (int shift = 0; shift <= 16; shift += 8) {
                    int mean = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const std::uint32_t s = src[(2 * y + dy) * w + 2 * x + dx];
                            mean += assets::blendChannel(channel(beneath, shift), channel(s, shift), s >> 24);
                        }
                    const std::uint32_t o = out[y * 6 + x];
                    const int laid = assets::blendChannel(channel(beneath, shift), channel(o, shift), o >> 24);
                    EXPECT_NEAR(laid, mean / 4.0, 2.0) << x << "," << y << " shift " << shift;
                }
    }
}

// Rows a damaged picture never had are not read, and output rows that would
// need them are left out; the ones kept match the whole picture's.
TEST(Resample, MissingRowsStayMissing)
{
    const int w = 10, h = 20;
    std::vector<std::uint32_t> src(w * h);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = 0xff000000u | static_cast<std::uint32_t>(i * 40503u & 0xffffff);
    struct Case {
        int rows, outHeight, expectedRows;
    };
    for (const Case c : {Case{8, 15, 6}, Case{8, 30, 12}, Case{7, 15, 5}, Case{0, 15, 0}, Case{20, 15, 15}}) {
        auto reader = [&](int y, std::uint32_t* out) {
            ASSERT_LT(y, c.rows) << "read a missing row";
            std::copy_n(src.begin() + y * w, w, out);
        };
        const auto part = resamplePixels(reader, w, h, c.rows, 15, c.outHeight);
        EXPECT_EQ(part.size(), static_cast<std::size_t>(15 * c.expectedRows)) << c.rows << " -> " << c.outHeight;
        if (c.outHeight < h) {  // box filter: kept rows equal the whole picture's
            const auto whole = resample(src, w, h, 15, c.outHeight);
            EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin()));
        }
    }

    // A JPEG is resampled from its decoded rows only, so not before its
    // decode (whose error its own draw reports once).
    auto jpeg = assets::Picture::fromPayload(jpegPayload(encodeJpeg(testCard(64, 64))));
    ASSERT_TRUE(jpeg.ok());
    EXPECT_TRUE(jpeg.value().resampled(48, 48).isEmpty());
    ASSERT_FALSE(jpeg.value().decode().has_value());
    const assets::Picture copy = jpeg.value().resampled(48, 48);
    EXPECT_EQ(copy.rowsAvailable(), 48);
    EXPECT_EQ(copy.format(), assets::PictureFormat::Jpeg);
    EXPECT_FALSE(copy.isTransparent());
}

// A glyph shrunk and enlarged: opaque exactly where more than half of a
// pixel is covered, and only the glyph's own colour there, never a mix with
// its transparent colour.
TEST(Resample, GlyphKeepsItsColourAndTheMajorityMask)
{
    const std::uint32_t key = 0xff00ff, ink = 0x1c9b3a;
    // 8 x 8: a 3-pixel stroke at columns 2..4; the bottom-left pixel is the key.
    const Bytes bmp = makeBmp(8, 8, [&](int x, int y) { return (x >= 2 && x <= 4 && y < 7) ? ink : key; });
    auto glyph = assets::Glyph::fromPayload(glyphPayload(bmp));
    ASSERT_TRUE(glyph.ok());
    for (const int size : {6, 4, 12, 16}) {
        const assets::Glyph g = glyph.value().resampled(size, size);
        ASSERT_EQ(g.width(), size);
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (g.isOpaqueAt(x, y)) {
                    ++opaque;
                    ASSERT_EQ(g.pixelAt(x, y), ink) << size << " at " << x << "," << y;
                }
        EXPECT_GT(opaque, 0) << size;
    }
    // Halving: columns 2,3 (whole) -> opaque; columns 4,5 (half) -> not.
    const assets::Glyph half = glyph.value().resampled(4, 4);
    EXPECT_TRUE(half.isOpaqueAt(1, 0));
    EXPECT_FALSE(half.isOpaqueAt(2, 0));
    EXPECT_FALSE(half.isOpaqueAt(0, 0));
}

TEST(Resample, CoverageMaskIsAveraged)
{
    const std::vector<std::uint8_t> coverage = {0, 255, 255, 255, 0, 0, 255, 255, 128, 128, 0, 0};
    const assets::CoverageMask mask{coverage, 4, 3};
    std::vector<std::uint8_t> storage;
    const assets::CoverageMask half = assets::resampleCoverage(mask, 2, 3, storage);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(half.coverage.begin(), half.coverage.end()),
              (std::vector<std::uint8_t>{128, 255, 0, 255, 128, 0}));
    EXPECT_TRUE(assets::resampleCoverage({}, 2, 2, storage).empty());
}

}  // namespace
}  // namespace vm::test
