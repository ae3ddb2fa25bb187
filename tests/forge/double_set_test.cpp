// The set painted at twice the size is the same art as the catalogue's set:
// every picture of it, averaged over 2 × 2 blocks, comes within a few levels
// of its picture at scale 1. Compared premultiplied, as the screen composites
// them, so the colour of clear pixels does not count.
//
// The bounds come from measuring every picture: the largest mean difference
// is 3.7 levels (the hints, whose soft glow is blurred over twice the pixels),
// the lowest PSNR 31 dB. What differs is the antialiasing along edges, where
// four small pixels share an edge the one large pixel averaged. A picture
// painted at the wrong place or size, a per-pixel pass that forgot the scale,
// or a mask cut by the wrong grid falls far outside them.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>

#include "tests/forge/catalogue_params.h"
#include "tests/forge/painted.h"

namespace vm::forge::test {
namespace {

constexpr double kMaxMeanDifference = 4.0;  // levels, per channel
constexpr double kMinPsnr = 30.0;           // dB

struct Difference {
    double mean = 0;  // mean absolute difference per channel
    double psnr = 0;
};

// The 2 × 2 average of `twice`, premultiplied and rounded, against `once`.
Difference averagedAgainst(const QImage& once, const QImage& twice)
{
    const QImage a = once.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0, squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* top = reinterpret_cast<const QRgb*>(b.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const QRgb*>(b.constScanLine(2 * y + 1));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb four[] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            for (int shift : {0, 8, 16, 24}) {
                int total = 0;
                for (QRgb p : four)
                    total += static_cast<int>((p >> shift) & 0xff);
                const int d = std::abs((total + 2) / 4 - static_cast<int>((row[x] >> shift) & 0xff));
                sum += d;
                squares += static_cast<double>(d) * d;
            }
        }
    }
    const double n = 4.0 * a.width() * a.height();
    const double mse = squares / n;
    return {sum / n, mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse)};
}

class DoubleSet : public testing::TestWithParam<AssetAt> {};

TEST_P(DoubleSet, AveragedDownIsTheSameArtAsTheCatalogueSize)
{
    const AssetAt& a = GetParam();
    const QImage& once = painted(a.key, 1);
    const QImage& twice = painted(a.key, 2);
    ASSERT_EQ(twice.width(), 2 * once.width());
    ASSERT_EQ(twice.height(), 2 * once.height());
    const Difference d = averagedAgainst(once, twice);
    EXPECT_LE(d.mean, kMaxMeanDifference);
    EXPECT_GE(d.psnr, kMinPsnr);
}

std::vector<AssetAt> catalogueAtTwice()
{
    std::vector<AssetAt> out;
    for (const design::AssetEntry& a : design::kCatalogue)
        out.push_back(assetAt(a, 2));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DoubleSet, testing::ValuesIn(catalogueAtTwice()), KeyName());

// The measure itself: a picture shifted by one small pixel, or one painted
// at scale 1 and merely doubled with a one-pixel offset, is caught; the
// exact doubling of a picture passes with no difference at all.
TEST(DoubleSetMeasure, CatchesAShiftAndPassesAnExactDoubling)
{
    const QImage& once = painted("Arvenel.Picture", 1);
    const QImage doubled = once.scaled(once.size() * 2);  // nearest: every pixel four times
    EXPECT_EQ(averagedAgainst(once, doubled).mean, 0.0);
    const QImage shifted = doubled.copy(2, 2, doubled.width(), doubled.height());
    const Difference d = averagedAgainst(once, shifted);
    EXPECT_GT(d.mean, kMaxMeanDifference);
    EXPECT_LT(d.psnr, kMinPsnr);
}

}  // namespace
}  // namespace vm::forge::test
