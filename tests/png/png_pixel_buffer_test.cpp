// The pixel buffer size told from the header alone is the one the decoder
// then allocates, so a picture batch's arena holds every picture's pixels:
// for each colour type and depth, with and without transparency, on both
// whole-stream paths, and none promised where the buffer grows as rows
// arrive (interlaced, very large) or the header cannot be read.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/pixel_arena.h"
#include "assets/png/png_decoder.h"
#include "tests/png/png_fixtures.h"

namespace vm::png::testing {
namespace {

// Each picture goes through three steps: the size is asked for, the stream is decoded with a
// reservation of exactly that size, then decoded again without one. The arena must hold the pixels
// just where a size was told, and both decodes must give equal pixels.
TEST(PngPixelBuffer, TheToldSizeIsTheBufferTheDecoderTakes)
{
    struct Case {
        const char* what;
        Picture picture;
        bool told;
    };
    const auto make = [](std::uint32_t w, std::uint32_t h, int type, int depth, bool interlaced = false) {
        Picture p;
        p.width = w;
        p.height = h;
        p.colourType = type;
        p.bitDepth = depth;
        p.interlaced = interlaced;
        // A full palette for the depth, so 4 bits give 16 entries and 48 bytes.
        if (type == 3)
            for (int i = 0; i < (1 << depth) * 3; ++i)
                p.palette.push_back(static_cast<std::uint8_t>(i * 37));
        return p;
    };
    Picture keyed = make(31, 9, 2, 8);
    keyed.transparency = {0, 10, 0, 20, 0, 30};
    // clang-format off
    const std::vector<Case> cases = {
        {"RGBA 8, unfiltered in place",        make(442, 13, 6, 8),        true},
        {"RGBA 8, one row a word short",       make(7, 5, 6, 8),           true},
        {"RGBA 16",                            make(9, 6, 6, 16),          true},
        {"RGB 8",                              make(33, 7, 2, 8),          true},
        {"RGB 8 with a colour key",            keyed,                      true},
        {"grey 1",                             make(13, 5, 0, 1),          true},
        {"grey and alpha 16",                  make(5, 4, 4, 16),          true},
        {"palette 4",                          make(10, 3, 3, 4),          true},
        {"interlaced RGBA",                    make(20, 20, 6, 8, true),   false},
        {"over 4 Mi pixels",                   make(2100, 2000, 0, 1),     false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Bytes png = encodeWithLibpng(c.picture);
        const std::size_t told = pixelBufferBytes(png);
        EXPECT_EQ(told > 0, c.told) << c.what;
        // A false `told` multiplies the bound down to 0, so only promised sizes are held to four
        // bytes a pixel; 33 x 7 needs at least 924.
        EXPECT_GE(told, std::size_t{c.picture.width} * c.picture.height * 4 * c.told) << c.what;

        const std::vector<std::size_t> sizes{told};
        // Sized to the told bytes alone, with no slack. The arena is declared before the decoded
        // image, so it outlives the pixels it may hold.
        assets::PixelArena arena(sizes);
        auto fromArena = [&] {
            // The reservation ends with the lambda, so the image is checked after its share is
            // gone and the next decode runs without one.
            const assets::ArenaReservation share(arena, told);
            return decode(png);
        }();
        ASSERT_TRUE(fromArena.ok()) << c.what << ": " << fromArena.error().message;
        EXPECT_EQ(arena.holds(fromArena.value().pixels.data()), c.told) << c.what;
        const auto fromHeap = decode(png);
        ASSERT_TRUE(fromHeap.ok()) << c.what;
        EXPECT_TRUE(fromArena.value().pixels == fromHeap.value().pixels) << c.what;
    }
}

TEST(PngPixelBuffer, NothingIsToldOfAHeaderThatCannotBeRead)
{
    Picture p;
    p.width = 12;
    p.height = 12;
    const Bytes good = encodeWithLibpng(p);
    // 576 bytes of pixels and 12 more, which is also the length of the filtered data: 12 rows of a
    // filter byte and 48 bytes.
    ASSERT_EQ(pixelBufferBytes(good), 12u * 12 * 4 + 4 * 3);
    // Offsets count from the 8-byte signature: the IHDR length is at 8, its type at 12, width at
    // 16, height at 20 and depth at 24. Cutting at 28 loses the last of the 13 data bytes, at
    // offset 28.
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // clang-format off
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"no bytes",                  {}},
        {"cut inside IHDR",           Bytes(good.begin(), good.begin() + 28)},
        {"a wrong signature",         changed(1, 'Q')},
        {"IHDR not 13 bytes long",    changed(11, 14)},
        {"the first chunk not IHDR",  changed(12, 'i')},
        {"a width of 0",              changed(16 + 3, 0)},
        {"a depth RGBA has not",      changed(16 + 8, 3)},
    };
    // clang-format on
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(pixelBufferBytes(bytes), 0u) << what;
}

}  // namespace
}  // namespace vm::png::testing
