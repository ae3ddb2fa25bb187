// The encoders on small fixtures, read back by libpng, libjpeg and our own
// header readers: edge sizes, alpha kept exactly, IDAT splitting, row
// padding, icon mask, and the errors each encoder reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>

#include "forge/codecs/bmp_writer.h"
#include "forge/codecs/icc_profile.h"
#include "forge/codecs/ico_writer.h"
#include "forge/codecs/jpeg_segments.h"
#include "forge/codecs/jpeg_writer.h"
#include "forge/codecs/png_writer.h"
#include "tests/forge/format_readers.h"
#include "tests/support/libpng_oracle.h"

namespace vm::forge::test {
namespace {

// A deterministic fixture: every pixel different, alpha running through
// 0, 1, 254, 255 and values between; colour kept under alpha 0 too.
Raster fixture(int w, int h, bool opaque = false)
{
    Raster r{w, h, {}};
    std::uint32_t s = 12345;
    for (int i = 0; i < w * h; ++i) {
        // The generator counts on unsigned arithmetic wrapping modulo 2^32, and the fixed seed
        // gives the same picture on each run.
        s = s * 1103515245u + 12345u;
        std::uint32_t a = (s >> 24) & 0xff;
        // The first match wins: pixels 0 and 35 get alpha 0, pixel 7 gets 255, pixel 11 gets 1,
        // and pixels that match nothing keep the generated value.
        if (i % 5 == 0)
            a = 0;
        else if (i % 7 == 0)
            a = 255;
        else if (i % 11 == 0)
            a = 1;
        r.pixels.push_back((opaque ? 0xff000000u : a << 24) | ((s >> 4) & 0xffffff));
    }
    return r;
}

// A smooth opaque picture, as a JPEG encoder expects.
Raster smooth(int w, int h)
{
    Raster r{w, h, {}};
    // Red grows to the right and green downwards. Dividing by w and h keeps both below 255: at
    // width 37 the last column has red 36 * 255 / 37 = 248.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.pixels.push_back(0xff000000u | std::uint32_t(x * 255 / w) << 16 | std::uint32_t(y * 255 / h) << 8 | 0x60);
    return r;
}

std::vector<std::uint32_t> decodePng(const Bytes& png)
{
    auto decoded = vm::oracle::decodeWithLibpng(png);
    // A failed decode gives an empty vector, which cannot equal the pixels of a non-empty fixture,
    // so the caller's comparison fails without touching a missing value.
    return decoded ? std::move(decoded).value().pixels : std::vector<std::uint32_t>{};
}

PngOptions pngOptions(std::size_t idatTarget = 65536)
{
    PngOptions o;
    o.profile = displayProfile();
    o.idatTarget = idatTarget;
    return o;
}

int idatCount(const Bytes& png)
{
    const PngLayout l = readPng(png);
    // The layout's ok flag is not looked at here: chunks read before a broken place still count,
    // and the caller's decode is what proves the stream whole.
    int n = 0;
    for (const PngChunk& c : l.chunks)
        n += c.type == "IDAT";
    return n;
}

// --- PNG ----------------------------------------------------------------------

TEST(PngWriter, RoundTripsEveryPixelExactlyAtEdgeSizes)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {33, 17}, {300, 2}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const Raster r = fixture(w, h);
        const Result<Bytes> png = encodePng(r, pngOptions());
        ASSERT_TRUE(png) << png.error().message;
        // Whole pixels are compared, so colour under alpha 0 must survive too. The 1 x 1 picture
        // is exactly that case, because index 0 gets alpha 0.
        EXPECT_EQ(decodePng(png.value()), r.pixels);
    }
}

// The zlib stream is cut into IDAT chunks near the target size, 1 to 10 of
// them; readers must join them back exactly.
TEST(PngWriter, SplitsImageDataIntoOneToTenChunks)
{
    const Raster noise = fixture(300, 300);  // ~360 KB that deflate cannot shrink much
    // The raw pixels are 300 * 300 * 4 = 360,000 bytes. Cut at 65536 that is about 5.5 pieces,
    // hence 5 or 6; a target of 1000 would ask for some 360, so the cap of 10 decides.
    const struct {
        std::size_t target;
        int minChunks, maxChunks;
    } cases[] = {
        {std::size_t{1} << 30, 1, 1},
        {65536, 5, 6},
        {1000, 10, 10},  // would be hundreds; capped
        {1, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        const Result<Bytes> png = encodePng(noise, pngOptions(c.target));
        ASSERT_TRUE(png);
        const int n = idatCount(png.value());
        EXPECT_GE(n, c.minChunks);
        EXPECT_LE(n, c.maxChunks);
        EXPECT_EQ(decodePng(png.value()), noise.pixels);
    }
}

TEST(PngWriter, RejectsWhatItCannotWrite)
{
    Raster mismatched = fixture(4, 4);
    mismatched.pixels.pop_back();
    PngOptions noProfile = pngOptions();
    noProfile.profile = {};
    PngOptions longName = pngOptions();
    const std::string eighty(80, 'n');
    longName.profileName = eighty;
    PngOptions noName = pngOptions();
    noName.profileName = "";
    // The zero height image has the right number of pixels, 5 * 0 = 0, so only a check of the
    // dimensions can reject it. PNG allows a profile name 1 to 79 bytes, which puts 80 and 0 just
    // outside at either end.
    const struct {
        const char* what;
        Raster image;
        PngOptions options;
    } cases[] = {
        {"empty", Raster{}, pngOptions()},
        {"zero height", Raster{5, 0, {}}, pngOptions()},
        {"pixels missing", mismatched, pngOptions()},
        {"no profile", fixture(2, 2), noProfile},
        {"profile name of 80", fixture(2, 2), longName},
        {"empty profile name", fixture(2, 2), noName},
    };
    for (const auto& c : cases) {
        const Result<Bytes> png = encodePng(c.image, c.options);
        EXPECT_FALSE(png) << c.what;
        // EXPECT_FALSE does not stop the test, so the error is read only when there is one.
        // Searching with rfind from position 0 can match only at the start, which makes this a
        // prefix test.
        if (!png) {
            EXPECT_EQ(png.error().message.rfind("PNG: ", 0), 0u) << png.error().message;
        }
    }
}

// --- BMP ----------------------------------------------------------------------

TEST(BmpWriter, PadsRowsAndStoresThemBottomUp)
{
    for (int w = 1; w <= 6; ++w) {
        for (int h : {1, 3}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            // The fixture is opaque because 24-bit pixels carry no alpha and bmpPixel fills in
            // 0xff; other alphas could not compare equal.
            const Raster r = fixture(w, h, true);
            const Result<Bytes> bmp = encodeBmp24(r);
            ASSERT_TRUE(bmp);
            const BmpHeader hd = readBmpHeader(bmp.value());
            ASSERT_TRUE(hd.ok) << hd.error;
            // Rows are padded to a multiple of 4 bytes. Widths 1 to 6 give strides 4, 8, 12, 12,
            // 16 and 20, so paddings of 1, 2, 3 and 0 bytes are all tried.
            const std::size_t stride = (w * 3 + 3) / 4 * 4;
            EXPECT_EQ(bmp.value().size(), 54 + stride * h);
            EXPECT_EQ(hd.fileSize, bmp.value().size());
            EXPECT_EQ(hd.imageSize, stride * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(bmpPixel(bmp.value(), hd, x, y), r.at(x, y)) << x << "," << y;
            // The top row of the picture is the last row of the file.
            const std::size_t last = 54 + stride * (h - 1);
            // Blue comes first in a stored pixel, so the first byte of that row is the blue of the
            // top left pixel.
            EXPECT_EQ(bmp.value()[last], blueOf(r.at(0, 0)));
            for (std::size_t i = w * 3; i < stride; ++i)
                EXPECT_EQ(bmp.value()[last + i], 0) << "padding";
        }
    }
}

TEST(BmpWriter, RejectsAnEmptyImage)
{
    EXPECT_FALSE(encodeBmp24(Raster{}));
    EXPECT_FALSE(encodeBmp24(Raster{3, 3, {1, 2}}));
}

// --- ICO ----------------------------------------------------------------------

TEST(IcoWriter, StoresBgraBottomUpAndMasksTransparentPixels)
{
    Raster r{256, 256, std::vector<std::uint32_t>(256 * 256, 0xff102030u)};
    // The places probe the mask's bit order: x = 0 and x = 7 are the two ends of one mask byte, x
    // = 8 starts the next, and (255, 255) is the last pixel of the picture.
    const std::pair<int, int> clear[] = {{0, 0}, {7, 0}, {8, 0}, {255, 255}, {100, 37}};
    for (auto [x, y] : clear)
        r.pixels[y * 256 + x] = 0x00aabbccu;  // transparent, colour kept
    r.pixels[1] = 0x80445566u;                // half transparent: not masked

    const Result<Bytes> ico = encodeIcon(r);
    ASSERT_TRUE(ico);
    const Bytes& f = ico.value();
    ASSERT_EQ(f.size(), 22u + kIconImageBytes);
    // The file header and its one directory entry take 6 + 16 = 22 bytes and the bitmap header 40.
    // The colour rows start at 62 and the mask follows them at 62 + 262144 = 262206.
    const std::size_t colour = 22 + 40, mask = colour + 256 * 256 * 4;
    auto stored = [](int y) { return 255 - y; };
    // Pixel (1, 0) of the picture: stored row 255, BGRA.
    const std::size_t p = colour + (stored(0) * 256 + 1) * 4;
    EXPECT_EQ(f[p], 0x66);
    EXPECT_EQ(f[p + 1], 0x55);
    EXPECT_EQ(f[p + 2], 0x44);
    EXPECT_EQ(f[p + 3], 0x80);
    int masked = 0;
    // A mask row is 256 / 8 = 32 bytes, with the leftmost pixel in the highest bit: x = 100 is
    // byte 12, shifted right by 7 - 4 = 3.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            masked += (f[mask + stored(y) * 32 + x / 8] >> (7 - x % 8)) & 1;
    // Exactly five bits in total, together with the loop below finding each expected one, means
    // that no other pixel is masked, the half transparent one included.
    EXPECT_EQ(masked, 5);
    for (auto [x, y] : clear)
        EXPECT_TRUE((f[mask + stored(y) * 32 + x / 8] >> (7 - x % 8)) & 1) << x << "," << y;
}

TEST(IcoWriter, RejectsOtherSizes)
{
    // One image is square but of another size, the other a single row short, so both sides have to
    // be checked.
    EXPECT_FALSE(encodeIcon(fixture(48, 48)));
    EXPECT_FALSE(encodeIcon(fixture(256, 255)));
}

// --- JPEG ---------------------------------------------------------------------

struct Decoded {
    int width = 0, height = 0, components = 0;
    bool sawJfif = false, sawAdobe = false;
    // Stays -1 until a header is read; in an Adobe segment 1 stands for YCbCr.
    int adobeTransform = -1;
    std::vector<std::uint8_t> rgb;
};

Decoded decodeJpeg(const Bytes& jpeg)
{
    Decoded d;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager must be in place before the decompressor is created. The standard one ends
    // the process on a fatal error, so the caller checks the stream with readJpeg first.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from this memory, so `jpeg` has to stay alive until decompression is
    // finished.
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    d.sawJfif = cinfo.saw_JFIF_marker;
    d.sawAdobe = cinfo.saw_Adobe_marker;
    d.adobeTransform = cinfo.Adobe_transform;
    // The output colour space can be chosen only between reading the header, which sets a default,
    // and starting decompression.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    d.width = static_cast<int>(cinfo.output_width);
    d.height = static_cast<int>(cinfo.output_height);
    d.components = cinfo.output_components;
    // The output size is final only after jpeg_start_decompress, so the buffer is sized here and
    // not earlier.
    d.rgb.resize(static_cast<std::size_t>(d.width) * d.height * 3);
    // jpeg_read_scanlines moves output_scanline on, which both ends the loop and picks the place
    // of the next row.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = d.rgb.data() + cinfo.output_scanline * d.width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return d;
}

TEST(JpegWriter, WritesTheCallersSegmentsInOrderAndDecodesClose)
{
    const Raster r = smooth(37, 21);  // sizes that are not multiples of 8
    JpegOptions o;
    o.restartInterval = 2;
    o.segments = {xmpSegment(), adobeSegment(), jfifSegment(), duckySegment(90)};  // the caller's order
    const Result<Bytes> jpeg = encodeJpeg(r, o);
    ASSERT_TRUE(jpeg) << jpeg.error().message;

    const JpegLayout l = readJpeg(jpeg.value());
    ASSERT_TRUE(l.ok) << l.error;
    std::vector<int> markers;
    for (const auto& s : l.segments)
        markers.push_back(s.marker);
    // The range of four below would run past the end of a shorter list, so this has to stop the
    // test.
    ASSERT_GE(markers.size(), 4u);
    // These are APP1, APP14, APP0 and APP12, the order in which the segments were given and not
    // their numeric order.
    EXPECT_EQ(std::vector<int>(markers.begin(), markers.begin() + 4), (std::vector<int>{0xE1, 0xEE, 0xE0, 0xEC}));
    EXPECT_EQ(std::count(markers.begin(), markers.end(), 0xDD), 1);
    // The count also shows that colour is not subsampled: with 16 x 16 MCUs there would be 3 x 2 =
    // 6 of them, 3 intervals and only 2 markers.
    EXPECT_EQ(l.restartMarkers.size(), 7u);  // 5 × 3 MCUs in 8 intervals of 2
    EXPECT_TRUE(l.endsWithEoi);

    const Decoded d = decodeJpeg(jpeg.value());
    EXPECT_EQ(d.width, 37);
    EXPECT_EQ(d.height, 21);
    EXPECT_TRUE(d.sawAdobe);
    EXPECT_EQ(d.adobeTransform, 1);
    int worst = 0;
    for (int i = 0; i < 37 * 21; ++i)
        for (int c = 0; c < 3; ++c) {
            // Channels 0, 1 and 2 shift by 16, 8 and 0, taking red, green and blue in the order of
            // the decoded bytes.
            const int want = (r.pixels[i] >> (16 - 8 * c)) & 0xff;
            worst = std::max(worst, std::abs(want - d.rgb[i * 3 + c]));
        }
    EXPECT_LE(worst, 6);
}

// Without an Adobe or JFIF segment the stream is still YCbCr, which readers
// assume from component ids 1, 2, 3; libjpeg's own markers stay off.
TEST(JpegWriter, WritesNoSegmentOfItsOwn)
{
    const Result<Bytes> jpeg = encodeJpeg(smooth(8, 8), JpegOptions{});
    ASSERT_TRUE(jpeg);
    const JpegLayout l = readJpeg(jpeg.value());
    ASSERT_TRUE(l.ok);
    for (const auto& s : l.segments)
        EXPECT_FALSE(s.marker >= 0xE0 && s.marker <= 0xEF) << "APP" << s.marker - 0xE0;
    // There is a first segment to look at, since readJpeg reports ok only after it has recorded a
    // start of scan.
    EXPECT_EQ(l.segments.front().marker, 0xDB) << "DQT right after SOI";
}

TEST(JpegWriter, RejectsWhatItCannotWrite)
{
    JpegOptions notApp;
    notApp.segments = {forge::JpegSegment{0xFE, Bytes{1, 2}}};  // COM is not an application segment
    JpegOptions tooLong;
    // The 16-bit length field counts its own two bytes, so 65535 - 2 = 65533 is the most data a
    // segment holds, and this is one byte more.
    tooLong.segments = {forge::JpegSegment{0xE5, Bytes(65534, 0)}};
    JpegOptions badQuality;
    badQuality.quality = 0;
    JpegOptions badInterval;
    badInterval.restartInterval = 70000;
    // The wide image has all of its 70000 pixels, so it is the width that must be refused and not
    // a wrong pixel count.
    const struct {
        const char* what;
        Raster image;
        JpegOptions options;
    } cases[] = {
        {"empty", Raster{}, JpegOptions{}},
        {"pixels missing", Raster{2, 2, {0, 0, 0}}, JpegOptions{}},
        {"too wide", Raster{70000, 1, std::vector<std::uint32_t>(70000)}, JpegOptions{}},
        {"COM segment", smooth(8, 8), notApp},
        {"segment over 65533 bytes", smooth(8, 8), tooLong},
        {"quality 0", smooth(8, 8), badQuality},
        {"interval over 65535", smooth(8, 8), badInterval},
    };
    for (const auto& c : cases) {
        const Result<Bytes> jpeg = encodeJpeg(c.image, c.options);
        EXPECT_FALSE(jpeg) << c.what;
        if (!jpeg) {
            EXPECT_EQ(jpeg.error().message.rfind("JPEG: ", 0), 0u) << jpeg.error().message;
        }
    }
}

// --- the colour profile -----------------------------------------------------------

TEST(DisplayProfile, SizeFieldMatchesAndToneCurveRunsFromBlackToWhite)
{
    const Bytes& icc = displayProfile();
    ASSERT_EQ(icc.size(), kDisplayProfileSize);
    EXPECT_EQ(u32be(icc, 0), icc.size());
    // The curv tag that rTRC points to.
    std::size_t curve = 0;
    // The tag count is at offset 128 and the 12-byte entries start at 132, each a signature, an
    // offset and a size; the offset is 4 bytes into the entry.
    for (std::uint32_t i = 0; i < u32be(icc, 128); ++i)
        if (text(icc, 132 + 12 * i, 4) == "rTRC")
            curve = u32be(icc, 132 + 12 * i + 4);
    // Offset 0 is the profile's own header, so it can stand for a tag that was not found.
    ASSERT_NE(curve, 0u);
    ASSERT_EQ(text(icc, curve, 4), "curv");
    const std::uint32_t n = u32be(icc, curve + 8);
    // A count of 0 means the identity curve and 1 a plain gamma value; only larger counts have a
    // table of samples, which starts at byte 12.
    ASSERT_GT(n, 1u);
    EXPECT_EQ(u16be(icc, curve + 12), 0);
    EXPECT_EQ(u16be(icc, curve + 12 + 2 * (n - 1)), 65535);
    for (std::uint32_t i = 1; i < n; ++i)
        ASSERT_LE(u16be(icc, curve + 12 + 2 * (i - 1)), u16be(icc, curve + 12 + 2 * i)) << "sample " << i;
}

}  // namespace
}  // namespace vm::forge::test
