#pragma once
// Canvases and the painter settings every picture starts from, and the
// per-pixel passes over a finished canvas. Every helper is deterministic.
//
// Interface art works on Format_ARGB32_Premultiplied canvases (what QPainter
// draws fastest) and toStraight() gives the Format_ARGB32 the forge stores;
// opaque sheets are painted on Format_ARGB32 directly.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vm::forge::kit {

// A canvas of `format` filled with `fill` (transparent by default).
QImage newCanvas(int width, int height, QColor fill = Qt::transparent,
                 QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// The straight-alpha Format_ARGB32 copy of a premultiplied canvas.
QImage toStraight(const QImage& canvas);

// Antialiased, smooth-pixmap painter settings.
void prepare(QPainter& p);

// A rectangle with circular corners of `radius`.
QPainterPath roundedRect(const QRectF& r, double radius);

// Coverage (0..1) of pixel (x, y) by the rounded rectangle r with corner
// radius `radius`, sampled on a 5 × 5 grid: exact alpha masks for frames.
double roundedCoverage(const QRectF& r, double radius, int x, int y);

// Multiplies every channel of a premultiplied canvas by `factor(x, y)` in
// [0, 1], used to fade glows out toward a picture's border.
template <typename F>
void scaleAlpha(QImage& canvas, F factor)
{
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const double f = factor(x, y);
            if (f >= 1.0)
                continue;
            const QRgb c = row[x];
            auto s = [f](int v) { return static_cast<int>(v * f + 0.5); };
            row[x] = qRgba(s(qRed(c)), s(qGreen(c)), s(qBlue(c)), s(qAlpha(c)));
        }
    }
}

// Darkens the corners and edges of a straight-alpha image by up to
// `strength` (0..1), keeping its alpha.
void vignette(QImage& img, double strength);

}  // namespace vm::forge::kit
