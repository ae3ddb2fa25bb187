/*
 * Reduces images to counts and averages, pixel by pixel, for tests to hold against thresholds. No
 * function keeps state or changes its input. The grey conversion and the luma spread both use Qt's
 * integer qGray, which maps a grey pixel to itself, so converting an image first leaves its spread
 * the same.
 */
#include "image_stats.h"

#include <cmath>
#include <cstdlib>

namespace vm::forge::test {

AlphaCounts countAlpha(const QImage& img)
{
    AlphaCounts c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            if (a == 255)
                ++c.opaque;
            else if (a == 0)
                ++c.transparent;
            else
                ++c.partial;
        }
    return c;
}

double meanDifference(const QImage& a, const QImage& b, QRect area)
{
    // Only the null default means the whole image; another area is not clipped, so it must lie
    // inside both images.
    if (area.isNull())
        area = a.rect();
    long long sum = 0;
    // QRect's bottom() and right() are still inside the area, hence <=: 370 rows from 0 end at
    // 369.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                   std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    return static_cast<double>(sum) / (3.0 * area.width() * area.height());
}

QImage toGrey(const QImage& img)
{
    QImage out(img.size(), QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int l = qGray(p);
            out.setPixel(x, y, qRgba(l, l, l, qAlpha(p)));
        }
    return out;
}

double lumaSpread(const QImage& img)
{
    double sum = 0, sum2 = 0;
    const double n = static_cast<double>(img.width()) * img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double l = qGray(img.pixel(x, y));
            sum += l;
            sum2 += l * l;
        }
    const double mean = sum / n;
    // Rounding can leave a flat image's variance slightly negative, which would make the root NaN.
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

int transparentRunInRow(const QImage& img, int y, bool fromLeft)
{
    int run = 0;
    for (int i = 0; i < img.width(); ++i) {
        // From the right, a width of 50 visits 49 first and 0 last.
        const int x = fromLeft ? i : img.width() - 1 - i;
        if (qAlpha(img.pixel(x, y)) != 0)
            break;
        ++run;
    }
    return run;
}

int transparentRunInColumn(const QImage& img, int x, bool fromTop)
{
    int run = 0;
    for (int i = 0; i < img.height(); ++i) {
        const int y = fromTop ? i : img.height() - 1 - i;
        if (qAlpha(img.pixel(x, y)) != 0)
            break;
        ++run;
    }
    // A column with no visible pixel gives the full height.
    return run;
}

}  // namespace vm::forge::test
