// JPEG pictures: header facts without decoding, pixels equal to djpeg's
// float-IDCT output, the once-only decode and what damaged and truncated
// streams leave behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "assets/picture/picture.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::Picture;
using assets::PictureFormat;

Picture jpegPicture(const Bytes& stream)
{
    auto picture = Picture::fromPayload(jpegPayload(stream));
    EXPECT_TRUE(picture.ok()) << picture.error().message;
    return picture.ok() ? picture.value() : Picture();
}

// The raster as 0xffRRGGBB, from pixelAt (so only what the picture holds).
std::vector<std::uint32_t> pixelsOf(const Picture& p)
{
    std::vector<std::uint32_t> out;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            out.push_back(p.pixelAt(x, y));
    return out;
}

std::vector<std::uint32_t> pixelsOf(const Pnm& pnm)
{
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pnm.width) * pnm.height; ++i) {
        const std::uint8_t* s = &pnm.samples[i * pnm.channels];
        out.push_back(pnm.channels == 1 ? 0xff000000u | s[0] * 0x010101u : 0xff000000u | s[0] << 16 | s[1] << 8 | s[2]);
    }
    return out;
}

struct HeaderCase {
    std::string name;
    JpegOptions options;
    int width, height;
    bool greyscale, severalScans;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class JpegHeaderFacts : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(JpegHeaderFacts, KnownAtCreationWithoutDecoding)
{
    const HeaderCase& c = GetParam();
    const Picture picture = jpegPicture(encodeJpeg(testCard(c.width, c.height), c.options));
    EXPECT_EQ(picture.format(), PictureFormat::Jpeg);
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
    EXPECT_EQ(picture.isGreyscale(), c.greyscale);
    EXPECT_EQ(picture.hasSeveralScans(), c.severalScans);
    EXPECT_FALSE(picture.isTransparent());
    EXPECT_FALSE(picture.isDecoded());
    EXPECT_EQ(picture.decodeCount(), 0);
    EXPECT_EQ(picture.pixelAt(0, 0), 0u);  // no pixels yet
}

INSTANTIATE_TEST_SUITE_P(
    Streams, JpegHeaderFacts,
    ::testing::Values(HeaderCase{"portrait_adobe", {.jfif = false, .adobe = true}, 500, 371, false, false},
                      HeaderCase{"weapon_restarts", {.adobe = true, .restartInterval = 55}, 440, 311, false, false},
                      HeaderCase{"grey", {.components = 1}, 33, 17, true, false},
                      HeaderCase{"progressive", {.progressive = true}, 64, 48, false, true}),
    [](const auto& info) { return info.param.name; });

// Byte for byte against djpeg -dct float, the reference decoder built on the
// same library with the same settings.
struct DjpegCase {
    std::string name;
    Bytes stream;
};
void PrintTo(const DjpegCase& c, std::ostream* os) { *os << c.name; }

Bytes truncatedInScan()
{
    Bytes s = encodeJpeg(testCard(96, 80), {.adobe = true});
    s.resize(scanDataOffset(s) + (s.size() - scanDataOffset(s)) / 2);
    return s;
}

class JpegMatchesDjpeg : public ::testing::TestWithParam<DjpegCase> {};

TEST_P(JpegMatchesDjpeg, PixelForPixel)
{
    const Bytes& stream = GetParam().stream;
    const auto reference = djpegFloat(stream);
    ASSERT_TRUE(reference.has_value()) << "djpeg produced no image";

    const Picture picture = jpegPicture(stream);
    Canvas canvas(picture.width(), picture.height(), 0xff00ff00u);
    EXPECT_FALSE(picture.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
    ASSERT_EQ(picture.width(), reference->width);
    ASSERT_EQ(picture.height(), reference->height);
    const auto expected = pixelsOf(*reference);
    EXPECT_EQ(pixelsOf(picture), expected);
    EXPECT_EQ(canvas.pixels, expected);  // and drawn as held
}

INSTANTIATE_TEST_SUITE_P(
    Streams, JpegMatchesDjpeg,
    ::testing::Values(
        // Three components, 4:4:4, Adobe transform 1, no JFIF (the portraits).
        DjpegCase{"adobe_444", encodeJpeg(testCard(500, 371), {.jfif = false, .adobe = true, .quality = 92})},
        // JFIF and Adobe, with restart markers (the weapon pictures).
        DjpegCase{"jfif_adobe_restarts", encodeJpeg(testCard(440, 311, 7), {.adobe = true, .restartInterval = 55})},
        DjpegCase{"greyscale", encodeJpeg(testCard(123, 45, 3), {.components = 1})},
        // Block smoothing acts on progressive streams only.
        DjpegCase{"progressive", encodeJpeg(testCard(200, 150, 5), {.progressive = true})},
        // Neither JFIF nor Adobe: component ids 1, 2, 3 mean YCbCr.
        DjpegCase{"no_markers", encodeJpeg(testCard(64, 64, 9), {.jfif = false})},
        // R, G, B stored untransformed: Adobe transform 0, or no marker and
        // component ids 'R', 'G', 'B'.
        DjpegCase{"adobe_rgb", encodeJpeg(testCard(80, 60, 11), {.jfif = false, .adobe = true, .storeRgb = true})},
        DjpegCase{"rgb_ids", encodeJpeg(testCard(80, 60, 13), {.jfif = false, .storeRgb = true})},
        // Cut inside the scan: read as if EOI followed.
        DjpegCase{"truncated", truncatedInScan()}),
    [](const auto& info) { return info.param.name; });

// The colour space comes from the markers: read the wrong way, a stream's
// colours would be far from the picture it was made from.
TEST(JpegDecode, ColourSpaceFollowsTheMarkers)
{
    struct Case {
        std::string name;
        JpegOptions options;
    };
    const Case cases[] = {
        {"jfif_ycbcr", {}},
        {"adobe_transform_1", {.jfif = false, .adobe = true}},
        {"adobe_transform_0_rgb", {.jfif = false, .adobe = true, .storeRgb = true}},
        {"ids_1_2_3_ycbcr", {.jfif = false}},
        {"ids_r_g_b", {.jfif = false, .storeRgb = true}},
    };
    const Rgb card = testCard(64, 48, 21);
    for (const Case& c : cases) {
        JpegOptions options = c.options;
        options.quality = 95;
        const Picture picture = jpegPicture(encodeJpeg(card, options));
        ASSERT_FALSE(picture.decode().has_value()) << c.name;
        double error = 0;
        for (int y = 0; y < card.height; ++y)
            for (int x = 0; x < card.width; ++x) {
                const std::uint32_t p = picture.pixelAt(x, y);
                const std::uint8_t* s = &card.samples[(static_cast<std::size_t>(y) * card.width + x) * 3];
                error += std::abs(static_cast<int>(p >> 16 & 0xff) - s[0]) +
                         std::abs(static_cast<int>(p >> 8 & 0xff) - s[1]) + std::abs(static_cast<int>(p & 0xff) - s[2]);
            }
        EXPECT_LT(error / (card.width * card.height * 3), 8.0) << c.name;
    }
}

TEST(JpegDecode, OnceAtFirstDrawAndSharedByCopies)
{
    const Picture picture = jpegPicture(encodeJpeg(testCard(40, 30)));
    const Picture copy = picture;
    Canvas canvas(40, 30);
    // A draw entirely outside the clip is still the first draw.
    EXPECT_FALSE(picture.draw(canvas.surface, {0, 0, 0, 0}, 0, 0).has_value());
    EXPECT_TRUE(copy.isDecoded());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(copy.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
        EXPECT_FALSE(picture.decode().has_value());
    }
    EXPECT_EQ(picture.decodeCount(), 1);
    EXPECT_EQ(copy.decodeCount(), 1);
}

// A transient payload is copied, so its bytes may change or go once the
// picture is made; a static one is read in place at the first draw.
TEST(JpegDecode, TransientPayloadCopiedStaticPayloadReadInPlace)
{
    const Bytes stream = encodeJpeg(testCard(40, 30));
    const Picture reference = jpegPicture(stream);
    ASSERT_FALSE(reference.decode().has_value());

    Bytes transient = jpegPayload(stream);
    Bytes fixed = transient;
    auto copied = Picture::fromPayload(transient, assets::PayloadLifetime::Transient);
    auto viewed = Picture::fromPayload(fixed, assets::PayloadLifetime::Static);
    ASSERT_TRUE(copied.ok() && viewed.ok());
    std::fill(transient.begin(), transient.end(), std::uint8_t{0});
    transient.clear();
    transient.shrink_to_fit();

    EXPECT_FALSE(copied.value().decode().has_value());
    EXPECT_FALSE(viewed.value().decode().has_value());
    EXPECT_EQ(pixelsOf(copied.value()), pixelsOf(reference));
    EXPECT_EQ(pixelsOf(viewed.value()), pixelsOf(reference));
}

TEST(JpegDecode, TruncatedStreamDecodesWithoutError)
{
    const Bytes whole = encodeJpeg(testCard(64, 64), {.adobe = true});
    const Picture reference = jpegPicture(whole);
    ASSERT_FALSE(reference.decode().has_value());

    // Cut just before EOI, and well inside the scan.
    for (std::size_t keep : {whole.size() - 2, scanDataOffset(whole) + 200}) {
        const Picture picture = jpegPicture(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)));
        Canvas canvas(64, 64, 0xff00ff00u);
        EXPECT_FALSE(picture.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value()) << keep;
        EXPECT_EQ(picture.pixelAt(63, 63) >> 24, 0xffu) << "every row is there, " << keep;
        EXPECT_EQ(picture.pixelAt(0, 0), reference.pixelAt(0, 0)) << keep;
    }
}

// Damage that libjpeg stops at. In a single-scan stream it reads rows as the
// scan goes, so a bad segment after the rows it cut short leaves them kept;
// in a progressive stream all scans are read before the first row, so a bad
// scan there leaves no row at all.
Bytes damagedAfterRows(const Bytes& whole, std::size_t at)
{
    // A Huffman table segment whose code counts claim 0xff0 codes in 22 bytes.
    const Bytes badTable = {0xFF, 0xC4, 0x00, 0x16, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                            0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00};
    Bytes damaged(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at));
    damaged.insert(damaged.end(), badTable.begin(), badTable.end());
    damaged.insert(damaged.end(), {0xFF, 0xD9});
    return damaged;
}

TEST(JpegDecode, DamagedStreamKeepsEarlyRowsAndReportsOnce)
{
    const int w = 64, h = 64;
    const Bytes whole = encodeJpeg(testCard(w, h), {.adobe = true});
    const Picture clean = jpegPicture(whole);
    ASSERT_FALSE(clean.decode().has_value());

    // Damage at a quarter of the scan data: the rows of the first MCU row
    // (8 pixels) are surely decoded before it.
    const std::size_t scan = scanDataOffset(whole);
    const Picture picture = jpegPicture(damagedAfterRows(whole, scan + (whole.size() - scan) / 4));
    Canvas canvas(w, h, 0xff00ff00u);
    const auto error = picture.draw(canvas.surface, canvas.surface.bounds(), 0, 0);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message.find("JPEG"), std::string::npos) << error->message;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(canvas.at(x, y), clean.pixelAt(x, y)) << x << "," << y;

    // Reported once: later draws succeed, draw the same, decode nothing.
    Canvas again(w, h, 0xff00ff00u);
    EXPECT_FALSE(picture.draw(again.surface, again.surface.bounds(), 0, 0).has_value());
    EXPECT_FALSE(picture.decode().has_value());
    EXPECT_EQ(again.pixels, canvas.pixels);
    EXPECT_EQ(picture.decodeCount(), 1);
}

TEST(JpegDecode, DamagedBeforeFirstRowDrawsNothing)
{
    Bytes stream = encodeJpeg(testCard(48, 48), {.progressive = true});
    // Make the last scan's spectral selection impossible (Ss 63 > Se 1):
    // find the last SOS and rewrite its Ss byte.
    std::size_t lastSos = 0;
    for (std::size_t i = 0; i + 1 < stream.size(); ++i)
        if (stream[i] == 0xFF && stream[i + 1] == 0xDA)
            lastSos = i;
    ASSERT_GT(lastSos, 0u);
    const std::size_t components = stream[lastSos + 4];
    stream[lastSos + 5 + 2 * components] = 63;     // Ss
    stream[lastSos + 5 + 2 * components + 1] = 1;  // Se

    const Picture picture = jpegPicture(stream);
    Canvas canvas(48, 48, 0xff00ff00u);
    const auto error = picture.draw(canvas.surface, canvas.surface.bounds(), 0, 0);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(canvas.pixels, std::vector<std::uint32_t>(48 * 48, 0xff00ff00u));
    EXPECT_FALSE(picture.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
    EXPECT_EQ(picture.decodeCount(), 1);

    // Resampled for another screen, it still has no row to draw.
    const Picture copy = picture.resampled(72, 72);
    EXPECT_EQ(copy.rowsAvailable(), 0);
    EXPECT_FALSE(copy.draw(canvas.surface, canvas.surface.bounds(), 0, 0).has_value());
    EXPECT_EQ(canvas.pixels, std::vector<std::uint32_t>(48 * 48, 0xff00ff00u));
}

TEST(JpegHeader, ErrorsAtCreation)
{
    const Bytes good = encodeJpeg(testCard(16, 16));
    struct Case {
        std::string name;
        Bytes stream;
        std::string message;
    };
    Bytes noSof = good;
    for (std::size_t i = 0; i + 1 < noSof.size(); ++i)
        if (noSof[i] == 0xFF && noSof[i + 1] == 0xC0)
            noSof[i + 1] = 0xCF;  // SOF15: lossless arithmetic
    Bytes huge = good;
    for (std::size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xff, huge[i + 6] = 0xdc;  // height 65500
            huge[i + 7] = 0xff, huge[i + 8] = 0xdc;  // width 65500
            break;
        }
    const Case cases[] = {
        {"not_jpeg", {'G', 'I', 'F', '8', '9', 'a'}, "JPEG header unreadable"},
        {"soi_only", {0xFF, 0xD8}, "JPEG header unreadable"},
        {"header_cut", Bytes(good.begin(), good.begin() + 100), "JPEG header unreadable"},
        {"unsupported_process", noSof, "JPEG header unreadable"},
        {"too_many_pixels", huge, "exceeds the limit"},
    };
    for (const Case& c : cases) {
        auto picture = Picture::fromPayload(jpegPayload(c.stream));
        ASSERT_FALSE(picture.ok()) << c.name;
        EXPECT_NE(picture.error().message.find(c.message), std::string::npos)
            << c.name << ": " << picture.error().message;
    }
}

}  // namespace
}  // namespace vm::test
