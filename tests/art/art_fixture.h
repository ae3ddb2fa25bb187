#pragma once
// Shared reading of painted pictures: each key is painted once per test run
// and looked at through small pixel helpers.

#include <QImage>
#include <QRect>
#include <functional>
#include <string>

#include "forge/art/art.h"
#include "tests/forge/painted.h"

namespace vm::forge::test {

inline int alphaAt(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)); }
inline QRgb rgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Pixels of `area` (clipped to the image) for which `pred(x, y)` holds.
inline int countWhere(const QImage& img, QRect area, const std::function<bool(int, int)>& pred)
{
    area = area.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(x, y))
                ++n;
    return n;
}

// The colour of a glyph's bottom-left pixel: its transparent colour.
inline QRgb transparentColour(const QImage& glyph) { return rgbAt(glyph, 0, glyph.height() - 1); }

inline int countColour(const QImage& img, QRgb colour, QRect area)
{
    return countWhere(img, area, [&](int x, int y) { return rgbAt(img, x, y) == colour; });
}

}  // namespace vm::forge::test
