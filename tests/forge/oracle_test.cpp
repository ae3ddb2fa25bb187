// The payloads of both sets read by decoders that are not ours: djpeg and
// libjpeg for the JPEG pictures, pngcheck and libpng for the PNG pictures,
// Qt's BMP and ICO readers for the bitmaps and the icon. What they decode
// must be what the painter painted at that scale (exactly, or for JPEG within
// a close error bound).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "assets/picture/icon_decoder.h"
#include "assets/picture/picture.h"
#include "assets/png/png_decoder.h"
#include "forge/art/art.h"
#include "tests/forge/catalogue_params.h"
#include "tests/forge/painted.h"
#include "tests/forge/payload_files.h"
#include "tests/support/image_difference.h"
#include "tests/support/libpng_oracle.h"

namespace vm::forge::test {
namespace {

using design::AssetEntry;
using design::Format;
using vm::test::firstDifference;

// Runs `program` with `args`; returns its exit code, or -1 if it did not
// start or finish, with what it wrote to standard error in `err`.
int run(const QString& program, const QStringList& args, QString* err = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (err)
        *err = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    return p.exitCode();
}

QString writeTemp(const QTemporaryDir& dir, const QString& name, std::span<const std::uint8_t> bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
}

// Peak signal-to-noise ratio over the R, G and B channels.
double psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += d * d;
        }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// --- JPEG ---------------------------------------------------------------------

class JpegOracle : public testing::TestWithParam<AssetAt> {};

TEST_P(JpegOracle, DjpegDecodesItCloseToThePaintedPicture)
{
    const AssetAt& a = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto payload = payloadFile(GetParam());
    const QString in = writeTemp(dir, "in.jpg", splitPayload(Format::Jpeg, payload).stream);
    const QString out = dir.filePath("out.ppm");
    QString err;
    ASSERT_EQ(run(VM_DJPEG, {"-ppm", "-outfile", out, in}, &err), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << "djpeg warned: " << err.toStdString();

    QImage decoded(out, "PPM");
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.width(), a.width);
    ASSERT_EQ(decoded.height(), a.height);
    // Quality 92 (85 at twice the size) without chroma subsampling keeps
    // painted art well above 30 dB; swapped channels, a flipped picture or a
    // wrong colour transform fall far below.
    EXPECT_GT(psnr(decoded, painted(a.key, a.scale)), 30.0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, JpegOracle, testing::ValuesIn(assetsOf({Format::Jpeg})), KeyName());

// --- PNG ----------------------------------------------------------------------

// libpng's own reading of the stream, as straight-alpha ARGB32.
QImage decodeWithLibpng(std::span<const std::uint8_t> stream, std::string* error)
{
    const auto theirs = vm::oracle::decodeWithLibpng(stream);
    if (!theirs) {
        *error = theirs.error().message;
        return {};
    }
    const auto& p = theirs.value();
    QImage out(p.width, p.height, QImage::Format_ARGB32);
    for (int y = 0; y < p.height; ++y)
        std::copy_n(p.pixels.data() + static_cast<std::size_t>(y) * p.width, p.width,
                    reinterpret_cast<std::uint32_t*>(out.scanLine(y)));
    return out;
}

class PngOracle : public testing::TestWithParam<AssetAt> {};

TEST_P(PngOracle, PngcheckFindsNoError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto payload = payloadFile(GetParam());
    const QString file = writeTemp(dir, "p.png", splitPayload(Format::Png, payload).stream);
    QString out;
    EXPECT_EQ(run(VM_PNGCHECK, {"-q", file}, &out), 0) << out.toStdString();
}

TEST_P(PngOracle, LibpngDecodesExactlyThePaintedPixels)
{
    const auto payload = payloadFile(GetParam());
    std::string error;
    const QImage decoded = decodeWithLibpng(splitPayload(Format::Png, payload).stream, &error);
    ASSERT_FALSE(decoded.isNull()) << error;
    EXPECT_EQ(firstDifference(decoded, painted(GetParam().key, GetParam().scale)), "");
}

// Our own PNG decoder, as the program uses it, agrees with libpng and the
// painter to the last bit of alpha.
TEST_P(PngOracle, OurDecoderReadsTheSamePixelsAsLibpng)
{
    const auto payload = payloadFile(GetParam());
    const auto stream = splitPayload(Format::Png, payload).stream;
    const Result<png::Decoded> decoded = png::decodeDetailed(stream);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded.value().consumed, stream.size());
    const Result<png::Image> ours = decoded.value().image;
    EXPECT_TRUE(ours.value().hasAlpha);
    std::string error;
    const QImage theirs = decodeWithLibpng(stream, &error);
    ASSERT_FALSE(theirs.isNull()) << error;
    ASSERT_EQ(ours.value().width, theirs.width());
    ASSERT_EQ(ours.value().height, theirs.height());
    for (int y = 0; y < theirs.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(theirs.constScanLine(y));
        for (int x = 0; x < theirs.width(); ++x)
            ASSERT_EQ(ours.value().pixels[static_cast<std::size_t>(y) * theirs.width() + x], row[x])
                << "pixel " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PngOracle, testing::ValuesIn(assetsOf({Format::Png})), KeyName());

// --- BMP and the icon -----------------------------------------------------------

class BitmapOracle : public testing::TestWithParam<AssetAt> {};

TEST_P(BitmapOracle, QtReadsExactlyThePaintedPixels)
{
    const AssetAt& a = GetParam();
    const auto payload = payloadFile(GetParam());
    const auto file = splitPayload(a.format, payload).stream;
    const QImage decoded = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(firstDifference(decoded.convertToFormat(QImage::Format_ARGB32), painted(a.key, a.scale)), "");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BitmapOracle, testing::ValuesIn(assetsOf({Format::Bmp, Format::Glyph})), KeyName());

// The program's own picture engine makes every payload into a picture (or
// glyph) of the catalogue size and kind, and draws it without error.
class ProgramReader : public testing::TestWithParam<AssetAt> {};

TEST_P(ProgramReader, MakesAndDrawsEveryPayload)
{
    const AssetAt& a = GetParam();
    const auto payload = payloadFile(GetParam());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(a.width) * a.height, 0xff000000u);
    Surface surface{pixels.data(), a.width, a.height, a.width};
    if (a.format == Format::Glyph) {
        const Result<assets::Glyph> g = assets::Glyph::fromPayload(payload);
        ASSERT_TRUE(g) << g.error().message;
        EXPECT_EQ(g.value().width(), a.width);
        EXPECT_EQ(g.value().height(), a.height);
        const QRgb bottomLeft = painted(a.key, a.scale).pixel(0, a.height - 1);
        EXPECT_EQ(g.value().transparentColor(), bottomLeft & 0xffffffu);
        return;
    }
    const Result<assets::Picture> p = assets::Picture::fromPayload(payload);
    ASSERT_TRUE(p) << p.error().message;
    static const std::map<Format, assets::PictureFormat> kKind = {{Format::Jpeg, assets::PictureFormat::Jpeg},
                                                                  {Format::Png, assets::PictureFormat::Png},
                                                                  {Format::Bmp, assets::PictureFormat::Bmp}};
    EXPECT_EQ(p.value().format(), kKind.at(a.format));
    EXPECT_EQ(p.value().width(), a.width);
    EXPECT_EQ(p.value().height(), a.height);
    EXPECT_EQ(p.value().isTransparent(), a.format == Format::Png);
    const auto error = p.value().draw(surface, surface.bounds(), 0, 0);
    EXPECT_FALSE(error) << error->message;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ProgramReader, testing::ValuesIn(assetsOf()), KeyName());

TEST(IconOracle, QtReadsExactlyThePaintedIcon)
{
    const auto ico = payloadFile("MAINICON.ico");
    const QImage decoded = QImage::fromData(ico.data(), static_cast<int>(ico.size()), "ICO");
    ASSERT_FALSE(decoded.isNull()) << "Qt's ICO reader (libqico) rejected the icon";
    const QImage icon = paintIcon().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(firstDifference(decoded.convertToFormat(QImage::Format_ARGB32), icon), "");
}

TEST(IconOracle, ProgramReadsTheSamePixelsAsQt)
{
    const auto ico = payloadFile("MAINICON.ico");
    const QImage qt = QImage::fromData(ico.data(), static_cast<int>(ico.size()), "ICO");
    ASSERT_FALSE(qt.isNull());
    const auto ours = assets::decodeIcon(ico);
    ASSERT_TRUE(ours.ok()) << ours.error().message;
    const auto& i = ours.value();
    const QImage read(reinterpret_cast<const uchar*>(i.pixels.data()), i.width, i.height, i.width * 4,
                      QImage::Format_ARGB32);
    EXPECT_EQ(firstDifference(read, qt.convertToFormat(QImage::Format_ARGB32)), "");
}

}  // namespace
}  // namespace vm::forge::test
