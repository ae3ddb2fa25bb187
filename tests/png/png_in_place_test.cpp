// Plain 8-bit RGBA inflated at once is unfiltered and turned into pixels in
// the raster's own memory, each row moved down over itself and the rows done
// before it. Over every row width up to well past the widest vector step (so
// every tail and lane of the packing and unfiltering loops), every height up
// to 20 and one of 40, every filter alone and sequences of filters that make
// the rows undone together (runs of eight and four Average rows, pairs of
// Average or Paeth rows) cut at every height, the pictures must equal the
// streamed ones and libpng's; a bad filter type anywhere must give the
// streamed error, word for word.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "assets/png/chunk_reader.h"
#include "assets/png/png_decoder.h"
#include "assets/png/unfilter.h"
#include "assets/png/whole_stream.h"
#include "tests/png/png_fixtures.h"
#include "tests/support/libpng_oracle.h"

namespace vm::png::testing {
namespace {

constexpr std::uint32_t kMaxWidth = 70;
constexpr std::uint32_t kTall = 40;

// Filters each decoded row as an encoder would, with the filter given for
// its row, and lays them out as the inflated data: filter byte, then bytes.
Bytes filterRows(const std::vector<Bytes>& rows, const std::vector<std::uint8_t>& filters)
{
    Bytes raw;
    const Bytes none(rows[0].size(), 0);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const Bytes& row = rows[y];
        const Bytes& prior = y == 0 ? none : rows[y - 1];
        raw.push_back(filters[y]);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = prior[i], c = i >= 4 ? prior[i - 4] : 0;
            int predicted = 0;
            switch (filters[y]) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4:
                predicted = paethReference(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                           static_cast<std::uint8_t>(c));
                break;
            default: break;
            }
            raw.push_back(static_cast<std::uint8_t>(row[i] - predicted));
        }
    }
    return raw;
}

// The zlib stream of `raw` over three IDAT chunks where it is long enough
// (so that the whole-stream path gathers them), as a stream and as chunks.
struct Stream {
    Bytes png;
    std::vector<Bytes> idat;
};

Stream rgbaStream(std::uint32_t width, std::uint32_t height, const Bytes& raw)
{
    const Bytes z = zlibCompress(raw);
    Stream s;
    const std::size_t third = z.size() / 3;
    for (std::size_t from = 0, k = 0; k < 3; ++k) {
        const std::size_t to = k == 2 ? z.size() : from + third;
        s.idat.emplace_back(z.begin() + static_cast<std::ptrdiff_t>(from), z.begin() + static_cast<std::ptrdiff_t>(to));
        from = to;
    }
    s.png = signature() + ihdr(width, height, 8, 6);
    for (const Bytes& piece : s.idat)
        s.png = s.png + chunk("IDAT", piece);
    s.png = s.png + chunk("IEND", {});
    return s;
}

// Filter sequences, each row's filter; cut to a picture's height.
struct Sequence {
    std::string name;
    std::vector<std::uint8_t> filters;  // kTall of them
};

std::vector<Sequence> sequences()
{
    std::vector<Sequence> out;
    for (std::uint8_t f = 0; f <= 4; ++f)
        out.push_back({"all filter " + std::to_string(f), std::vector<std::uint8_t>(kTall, f)});
    // Eight Average rows, four and one, Paeth and Average pairs, a pair and
    // one left over, runs broken by other filters, and eight more to end.
    out.push_back({"runs", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 3, 3, 1, 3, 3,
                            3, 4, 4, 4, 2, 3, 3, 3, 0, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4}});
    std::mt19937 random(2024);
    Sequence mixed{"random", {}};
    for (std::uint32_t y = 0; y < kTall; ++y)
        mixed.filters.push_back(static_cast<std::uint8_t>(random() % 5));
    out.push_back(mixed);
    return out;
}

std::vector<Bytes> noise(std::uint32_t width, std::uint32_t height, std::mt19937& random)
{
    std::vector<Bytes> rows(height, Bytes(std::size_t{width} * 4));
    for (Bytes& row : rows)
        for (auto& b : row)
            b = static_cast<std::uint8_t>(random());
    return rows;
}

std::vector<IdatChunk> chunksOf(const Stream& s)
{
    std::vector<IdatChunk> out;
    for (const Bytes& piece : s.idat)
        out.push_back({piece, 0});
    return out;
}

std::vector<std::uint32_t> heights()
{
    std::vector<std::uint32_t> out;
    for (std::uint32_t h = 1; h <= 20; ++h)
        out.push_back(h);
    out.push_back(kTall);
    return out;
}

TEST(PngInPlace, EveryWidthHeightAndFilterSequenceMatchesStreamingAndLibpng)
{
    std::mt19937 random(31337);
    for (const Sequence& sequence : sequences())
        for (std::uint32_t height : heights())
            for (std::uint32_t width = 1; width <= kMaxWidth; ++width) {
                SCOPED_TRACE(sequence.name + ", " + std::to_string(width) + " x " + std::to_string(height));
                const std::vector<std::uint8_t> filters(sequence.filters.begin(), sequence.filters.begin() + height);
                const auto rows = noise(width, height, random);
                const Stream s = rgbaStream(width, height, filterRows(rows, filters));

                // The stream is clean, so the whole-stream path takes it.
                Bytes scratch(std::size_t{height} * (std::size_t{width} * 4 + 1));
                ASSERT_TRUE(inflateWhole(chunksOf(s), scratch.data(), scratch.size()));

                const auto whole = decodeDetailed(s.png, Inflation::automatic);
                ASSERT_TRUE(whole.ok()) << whole.error().message;
                const auto streamed = decodeDetailed(s.png, Inflation::streaming);
                ASSERT_TRUE(streamed.ok()) << streamed.error().message;
                const auto libpng = vm::oracle::decodeWithLibpng(s.png);
                ASSERT_TRUE(libpng.ok()) << libpng.error().message;

                const auto& pixels = whole.value().image.pixels;
                ASSERT_EQ(pixels.size(), std::size_t{width} * height);
                ASSERT_EQ(pixels, streamed.value().image.pixels);
                ASSERT_EQ(pixels, libpng.value().pixels);
                // And the words are the rows' bytes, R, G, B, A to 0xAARRGGBB.
                for (std::uint32_t y = 0; y < height; ++y) {
                    const std::uint8_t* p = rows[y].data() + 4 * std::size_t{width - 1};
                    ASSERT_EQ(pixels[std::size_t{y} * width + width - 1],
                              std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
                }
            }
}

// A filter type above 4 on any row, inside a run undone together or not,
// stops the picture with the same error as streaming: the first bad row.
TEST(PngInPlace, AnUnknownFilterAnywhereGivesTheStreamedError)
{
    std::mt19937 random(99);
    const Sequence runs = sequences()[5];
    ASSERT_EQ(runs.name, "runs");
    for (std::uint32_t width : {1u, 2u, 5u, 9u, 33u})
        for (std::uint32_t bad = 0; bad < kTall; ++bad) {
            SCOPED_TRACE("width " + std::to_string(width) + ", bad row " + std::to_string(bad));
            auto filters = runs.filters;
            filters[bad] = static_cast<std::uint8_t>(5 + bad);
            if (bad + 3 < kTall)
                filters[bad + 3] = 255;  // a later bad row is not the one reported
            const Stream s = rgbaStream(width, kTall, filterRows(noise(width, kTall, random), filters));
            const auto whole = decodeDetailed(s.png, Inflation::automatic);
            const auto streamed = decodeDetailed(s.png, Inflation::streaming);
            ASSERT_FALSE(whole.ok());
            ASSERT_FALSE(streamed.ok());
            EXPECT_EQ(whole.error().message, streamed.error().message);
            EXPECT_EQ(faultOf(whole.error()), Fault::filterType);
            EXPECT_EQ(whole.error().message,
                      "PNG: unknown filter type " + std::to_string(5 + bad) + " on row " + std::to_string(bad));
        }
}

}  // namespace
}  // namespace vm::png::testing
