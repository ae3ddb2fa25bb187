// The fast paths against the plain rules, exhaustively where the input space
// allows: Paeth over every (a, b, c), the row loops against the byte-by-byte
// definition, and the 16-to-8-bit reduction over every 16-bit value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "assets/png/expand.h"
#include "assets/png/png_decoder.h"
#include "assets/png/unfilter.h"
#include "tests/png/png_fixtures.h"
#include "tests/support/libpng_oracle.h"

namespace vm::png::testing {
namespace {

TEST(PngFilters, PaethFormsAgreeOnAllInputs)
{
    std::uint32_t mismatches = 0;
    for (std::uint32_t v = 0; v < (1u << 24); ++v) {
        const auto a = static_cast<std::uint8_t>(v), b = static_cast<std::uint8_t>(v >> 8),
                   c = static_cast<std::uint8_t>(v >> 16);
        const std::uint8_t expected = paethReference(a, b, c);
        mismatches += paethFast(a, b, c) != expected;
        // The SIMD kernel, with the same triple rotated through its lanes.
        const std::uint32_t lanes = paethLanes(v & 0xffffff, (v >> 8) | (v << 16), (v >> 16) | (v << 8));
        mismatches += static_cast<std::uint8_t>(lanes) != expected;
        mismatches += static_cast<std::uint8_t>(lanes >> 8) != paethReference(b, c, a);
        mismatches += static_cast<std::uint8_t>(lanes >> 16) != paethReference(c, a, b);
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(PngFilters, RowLoopsMatchTheDefinition)
{
    std::mt19937 random(12345);
    for (int bpp : {1, 2, 3, 4, 6, 8})
        for (std::uint8_t filter = 0; filter <= 4; ++filter)
            for (std::size_t pixels : {1u, 2u, 3u, 4u, 5u, 7u, 16u, 17u, 100u, 1023u}) {
                SCOPED_TRACE("bpp " + std::to_string(bpp) + " filter " + std::to_string(filter) + " pixels " +
                             std::to_string(pixels));
                const std::size_t length = pixels * static_cast<std::size_t>(bpp);
                std::vector<std::uint8_t> prior(length), row(length);
                for (auto& b : prior)
                    b = static_cast<std::uint8_t>(random());
                for (auto& b : row)
                    b = static_cast<std::uint8_t>(random());
                auto expected = row;
                ASSERT_TRUE(unfilterRowReference(filter, expected.data(), prior.data(), length, bpp));
                ASSERT_TRUE(unfilterRow(filter, row.data(), prior.data(), length, bpp));
                ASSERT_EQ(row, expected);
            }
    std::uint8_t byte = 0;
    EXPECT_FALSE(unfilterRow(5, &byte, &byte, 1, 1));
    EXPECT_FALSE(unfilterRow(255, &byte, &byte, 1, 4));
}

// Filters a wanted decoded row the way an encoder does, so that unfiltering
// must give it back.
std::vector<std::uint8_t> filtered(std::uint8_t filter, const std::vector<std::uint8_t>& decoded,
                                   const std::vector<std::uint8_t>& prior)
{
    std::vector<std::uint8_t> out(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const std::uint8_t a = i >= 4 ? decoded[i - 4] : 0, b = prior[i], c = i >= 4 ? prior[i - 4] : 0;
        const int predicted = filter == 3 ? (a + b) / 2 : paethReference(a, b, c);
        out[i] = static_cast<std::uint8_t>(decoded[i] - predicted);
    }
    return out;
}

// The 4-byte-pixel rows meet every input of their predictor: pixel 2k
// decodes to a (and lies above-left as c), pixel 2k + 1 has b above it, so
// every (a, b) pair for Average and every (a, b, c) triple for Paeth is
// predicted once in some lane.
TEST(PngFilters, FourBytePixelRowsMeetEveryPredictorInput)
{
    for (std::uint8_t filter : {std::uint8_t{3}, std::uint8_t{4}}) {
        const std::uint32_t inputs = filter == 3 ? 1u << 16 : 1u << 24;
        std::vector<std::uint8_t> decoded(inputs / 4 * 8), prior(inputs / 4 * 8);
        for (std::uint32_t v = 0; v < inputs; ++v) {
            const std::size_t pair = v / 4 * 8, lane = v % 4;
            decoded[pair + lane] = static_cast<std::uint8_t>(v);         // a
            prior[pair + 4 + lane] = static_cast<std::uint8_t>(v >> 8);  // b
            prior[pair + lane] = static_cast<std::uint8_t>(v >> 16);     // c
            decoded[pair + 4 + lane] = static_cast<std::uint8_t>(v * 7 + 3);
        }
        auto row = filtered(filter, decoded, prior);
        ASSERT_TRUE(unfilterRow(filter, row.data(), prior.data(), row.size(), 4));
        EXPECT_TRUE(row == decoded) << "filter " << int{filter};
    }
}

// Two Average or Paeth rows undone together meet every input of their
// predictor in each row: the second row takes the first row's pattern above
// (pixel 2k decodes to a, pixel 2k + 1 has b above, pixel 2k has c above),
// and the first row, whose pixel 2k is that c, meets every (a, b, c) from
// its own prior row.
TEST(PngFilters, RowPairsMeetEveryPredictorInput)
{
    for (std::uint8_t filter : {std::uint8_t{3}, std::uint8_t{4}}) {
        const std::uint32_t inputs = 1u << 24;
        std::vector<std::uint8_t> prior(inputs / 4 * 8), first(inputs / 4 * 8), second(inputs / 4 * 8);
        for (std::uint32_t v = 0; v < inputs; ++v) {
            const std::size_t pair = v / 4 * 8, lane = v % 4;
            second[pair + lane] = static_cast<std::uint8_t>(v);          // a of the second row
            first[pair + 4 + lane] = static_cast<std::uint8_t>(v >> 8);  // its b
            first[pair + lane] = static_cast<std::uint8_t>(v >> 16);     // its c, and a of the first row
            prior[pair + 4 + lane] = static_cast<std::uint8_t>(v);       // b of the first row
            prior[pair + lane] = static_cast<std::uint8_t>(v >> 8);      // c of the first row
            second[pair + 4 + lane] = static_cast<std::uint8_t>(v * 7 + 3);
        }
        auto one = filtered(filter, first, prior);
        auto two = filtered(filter, second, first);
        unfilterPair4(filter, one.data(), two.data(), prior.data(), one.size());
        EXPECT_TRUE(one == first) << "filter " << int{filter};
        EXPECT_TRUE(two == second) << "filter " << int{filter};
    }
}

// Short rows: fewer pixels than the second row lags behind, and around it.
TEST(PngFilters, RowPairsOfAnyLengthMatchTwoRows)
{
    std::mt19937 random(777);
    for (std::uint8_t filter : {std::uint8_t{3}, std::uint8_t{4}})
        for (std::size_t pixels : {1u, 2u, 3u, 4u, 5u, 6u, 8u, 9u, 33u}) {
            SCOPED_TRACE("filter " + std::to_string(filter) + " pixels " + std::to_string(pixels));
            std::vector<std::uint8_t> prior(pixels * 4), first(pixels * 4), second(pixels * 4);
            for (auto* v : {&prior, &first, &second})
                for (auto& b : *v)
                    b = static_cast<std::uint8_t>(random());
            auto expectedFirst = first, expectedSecond = second;
            ASSERT_TRUE(unfilterRowReference(filter, expectedFirst.data(), prior.data(), prior.size(), 4));
            ASSERT_TRUE(unfilterRowReference(filter, expectedSecond.data(), expectedFirst.data(), prior.size(), 4));
            unfilterPair4(filter, first.data(), second.data(), prior.data(), prior.size());
            ASSERT_EQ(first, expectedFirst);
            ASSERT_EQ(second, expectedSecond);
        }
}

// Rows a stride apart with a filter byte between them, as they lie in the
// inflated data. In every row, pixel 2k of a pair decodes to v and pixel
// 2k + 1 to v >> 8 (each row with its own order of v), so the next row's
// pixel 2k + 1 has a = its own pixel 2k and b = that v >> 8: every (a, b)
// pair of Average in each byte of the pixel, in each row of the run. The
// pattern is laid once from pixel 0 and once from pixel 1, so that those
// pixels fall on every step of the four-pixel body loops.
TEST(PngFilters, AverageRunsMeetEveryPredictorInput)
{
    const std::uint32_t inputs = 1u << 16;
    for (const auto& kernel : averageRunPaths())
        for (std::size_t shift : {0u, 1u}) {
            if (!cpu::runs(kernel)) {
                std::cout << "[ SKIPPED  ] " << kernel.name << " rows: not on this CPU\n";
                break;
            }
            SCOPED_TRACE(std::string(kernel.name) + " rows, shift " + std::to_string(shift));
            const std::size_t length = 4 * shift + inputs / 4 * 8 + 4 * 5;  // and a tail not a multiple of the step
            const std::size_t stride = length + 1;
            std::vector<std::vector<std::uint8_t>> decoded(kernel.entry.rows + 1, std::vector<std::uint8_t>(length));
            for (std::size_t r = 0; r <= kernel.entry.rows; ++r) {
                for (std::size_t i = 0; i < length; ++i)
                    decoded[r][i] = static_cast<std::uint8_t>(i * 31 + r);
                for (std::uint32_t v = 0; v < inputs; ++v) {
                    const std::size_t pair = 4 * shift + v / 4 * 8, lane = v % 4;
                    const std::uint32_t w = v ^ static_cast<std::uint32_t>(r * 0x1357);
                    decoded[r][pair + lane] = static_cast<std::uint8_t>(w);           // a, for this row's pixel 2k + 1
                    decoded[r][pair + 4 + lane] = static_cast<std::uint8_t>(w >> 8);  // b, for the next row's
                }
            }
            // decoded[0] is the prior row; the rest are the run.
            std::vector<std::uint8_t> data(kernel.entry.rows * stride);
            for (std::size_t r = 0; r < kernel.entry.rows; ++r) {
                data[r * stride] = 3;
                const auto row = filtered(3, decoded[r + 1], decoded[r]);
                std::copy(row.begin(), row.end(), data.begin() + static_cast<std::ptrdiff_t>(r * stride + 1));
            }
            kernel.entry.undo(data.data() + 1, stride, decoded[0].data(), length);
            for (std::size_t r = 0; r < kernel.entry.rows; ++r) {
                EXPECT_EQ(data[r * stride], 3) << "filter byte of row " << r << " overwritten";
                EXPECT_TRUE(std::equal(decoded[r + 1].begin(), decoded[r + 1].end(),
                                       data.begin() + static_cast<std::ptrdiff_t>(r * stride + 1)))
                    << "row " << r;
            }
        }
}

// Every row length up to well past the rows' lag and the body step, against
// the rows undone one by one with the plain rule; bytes between the rows and
// after the last must stay as they were.
TEST(PngFilters, AverageRunsOfAnyLengthMatchRowByRow)
{
    std::mt19937 random(4242);
    for (const auto& kernel : cpu::runnable(averageRunPaths()))
        for (std::size_t pixels = 1; pixels <= 70; ++pixels)
            for (std::size_t gap : {1u, 5u}) {
                SCOPED_TRACE(std::string(kernel.name) + " rows, pixels " + std::to_string(pixels) + " gap " +
                             std::to_string(gap));
                const std::size_t length = pixels * 4, stride = length + gap;
                std::vector<std::uint8_t> prior(length), data(kernel.entry.rows * stride + 16);
                for (auto& b : prior)
                    b = static_cast<std::uint8_t>(random());
                for (auto& b : data)
                    b = static_cast<std::uint8_t>(random());
                auto expected = data;
                const std::uint8_t* above = prior.data();
                for (std::size_t r = 0; r < kernel.entry.rows; ++r) {
                    ASSERT_TRUE(unfilterRowReference(3, expected.data() + r * stride, above, length, 4));
                    above = expected.data() + r * stride;
                }
                kernel.entry.undo(data.data(), stride, prior.data(), length);
                ASSERT_EQ(data, expected);
            }
}

// The 8-bit RGBA packing on every path this CPU runs, a byte shuffle,
// against the words' definition: every value in every byte of a 40-pixel
// row (five AVX2 steps), and rows of every length up to it read from every
// alignment, each from its own allocation of exactly its bytes.
TEST(PngFilters, RgbaPackingOnEveryPathMatchesTheDefinition)
{
    for (const auto& path : cpu::runnable(packRgba8Paths()))
        for (std::uint32_t width = 0; width <= 40; ++width)
            for (std::size_t offset = 0; offset < 4; ++offset)
                for (std::uint32_t v = 0; v < 256; v += width == 40 && offset == 0 ? 1 : 51) {
                    std::vector<std::uint8_t> row(offset + 4 * std::size_t{width});
                    for (std::size_t i = 0; i < row.size(); ++i)
                        row[i] = static_cast<std::uint8_t>(i * 29 + v);
                    std::vector<std::uint32_t> out(width + 1, 0x5a5a5a5au);
                    path.entry(row.data() + offset, out.data(), width);
                    for (std::uint32_t x = 0; x < width; ++x) {
                        const std::uint8_t* p = row.data() + offset + 4 * x;
                        ASSERT_EQ(out[x], std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 |
                                              std::uint32_t{p[1]} << 8 | p[2])
                            << "path " << path.name << " width " << width << " pixel " << x;
                    }
                    ASSERT_EQ(out[width], 0x5a5a5a5au) << "written past the row";
                }
}

TEST(PngFilters, SixteenBitReductionRoundsToNearest)
{
    for (std::uint32_t v = 0; v < 65536; ++v) {
        const std::uint32_t nearest = (v * 2 + 257) / (2 * 257);  // round(v / 257), halves never occur
        ASSERT_EQ(reduce16(v), nearest) << v;
    }
}

// Every 16-bit grey value in one picture, against libpng's png_set_scale_16;
// every 1-, 2- and 4-bit value against its expansion.
TEST(PngFilters, ReductionAndScalingMatchLibpng)
{
    Picture p;
    p.width = 256;
    p.height = 256;
    p.colourType = 0;
    p.bitDepth = 16;
    p.rows.assign(256, Bytes(512));
    for (std::uint32_t v = 0; v < 65536; ++v) {
        p.rows[v >> 8][2 * (v & 0xff)] = static_cast<std::uint8_t>(v >> 8);
        p.rows[v >> 8][2 * (v & 0xff) + 1] = static_cast<std::uint8_t>(v);
    }
    const Bytes png = encodeWithLibpng(p);
    const auto image = decode(png);
    ASSERT_TRUE(image.ok()) << image.error().message;
    const auto expected = vm::oracle::decodeWithLibpng(png);
    ASSERT_TRUE(expected.ok()) << expected.error().message;
    EXPECT_EQ(image.value().pixels, expected.value().pixels);

    for (int depth : {1, 2, 4}) {
        Picture low;
        low.colourType = 0;
        low.bitDepth = depth;
        low.width = 1u << depth;
        low.height = 1;
        low.rows.assign(1, Bytes((low.width * depth + 7) / 8));
        for (std::uint32_t v = 0; v < low.width; ++v)
            low.rows[0][v * depth / 8] |= static_cast<std::uint8_t>(v << (8 - depth * (1 + v % (8 / depth))));
        const auto grey = decode(encodeWithLibpng(low));
        ASSERT_TRUE(grey.ok()) << grey.error().message;
        const std::uint32_t step = 255u / ((1u << depth) - 1);  // 255, 85, 17
        for (std::uint32_t v = 0; v < low.width; ++v)
            EXPECT_EQ(grey.value().pixels[v], 0xff000000u | (v * step) * 0x010101u) << depth << " " << v;
    }
}

}  // namespace
}  // namespace vm::png::testing
