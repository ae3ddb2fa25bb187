// Pictures on a surface: natural size at the given corner, clipped, JPEG and
// BMP replacing what is beneath, PNG blending with it.

#include <gtest/gtest.h>

#include "assets/picture/blend.h"
#include "assets/picture/picture.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::Picture;

Picture make(const Bytes& payload)
{
    auto picture = Picture::fromPayload(payload);
    EXPECT_TRUE(picture.ok()) << picture.error().message;
    return picture.ok() ? picture.value() : Picture();
}

constexpr std::uint32_t kBeneath = 0xff204060u;

// A portrait of 500 × 371 in its 497 × 370 control, with the control away
// from the surface's corner: its 3 rightmost columns and bottom row are not
// drawn, and nothing outside the control is touched.
TEST(Draw, ClippedToTheControl)
{
    const Picture jpeg = make(jpegPayload(encodeJpeg(testCard(500, 371), {.jfif = false, .adobe = true})));
    const Picture bmp = make(bmpPayload(
        makeBmp(500, 371, [](int x, int y) { return static_cast<std::uint32_t>(x * 31 + y * 7) & 0xffffff; })));
    for (const Picture* picture : {&jpeg, &bmp}) {
        Canvas canvas(520, 400, kBeneath);
        const Rect control{12, 20, 497, 370};
        EXPECT_FALSE(picture->draw(canvas.surface, control, control.x, control.y).has_value());
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 520; ++x) {
                const bool inside = x >= 12 && x < 12 + 497 && y >= 20 && y < 20 + 370;
                ASSERT_EQ(canvas.at(x, y), inside ? picture->pixelAt(x - 12, y - 20) : kBeneath) << x << "," << y;
            }
    }
}

// A control larger than its picture leaves the uncovered strip as it was.
TEST(Draw, UncoveredPartOfTheControlStays)
{
    const Picture bmp = make(bmpPayload(makeBmp(4, 3, [](int, int) { return 0x00ff00u; })));
    Canvas canvas(8, 8, kBeneath);
    EXPECT_FALSE(bmp.draw(canvas.surface, {1, 1, 6, 6}, 1, 1).has_value());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.at(x, y), (x >= 1 && x < 5 && y >= 1 && y < 4) ? 0xff00ff00u : kBeneath);
}

// Negative corners and clips that reach past the surface are cut, not
// written out of bounds (the sanitizer build checks the latter).
TEST(Draw, CornersOutsideTheSurface)
{
    const Picture bmp =
        make(bmpPayload(makeBmp(10, 10, [](int x, int y) { return static_cast<std::uint32_t>(x << 8 | y); })));
    Canvas canvas(6, 6, kBeneath);
    EXPECT_FALSE(bmp.draw(canvas.surface, {-5, -5, 20, 20}, -3, -2).has_value());
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(canvas.at(x, y), 0xff000000u | static_cast<std::uint32_t>((x + 3) << 8 | (y + 2)));
    EXPECT_FALSE(bmp.draw(canvas.surface, canvas.surface.bounds(), 100, 100).has_value());
    EXPECT_FALSE(bmp.draw(canvas.surface, canvas.surface.bounds(), -100, 3).has_value());
}

// JPEG and BMP replace; PNG composites with the rule and only there.
TEST(Draw, PngBlendsWhileJpegAndBmpReplace)
{
    const int w = 16, h = 8;
    std::vector<std::uint32_t> argb(w * h);
    for (int i = 0; i < w * h; ++i)
        argb[i] = static_cast<std::uint32_t>(i * 2) << 24 | (static_cast<std::uint32_t>(i * 0x030507) & 0xffffff);
    const Picture png = make(pngPayload(makePng(w, h, argb)));
    EXPECT_TRUE(png.isTransparent());

    Canvas canvas(w, h, kBeneath);
    EXPECT_FALSE(png.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
    for (int i = 0; i < w * h; ++i) {
        const unsigned a = argb[i] >> 24;
        auto ch = [&](int s) {
            return static_cast<std::uint32_t>(assets::blendChannel((kBeneath >> s) & 0xff, (argb[i] >> s) & 0xff, a))
                   << s;
        };
        ASSERT_EQ(canvas.pixels[i], 0xff000000u | ch(16) | ch(8) | ch(0)) << i;
    }

    // Every paint composites afresh: a second paint on the result blends again.
    EXPECT_FALSE(png.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
    EXPECT_EQ(canvas.pixels[0], kBeneath);  // alpha 0 stays transparent

    // The same pixels as a BMP cover everything, alpha or not.
    std::vector<std::uint32_t> rgb(argb);
    for (auto& p : rgb)
        p &= 0xffffff;
    const Picture bmp = make(bmpPayload(makeBmpFrom(w, h, rgb)));
    Canvas opaque(w, h, kBeneath);
    EXPECT_FALSE(bmp.draw(opaque.surface, opaque.surface.bounds(), 0, 0).has_value());
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(opaque.pixels[i], 0xff000000u | rgb[i]);
}

}  // namespace
}  // namespace vm::test
