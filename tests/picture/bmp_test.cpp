// The bitmap reader: row order and padding, and a table of headers it must
// refuse, each with the field its message names.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "assets/picture/bmp_decoder.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::decodeBmp;

// Each channel grows by its own step in x and in y, so a swapped row, column or channel shows up
// as a wrong colour. Pixel (1, 2) is 0x010203 + 0x604020 = 0x614223. At the sizes used here no
// channel carries into the next.
std::uint32_t pattern(int x, int y) { return static_cast<std::uint32_t>(x * 0x010203 + y * 0x302010) & 0xffffff; }

// Widths 1..5 cover every row padding (3, 2, 1, 0 bytes).
TEST(Bmp, RowsAndPaddingBothOrders)
{
    for (bool topDown : {false, true})
        for (int width = 1; width <= 5; ++width) {
            const int height = 3;
            auto image = decodeBmp(makeBmp(width, height, pattern, {.topDown = topDown}));
            ASSERT_TRUE(image.ok()) << image.error().message;
            ASSERT_EQ(image.value().width, width);
            ASSERT_EQ(image.value().height, height);
            // The decoded picture must start with its top row whichever order the file used, so
            // one expectation serves both. Alpha must come out as 255 although the file stores
            // none.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(image.value().pixels[static_cast<std::size_t>(y) * width + x],
                              0xff000000u | pattern(x, y))
                        << "width " << width << " topDown " << topDown << " at " << x << "," << y;
        }
}

TEST(Bmp, AcceptsV4AndV5InformationHeaders)
{
    for (std::uint32_t infoSize : {108u, 124u}) {
        auto image = decodeBmp(makeBmp(2, 2, pattern, {.infoSize = infoSize}));
        ASSERT_TRUE(image.ok()) << infoSize << ": " << image.error().message;
        // Index 3 is pixel (1, 1) of the 2 x 2 picture. The longer headers move the pixel data
        // from byte 54 to byte 122 or 138, so a reader that assumed 54 would meet header zeros
        // here instead of 0x312213.
        EXPECT_EQ(image.value().pixels[3], 0xff000000u | pattern(1, 1));
    }
}

// Overwrites four bytes in place, low byte first, and never grows the file, so at + 3 must lie
// inside it. The offsets count from the start of the file.
void setU32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// The two-byte form is needed because the fields at 26 and 28 are neighbours: a four-byte write to
// the first would also change the second.
void setU16(Bytes& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

struct Rejection {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    // Edits a well-formed file in place. A case such as cut_inside_info also rewrites the size at
    // byte 2, so that the stated size still matches and the refusal comes from the check it is
    // meant for.
    std::function<void(Bytes&)> damage;
    std::string field;  // the message must name it
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Rejection; without it a failing case would be printed as raw bytes.
void PrintTo(const Rejection& c, std::ostream* os) { *os << c.name; }

class BmpRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(BmpRejects, NamesTheField)
{
    // The whole file is 54 + 4 * 16 = 118 bytes, which the cases rely on: moving the pixel offset
    // to 55 leaves 63 bytes where 64 are needed.
    Bytes file = makeBmp(5, 4, pattern);  // rows of 15 bytes padded to 16
    GetParam().damage(file);
    auto image = decodeBmp(file);
    // Must be an ASSERT: the next line reads the error, which calls for a failed result.
    ASSERT_FALSE(image.ok());
    EXPECT_NE(image.error().message.find(GetParam().field), std::string::npos) << image.error().message;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Headers, BmpRejects,
    ::testing::Values(
        Rejection{"empty", [](Bytes& b) { b.clear(); }, "file header needs 14"},
        Rejection{"short_file_header", [](Bytes& b) { b.resize(10); }, "file header needs 14"},
        Rejection{"signature", [](Bytes& b) { b[1] = 'A'; }, "BM"},
        Rejection{"file_size_larger", [](Bytes& b) { setU32(b, 2, static_cast<std::uint32_t>(b.size() + 1)); }, "bfSize"},
        Rejection{"file_size_smaller", [](Bytes& b) { setU32(b, 2, 54); }, "bfSize"},
        Rejection{"cut_inside_info", [](Bytes& b) { b.resize(30); setU32(b, 2, 30); }, "information header needs 40"},
        Rejection{"info_size_core", [](Bytes& b) { setU32(b, 14, 12); }, "biSize"},
        Rejection{"info_size_odd", [](Bytes& b) { setU32(b, 14, 41); }, "biSize"},
        Rejection{"width_zero", [](Bytes& b) { setU32(b, 18, 0); }, "biWidth"},
        Rejection{"width_negative", [](Bytes& b) { setU32(b, 18, 0xfffffffbu); }, "biWidth"},
        Rejection{"height_zero", [](Bytes& b) { setU32(b, 22, 0); }, "biHeight"},
        Rejection{"height_min", [](Bytes& b) { setU32(b, 22, 0x80000000u); }, "biHeight"},
        Rejection{"planes", [](Bytes& b) { setU16(b, 26, 2); }, "biPlanes"},
        Rejection{"bits_32", [](Bytes& b) { setU16(b, 28, 32); }, "biBitCount"},
        Rejection{"bits_8", [](Bytes& b) { setU16(b, 28, 8); }, "biBitCount"},
        Rejection{"compression_rle", [](Bytes& b) { setU32(b, 30, 1); }, "biCompression"},
        Rejection{"compression_bitfields", [](Bytes& b) { setU32(b, 30, 3); }, "biCompression"},
        Rejection{"offset_inside_headers", [](Bytes& b) { setU32(b, 10, 40); }, "bfOffBits"},
        Rejection{"offset_past_end", [](Bytes& b) { setU32(b, 10, static_cast<std::uint32_t>(b.size() + 1)); }, "bfOffBits"},
        Rejection{"pixels_missing", [](Bytes& b) { b.resize(b.size() - 1); setU32(b, 2, static_cast<std::uint32_t>(b.size())); }, "pixel data needs"},
        Rejection{"offset_leaves_too_little", [](Bytes& b) { setU32(b, 10, 55); }, "pixel data needs"},
        // Sizes whose row arithmetic would overflow 32 bits, on a tiny file.
        Rejection{"width_huge", [](Bytes& b) { setU32(b, 18, 0x7fffffffu); setU32(b, 22, 1); }, "exceeds the limit"},
        Rejection{"area_huge", [](Bytes& b) { setU32(b, 18, 65535); setU32(b, 22, 65535); }, "exceeds the limit"},
        Rejection{"rows_past_end", [](Bytes& b) { setU32(b, 18, 1000); setU32(b, 22, 1000); }, "pixel data needs"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace vm::test
