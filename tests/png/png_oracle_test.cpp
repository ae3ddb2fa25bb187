// Every colour type × bit depth × interlace, with and without tRNS, decoded
// by us and by libpng; the pixels must agree exactly.

#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>

#include "assets/png/png_decoder.h"
#include "tests/png/png_fixtures.h"
#include "tests/support/libpng_oracle.h"

namespace vm::png::testing {
namespace {

struct Case {
    const char* name;
    int colourType;
    int bitDepth;
    int paletteEntries;  // palette images: PLTE size
    Bytes transparency;  // tRNS data, empty for none
};

// Grey keys are chosen in range for their depth; RGB keys at 8 bits have a
// zero high byte, as the standard requires.
// clang-format off
const Case kCases[] = {
    {"grey1", 0, 1, 0, {}},           {"grey2", 0, 2, 0, {}},
    {"grey4", 0, 4, 0, {}},           {"grey8", 0, 8, 0, {}},
    {"grey16", 0, 16, 0, {}},         {"grey1_key", 0, 1, 0, {0, 1}},
    {"grey2_key", 0, 2, 0, {0, 2}},   {"grey4_key", 0, 4, 0, {0, 9}},
    {"grey8_key", 0, 8, 0, {0, 200}}, {"grey16_key", 0, 16, 0, {0x12, 0x34}},
    {"rgb8", 2, 8, 0, {}},            {"rgb16", 2, 16, 0, {}},
    {"rgb8_key", 2, 8, 0, {0, 10, 0, 20, 0, 30}},
    {"rgb16_key", 2, 16, 0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}},
    {"palette1", 3, 1, 2, {}},        {"palette2", 3, 2, 4, {}},
    {"palette4", 3, 4, 11, {}},       {"palette8", 3, 8, 256, {}},
    {"palette8_short", 3, 8, 37, {}},
    {"palette2_alpha", 3, 2, 4, {0, 128}},
    {"palette8_alpha", 3, 8, 200, {0, 50, 100, 150, 200, 250, 255, 1}},
    {"grey_alpha8", 4, 8, 0, {}},     {"grey_alpha16", 4, 16, 0, {}},
    {"rgba8", 6, 8, 0, {}},           {"rgba16", 6, 16, 0, {}},
};
// clang-format on

struct Shape {
    const char* name;
    std::uint32_t width, height;
};

// Sizes that leave partial bytes at row ends and empty Adam7 passes.
const Shape kShapes[] = {{"1x1", 1, 1}, {"3x2", 3, 2}, {"7x9", 7, 9}, {"33x17", 33, 17}, {"64x5", 64, 5}};

Picture pictureFor(const Case& c, const Shape& s, bool interlaced)
{
    Picture p;
    p.width = s.width;
    p.height = s.height;
    p.colourType = c.colourType;
    p.bitDepth = c.bitDepth;
    p.interlaced = interlaced;
    p.transparency = c.transparency;
    for (int i = 0; i < c.paletteEntries; ++i) {
        p.palette.push_back(static_cast<std::uint8_t>(i * 37));
        p.palette.push_back(static_cast<std::uint8_t>(255 - i));
        p.palette.push_back(static_cast<std::uint8_t>(i * 11 + 5));
    }
    p.seed = s.width * 131 + s.height;
    return p;
}

TEST(PngOracle, EveryFormatMatchesLibpng)
{
    for (const Case& c : kCases)
        for (const Shape& s : kShapes)
            for (bool interlaced : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " " + s.name + (interlaced ? " adam7" : " plain"));
                const Bytes png = encodeWithLibpng(pictureFor(c, s, interlaced));
                const auto expected = vm::oracle::decodeWithLibpng(png);
                ASSERT_TRUE(expected.ok()) << expected.error().message;
                const auto decoded = decodeDetailed(png);
                ASSERT_TRUE(decoded.ok()) << decoded.error().message;
                EXPECT_EQ(decoded.value().consumed, png.size());
                const Image& image = decoded.value().image;
                EXPECT_EQ(image.width, expected.value().width);
                EXPECT_EQ(image.height, expected.value().height);
                EXPECT_EQ(image.hasAlpha, c.colourType >= 4 || !c.transparency.empty());
                ASSERT_EQ(image.pixels, expected.value().pixels);
                if (!c.transparency.empty() && s.width * s.height >= 6) {
                    // The fixture plants the key (or uses the entries), so tRNS must show.
                    const auto& px = image.pixels;
                    EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](std::uint32_t v) { return (v >> 24) != 255; }));
                }
            }
}

// Each filter type on its own, on a larger 8-bit RGBA picture (the format of
// every asset) and on 3- and 6-byte pixels, exercises each unfilter path.
TEST(PngOracle, EachFilterTypeMatchesLibpng)
{
    const struct {
        int colourType, bitDepth;
    } formats[] = {{6, 8}, {2, 8}, {2, 16}, {4, 8}, {0, 8}, {6, 16}};
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                           PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    for (const auto& f : formats)
        for (int filter : filters) {
            SCOPED_TRACE("colour type " + std::to_string(f.colourType) + " depth " + std::to_string(f.bitDepth) +
                         " filter mask " + std::to_string(filter));
            Picture p;
            p.width = 97;
            p.height = 23;
            p.colourType = f.colourType;
            p.bitDepth = f.bitDepth;
            const Bytes png = encodeWithLibpng(p, filter);
            const auto image = decode(png);
            ASSERT_TRUE(image.ok()) << image.error().message;
            const auto expected = vm::oracle::decodeWithLibpng(png);
            ASSERT_TRUE(expected.ok()) << expected.error().message;
            ASSERT_EQ(image.value().pixels, expected.value().pixels);
        }
}

}  // namespace
}  // namespace vm::png::testing
