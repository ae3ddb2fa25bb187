// The icon reader: the largest 32-bit image, rows turned top first, alpha
// from the image or else from its AND mask, and every damaged field refused.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assets/picture/icon_decoder.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::decodeIcon;

void put16(Bytes& b, unsigned v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
void put32(Bytes& b, std::uint32_t v)
{
    b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
}

// One DIB image: side × side, pixel (x, y) stored as B x, G y, R 10+entry, A alpha,
// stored bottom row first, then an AND mask marking pixel (0, 0).
Bytes dib(int side, int entry, std::uint8_t alpha)
{
    Bytes b;
    put32(b, 40);
    put32(b, side);
    put32(b, 2 * side);
    put16(b, 1);
    put16(b, 32);
    for (int i = 0; i < 6; ++i)
        put32(b, 0);
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x)
            b.insert(b.end(), {std::uint8_t(x), std::uint8_t(y), std::uint8_t(10 + entry), alpha});
    const int stride = (side + 31) / 32 * 4;
    for (int y = side - 1; y >= 0; --y)
        for (int i = 0; i < stride; ++i)
            b.push_back(y == 0 && i == 0 ? 0x80 : 0);
    return b;
}

// An icon file of the given sides (each 32-bit), images in that order.
Bytes ico(const std::vector<int>& sides, std::uint8_t alpha = 0x80)
{
    Bytes head, images;
    put16(head, 0);
    put16(head, 1);
    put16(head, static_cast<unsigned>(sides.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sides.size());
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Bytes image = dib(sides[i], static_cast<int>(i), alpha);
        head.insert(head.end(), {std::uint8_t(sides[i] % 256), std::uint8_t(sides[i] % 256), 0, 0});
        put16(head, 1);
        put16(head, 32);
        put32(head, static_cast<std::uint32_t>(image.size()));
        put32(head, offset);
        offset += static_cast<std::uint32_t>(image.size());
        images.insert(images.end(), image.begin(), image.end());
    }
    head.insert(head.end(), images.begin(), images.end());
    return head;
}

TEST(IconDecoder, ReadsTheLargestImageTopRowFirst)
{
    const auto icon = decodeIcon(ico({16, 48, 32}));
    ASSERT_TRUE(icon.ok()) << icon.error().message;
    const auto& i = icon.value();
    ASSERT_EQ(i.width, 48);
    ASSERT_EQ(i.height, 48);
    // Entry 1 (red 11), green is y, blue is x, alpha as stored.
    EXPECT_EQ(i.pixels[0], 0x800b0000u);
    EXPECT_EQ(i.pixels[5 * 48 + 7], 0x800b0507u);
}

TEST(IconDecoder, AlphaFromTheMaskWhenTheImageHasNone)
{
    const auto icon = decodeIcon(ico({8}, 0));
    ASSERT_TRUE(icon.ok()) << icon.error().message;
    const auto& i = icon.value();
    EXPECT_EQ(i.pixels[0] >> 24, 0u);     // marked in the mask: transparent
    EXPECT_EQ(i.pixels[1] >> 24, 0xffu);  // unmarked: opaque
    EXPECT_EQ(i.pixels[7 * 8 + 7] >> 24, 0xffu);
}

struct Damage {
    std::string name;
    std::size_t at;  // byte to set, or the size to cut to when `cut`
    std::uint8_t value;
    bool cut;
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class IconDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(IconDamage, IsRefused)
{
    Bytes file = ico({8});
    const Damage& d = GetParam();
    if (d.cut)
        file.resize(d.at);
    else
        file[d.at] = d.value;
    const auto icon = decodeIcon(file);
    ASSERT_FALSE(icon.ok());
    EXPECT_EQ(icon.error().message.rfind("ICO: ", 0), 0u) << icon.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, IconDamage,
    ::testing::Values(Damage{"empty", 0, 0, true}, Damage{"directory_cut", 12, 0, true},
                      Damage{"image_cut", 6 + 16 + 40 + 100, 0, true}, Damage{"type_cursor", 2, 2, false},
                      Damage{"no_images", 4, 0, false}, Damage{"bits_24", 6 + 6, 24, false},
                      Damage{"offset_past_end", 6 + 15, 0x7f, false}, Damage{"size_past_end", 6 + 11, 0x7f, false},
                      Damage{"width_zero", 6 + 16 + 4, 0, false}, Damage{"height_odd", 6 + 16 + 8, 17, false},
                      Damage{"compressed", 6 + 16 + 16, 3, false}, Damage{"header_short", 6 + 16, 12, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vm::test
