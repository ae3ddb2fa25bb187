// Laying a coverage mask in a pen colour: the per-pixel rule at its ends,
// the case that reads a coverage back exactly, a worked example of the mix
// in linear light, and the clipping. That the rule is Qt's own is shown
// against Qt's drawText (tests/app/caption_art_test.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/picture/coverage_mask.h"

namespace vm::test {
namespace {

using assets::blendCoverage;
using assets::CoverageMask;
using assets::drawCoverageMask;

constexpr std::uint32_t gray(unsigned v) { return 0xff000000u | v << 16 | v << 8 | v; }

TEST(CoverageMask, OverATransparentPixelGivesTheCoverageBackForEveryValue)
{
    // The build-time renderer reads coverage as the alpha of a black pen
    // over a transparent image, where the blend is the plain one.
    for (unsigned c = 0; c < 256; ++c)
        EXPECT_EQ(blendCoverage(0, 0xff000000u, c), c << 24) << c;
}

TEST(CoverageMask, PixelRule)
{
    struct Case {
        const char* what;
        std::uint32_t beneath, pen;
        unsigned coverage;
        std::uint32_t result;
    };
    const Case cases[] = {
        {"no coverage leaves the pixel", 0xff123456u, 0xffabcdefu, 0, 0xff123456u},
        {"full coverage gives the pen", 0xff123456u, 0xffabcdefu, 255, 0xffabcdefu},
        {"a transparent pen leaves the pixel", 0xff123456u, 0x00abcdefu, 200, 0xff123456u},
        // Mixed in linear light: 37/255 of black takes white only to 0xe9,
        // where a plain mix would give 0xdb (Qt 6.4 gives 0xe9).
        {"black on white", 0xffffffffu, 0xff000000u, 37, 0xffe9e9e9u},
        // Over a non-opaque pixel the mix is plain: 128/255 of red over
        // transparent black.
        {"over a translucent pixel", 0x00000000u, 0xffff0000u, 128, 0x80800000u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendCoverage(c.beneath, c.pen, c.coverage), c.result) << c.what;
}

TEST(CoverageMask, DrawsOnlyWithinClipAndSurface)
{
    // A 3 x 2 mask of full coverage, laid half off the surface's top-left
    // corner and clipped on the right: only the pixels inside both change.
    const std::vector<std::uint8_t> full(6, 255);
    const CoverageMask mask{full, 3, 2};
    std::vector<std::uint32_t> pixels(4 * 3, gray(255));
    Surface surface{pixels.data(), 4, 3, 4};
    drawCoverageMask(surface, Rect{0, 0, 1, 3}, mask, -1, -1, gray(0));
    std::vector<std::uint32_t> expected(4 * 3, gray(255));
    expected[0] = gray(0);
    EXPECT_EQ(pixels, expected);

    // A mask shorter than its stated size draws nothing.
    const CoverageMask shortMask{std::span(full).first(5), 3, 2};
    drawCoverageMask(surface, surface.bounds(), shortMask, 0, 0, gray(0));
    EXPECT_EQ(pixels, expected);
}

}  // namespace
}  // namespace vm::test
