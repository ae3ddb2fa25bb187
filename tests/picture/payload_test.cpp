// The four payload layouts, read through Picture and Glyph as the window
// reads them: tags, lengths, empty and unknown pictures, truncation.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assets/picture/picture.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::Glyph;
using assets::Picture;
using assets::PictureFormat;

Bytes smallBmp()
{
    return makeBmp(3, 2, [](int x, int y) { return 0x102030u * (x + 1) + y; });
}
Bytes smallJpeg() { return encodeJpeg(testCard(24, 16)); }
Bytes smallPng() { return makePng(5, 4, std::vector<std::uint32_t>(20, 0x80ff0000u)); }

Bytes cut(Bytes b, std::size_t drop)
{
    b.resize(b.size() - drop);
    return b;
}
Bytes withTail(Bytes b)
{
    b.insert(b.end(), {1, 2, 3});
    return b;
}

struct PictureCase {
    std::string name;
    Bytes payload;
    PictureFormat format;  // when it reads
    int width, height;
    std::string error;  // non-empty: reading fails with a message containing it
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PicturePayload : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PicturePayload, ReadsAsExpected)
{
    const PictureCase& c = GetParam();
    auto picture = Picture::fromPayload(c.payload);
    if (!c.error.empty()) {
        ASSERT_FALSE(picture.ok());
        EXPECT_NE(picture.error().message.find(c.error), std::string::npos) << picture.error().message;
        return;
    }
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    EXPECT_EQ(picture.value().format(), c.format);
    EXPECT_EQ(picture.value().isEmpty(), c.format == PictureFormat::Empty);
    EXPECT_EQ(picture.value().width(), c.width);
    EXPECT_EQ(picture.value().height(), c.height);
    EXPECT_EQ(picture.value().isTransparent(), c.format == PictureFormat::Png);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PicturePayload,
    ::testing::Values(
        PictureCase{"jpeg", jpegPayload(smallJpeg()), PictureFormat::Jpeg, 24, 16, ""},
        PictureCase{"png", pngPayload(smallPng()), PictureFormat::Png, 5, 4, ""},
        PictureCase{"bmp", bmpPayload(smallBmp()), PictureFormat::Bmp, 3, 2, ""},
        // The PNG stream ends at its IEND chunk; what follows is not read.
        PictureCase{"png_then_bytes", withTail(pngPayload(smallPng())), PictureFormat::Png, 5, 4, ""},
        PictureCase{"jpeg_length_zero", jpegPayload({}), PictureFormat::Empty, 0, 0, ""},
        PictureCase{"bmp_length_zero", bmpPayload({}), PictureFormat::Empty, 0, 0, ""},
        // Tags match exactly, letter case included; others give an empty
        // picture and the rest of the payload is ignored.
        PictureCase{"tag_lower_case", tagged("tjpegimage", lengthPrefixed(smallJpeg())), PictureFormat::Empty, 0, 0,
                    ""},
        PictureCase{"tag_unknown", tagged("TGIFImage", {0xde, 0xad}), PictureFormat::Empty, 0, 0, ""},
        PictureCase{"tag_prefix", tagged("TBitma", lengthPrefixed(smallBmp())), PictureFormat::Empty, 0, 0, ""},
        PictureCase{"tag_longer", tagged("TBitmapX", lengthPrefixed(smallBmp())), PictureFormat::Empty, 0, 0, ""},
        PictureCase{"tag_empty", tagged("", {}), PictureFormat::Empty, 0, 0, ""},
        PictureCase{"tag_not_utf8", tagged("\xff\xfe", {}), PictureFormat::Empty, 0, 0, ""},
        // Truncation anywhere is an error that says what was cut.
        PictureCase{"no_bytes", {}, PictureFormat::Empty, 0, 0, "format tag length"},
        PictureCase{"tag_cut", cut(tagged("TJPEGImage", {}), 3), PictureFormat::Empty, 0, 0, "format tag"},
        PictureCase{"length_cut", cut(tagged("TJPEGImage", {0, 0, 0, 0}), 2), PictureFormat::Empty, 0, 0,
                    "JPEG length"},
        PictureCase{"jpeg_stream_cut", cut(jpegPayload(smallJpeg()), 1), PictureFormat::Empty, 0, 0, "JPEG stream"},
        PictureCase{"bmp_file_cut", cut(bmpPayload(smallBmp()), 1), PictureFormat::Empty, 0, 0, "bitmap file"},
        PictureCase{"png_cut", cut(pngPayload(smallPng()), 5), PictureFormat::Empty, 0, 0, "PNG"},
        // A length far past the end must not be trusted.
        PictureCase{"length_huge", tagged("TBitmap", {0xff, 0xff, 0xff, 0xff, 'B', 'M'}), PictureFormat::Empty, 0, 0,
                    "bitmap file"},
        // The stream inside is checked too.
        PictureCase{"jpeg_garbage", jpegPayload({1, 2, 3, 4}), PictureFormat::Empty, 0, 0, "JPEG header"},
        PictureCase{"bmp_not_bm", bmpPayload({'M', 'B', 0, 0, 0, 0}), PictureFormat::Empty, 0, 0, "BM"}),
    [](const auto& info) { return info.param.name; });

TEST(GlyphPayload, LayoutsAndErrors)
{
    const Bytes bmp = smallBmp();
    auto glyph = Glyph::fromPayload(glyphPayload(bmp));
    ASSERT_TRUE(glyph.ok()) << glyph.error().message;
    EXPECT_FALSE(glyph.value().isEmpty());
    EXPECT_EQ(glyph.value().width(), 3);
    EXPECT_EQ(glyph.value().height(), 2);

    auto empty = Glyph::fromPayload(glyphPayload({}));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().isEmpty());

    // A glyph has no tag: a tagged bitmap is not a glyph payload.
    EXPECT_FALSE(Glyph::fromPayload(bmpPayload(bmp)).ok());
    auto cutShort = Glyph::fromPayload(cut(glyphPayload(bmp), 1));
    ASSERT_FALSE(cutShort.ok());
    EXPECT_NE(cutShort.error().message.find("glyph"), std::string::npos);
    EXPECT_FALSE(Glyph::fromPayload(Bytes{1, 0}).ok());
}

TEST(EmptyPicture, DrawsNothing)
{
    Canvas canvas(4, 4, 0xff123456u);
    auto picture = Picture::fromPayload(tagged("Unknown", {}));
    ASSERT_TRUE(picture.ok());
    EXPECT_FALSE(picture.value().draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
    EXPECT_EQ(canvas.pixels, std::vector<std::uint32_t>(16, 0xff123456u));
    Glyph().draw(canvas.surface, canvas.surface.bounds(), 0, 0);
    EXPECT_EQ(canvas.pixels, std::vector<std::uint32_t>(16, 0xff123456u));
}

}  // namespace
}  // namespace vm::test
