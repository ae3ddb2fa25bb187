#pragma once
// Pixel statistics the picture tests compare against.

#include <QImage>

namespace vm::forge::test {

struct AlphaCounts {
    int opaque = 0;       // alpha 255
    int partial = 0;      // alpha 1..254
    int transparent = 0;  // alpha 0
};
AlphaCounts countAlpha(const QImage& img);

// Mean absolute difference per channel (0..255) between two ARGB32 images
// of the same size, over red, green and blue, within `area` (default: all).
double meanDifference(const QImage& a, const QImage& b, QRect area = QRect());

// The image turned grey (Rec. 601 luma) as an ARGB32 image.
QImage toGrey(const QImage& img);

// Standard deviation of the luma over the whole image (0..255).
double lumaSpread(const QImage& img);

// How many pixels lead a run of alpha 0 from the start of row `y` (or of
// column `x`), walking in the given direction.
int transparentRunInRow(const QImage& img, int y, bool fromLeft);
int transparentRunInColumn(const QImage& img, int x, bool fromTop);

}  // namespace vm::forge::test
