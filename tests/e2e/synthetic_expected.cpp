// The start scene of the synthetic program at a few decisive points, as
// "x y rrggbb what" lines: what the end-to-end test compares its screenshot
// with. Derived from the synthetic pictures' flat colours and the blending
// rule, not from the program's painting code.

#include <cstdio>

#include "tests/support/synthetic_assets.h"

namespace {

std::uint32_t blend(std::uint32_t beneath, std::uint32_t picture, int a)
{
    std::uint32_t out = 0;
    for (int sh = 0; sh <= 16; sh += 8) {
        const int b = (beneath >> sh) & 255, p = (picture >> sh) & 255;
        out |= std::uint32_t((b * (255 - a) + p * a + 127) / 255) << sh;
    }
    return out;
}

}  // namespace

int main()
{
    using vm::testkit::SyntheticAssets;
    const std::uint32_t white = 0xffffff;
    const std::uint32_t frame = SyntheticAssets::colourOf("背景.Picture") & 0xffffff;
    const std::uint32_t hint = SyntheticAssets::colourOf("Image29.Picture") & 0xffffff;
    std::printf("600 350 %06x hint-through-the-frame-window\n", hint);
    std::printf("700 250 %06x white-in-the-frame-window\n", white);
    std::printf("470 50 %06x opaque-frame\n", frame);
    std::printf("487 300 %06x left-rim\n", blend(white, frame, vm::testkit::kRimLeftAlpha));
    std::printf("984 300 %06x right-rim\n", blend(white, frame, vm::testkit::kRimRightAlpha));
    std::printf("700 643 %06x white-bottom-rows\n", white);
    std::printf("505 610 %06x weapon-underlay\n", SyntheticAssets::colourOf("Image2.Picture") & 0xffffff);
    std::printf("64 180 %06x character-glyph\n", SyntheticAssets::colourOf("BitBtn1.Glyph") & 0xffffff);
    return 0;
}
