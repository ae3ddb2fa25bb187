#pragma once
// Glyphs are opaque bitmaps whose transparent colour is the colour of their
// bottom-left pixel: every pixel of exactly that colour lets the button face
// show. These helpers pin that colour to the pixels meant to be see-through
// and keep it off every other pixel.

#include <QImage>
#include <QPoint>
#include <initializer_list>

namespace vm::forge::key_colour {

// Sets `key` at the `holes` (logical pixels: at a higher scale, every
// device pixel of each), and moves every other pixel that happens to be
// exactly `key` one level away, so the key marks the holes and nothing else.
void pin(QImage& glyph, QRgb key, std::initializer_list<QPoint> holes);

// Keeps `key` only where `isHole(x, y)` is true for the device pixel (x, y):
// any other pixel of exactly that colour is moved one level away.
template <typename F>
void keepOnly(QImage& glyph, QRgb key, F isHole)
{
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (!isHole(x, y) && (glyph.pixel(x, y) & 0xFFFFFFu) == (key & 0xFFFFFFu)) {
                const int b = qBlue(key);
                glyph.setPixel(x, y, qRgb(qRed(key), qGreen(key), b > 0 ? b - 1 : 1));
            }
}

// Paints `picture` (straight alpha) over a flat `ground`, opaque, with the
// same integer rounding the program's compositor uses.
QImage over(const QImage& picture, QRgb ground);

}  // namespace vm::forge::key_colour
