// Glyphs: the transparent colour from the bottom-left pixel, the mask made
// from it, drawing the opaque pixels only, and where a glyph is placed.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assets/picture/picture.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::Glyph;
using assets::glyphOrigin;
using assets::Point;

constexpr std::uint32_t kKey = 0xf8eded;   // the transparent colour
constexpr std::uint32_t kNear = 0xf8edec;  // one step from it: opaque

// 6 × 5; bottom-left is the key, which recurs inside at (3, 2).
std::uint32_t card(int x, int y)
{
    if ((x == 0 && y == 4) || (x == 3 && y == 2))
        return kKey;
    if (x == 5 && y == 0)
        return kNear;
    return 0x101010u * static_cast<std::uint32_t>(x + 1) + static_cast<std::uint32_t>(y);
}

Glyph glyphOf(const Bytes& bmp)
{
    auto glyph = Glyph::fromPayload(glyphPayload(bmp));
    EXPECT_TRUE(glyph.ok()) << glyph.error().message;
    return glyph.ok() ? glyph.value() : Glyph();
}

TEST(Glyph, TransparentColourIsTheBottomLeftPixelInEitherRowOrder)
{
    for (bool topDown : {false, true}) {
        const Glyph glyph = glyphOf(makeBmp(6, 5, card, {.topDown = topDown}));
        EXPECT_EQ(glyph.transparentColor(), kKey) << "topDown " << topDown;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                EXPECT_EQ(glyph.pixelAt(x, y), card(x, y));
                EXPECT_EQ(glyph.isOpaqueAt(x, y), card(x, y) != kKey) << x << "," << y;
            }
    }
}

TEST(Glyph, DrawsOpaquePixelsOnlyWithinTheClip)
{
    const Glyph glyph = glyphOf(makeBmp(6, 5, card));
    constexpr std::uint32_t beneath = 0xff000000u;
    Canvas canvas(10, 10, beneath);
    const Rect clip{2, 2, 5, 5};  // cuts the glyph's last column
    glyph.draw(canvas.surface, clip, 1, 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const int gx = x - 1, gy = y - 3;
            const bool inGlyph = gx >= 0 && gx < 6 && gy >= 0 && gy < 5;
            const bool inClip = x >= 2 && x < 7 && y >= 2 && y < 7;
            const bool drawn = inGlyph && inClip && card(gx, gy) != kKey;
            EXPECT_EQ(canvas.at(x, y), drawn ? 0xff000000u | card(gx, gy) : beneath) << x << "," << y;
        }
}

// A glyph larger than its button, as on the return button: 45 × 45 at
// (-9, -9) in a 25 × 25 button shows its pixels 9 to 33.
TEST(Glyph, LargerThanTheButtonShowsItsMiddle)
{
    auto pixel = [](int x, int y) { return (x == 0 && y == 44) ? 0xffffffu : static_cast<std::uint32_t>(x << 8 | y); };
    const Glyph glyph = glyphOf(makeBmp(45, 45, pixel));
    Canvas button(25, 25, 0xffabcdefu);
    const Point at = glyphOrigin({0, 0, 25, 25}, 45, 45);
    glyph.draw(button.surface, button.surface.bounds(), at.x, at.y);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(button.at(x, y), 0xff000000u | pixel(x + 9, y + 9)) << x << "," << y;
}

struct Placement {
    std::string buttons;
    int buttonW, buttonH, glyphW, glyphH;
    Point offset;          // content rectangle = the whole button
    Point borderedOffset;  // content = button less b ≥ 1 on every side
};
void PrintTo(const Placement& c, std::ostream* os) { *os << c.buttons; }

class GlyphPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(GlyphPlacement, FromTheContentRectangle)
{
    const Placement& p = GetParam();
    EXPECT_EQ(glyphOrigin({0, 0, p.buttonW, p.buttonH}, p.glyphW, p.glyphH), p.offset);
    // The same rule at any button position.
    EXPECT_EQ(glyphOrigin({100, 40, p.buttonW, p.buttonH}, p.glyphW, p.glyphH),
              (Point{100 + p.offset.x, 40 + p.offset.y}));
    for (int b = 1; b <= 3; ++b)
        EXPECT_EQ(glyphOrigin({b, b, p.buttonW - 2 * b, p.buttonH - 2 * b}, p.glyphW, p.glyphH), p.borderedOffset)
            << "border " << b;
}

INSTANTIATE_TEST_SUITE_P(Buttons, GlyphPlacement,
                         ::testing::Values(Placement{"character", 65, 60, 50, 50, {8, 5}, {8, 5}},
                                           Placement{"exit", 65, 65, 65, 65, {0, 0}, {1, 1}},
                                           Placement{"poem", 129, 32, 144, 35, {-7, -1}, {-7, -1}},
                                           Placement{"profile", 57, 55, 43, 44, {7, 6}, {7, 6}},
                                           Placement{"return", 25, 25, 45, 45, {-9, -9}, {-9, -9}},
                                           Placement{"weapon", 129, 35, 144, 35, {-7, 0}, {-7, 1}}),
                         [](const auto& info) { return info.param.buttons; });

}  // namespace
}  // namespace vm::test
