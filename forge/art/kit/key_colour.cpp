/*
 * Prepares pictures for button glyphs that mark see-through pixels by one colour, working on
 * device pixels. pin has keepOnly shift stray key pixels outside the holes before it writes the
 * key into the holes themselves. over flattens a picture with alpha onto one flat colour, so its
 * result is fully opaque.
 */
#include "forge/art/kit/key_colour.h"

#include <algorithm>

#include "forge/art/kit/canvas.h"

namespace vm::forge::key_colour {

void pin(QImage& glyph, QRgb key, std::initializer_list<QPoint> holes)
{
    const int s = kit::scaleOf(glyph);
    keepOnly(glyph, key, [&holes, s](int x, int y) {
        return std::any_of(holes.begin(), holes.end(), [x, y, s](const QPoint& h) {
            return h.x() == kit::cellOf(x, s) && h.y() == kit::cellOf(y, s);
        });
    });
    // The alpha is forced to 255, so a key given without alpha still lands opaque.
    for (const QPoint& h : holes)
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i)
                glyph.setPixel(h.x() * s + i, h.y() * s + j, key | 0xFF000000u);
}

QImage over(const QImage& picture, QRgb ground)
{
    QImage out(picture.size(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are read as QRgb, so picture must be in a 32-bit format.
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int a = qAlpha(src[x]);
            // The 127 rounds to nearest: pic 200 over 100 at a = 128 gives 38427 / 255 = 150.
            auto ch = [a](int pic, int under) { return (under * (255 - a) + pic * a + 127) / 255; };
            dst[x] = qRgb(ch(qRed(src[x]), qRed(ground)), ch(qGreen(src[x]), qGreen(ground)),
                          ch(qBlue(src[x]), qBlue(ground)));
        }
    }
    return out;
}

}  // namespace vm::forge::key_colour
