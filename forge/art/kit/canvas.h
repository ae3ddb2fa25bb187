#pragma once
// Canvases and the painter settings every picture starts from, and the
// per-pixel passes over a finished canvas. Every helper is deterministic.
//
// Interface art works on Format_ARGB32_Premultiplied canvases (what QPainter
// draws fastest) and toStraight() gives the Format_ARGB32 the forge stores;
// opaque sheets are painted on Format_ARGB32 directly.
//
// Every picture is painted at a scale: 1 for its catalogue size, 2 for the
// set painted at twice the linear size. A canvas carries its scale as its
// device pixel ratio, so QPainter draws the same logical coordinates at
// `scale` device pixels per unit. Per-pixel passes walk device pixels and
// map each back to the picture's logical grid: cellOf for the logical pixel
// it lies in (per-pixel randomness, masks by pixel), sampleOf and centreOf
// for the point that stands for it in smooth fields. At scale 1 both give
// exactly the integers the passes always used.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vm::forge::kit {

// A canvas of `width` × `height` logical pixels at `scale`, of `format`,
// filled with `fill` (transparent by default).
QImage newCanvas(int width, int height, int scale, QColor fill = Qt::transparent,
                 QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// The scale a canvas was made at.
int scaleOf(const QImage& canvas);

// The logical pixel a device pixel lies in.
constexpr int cellOf(int device, int scale) { return device / scale; }

// The point of the logical grid that stands for a device pixel where a pass
// samples at a pixel's top-left corner: the pixel itself at scale 1, the
// centres of the device pixels around it at higher scales.
constexpr double sampleOf(int device, int scale) { return scale == 1 ? device : (device + 0.5) / scale - 0.5; }

// The centre of a device pixel in logical coordinates.
constexpr double centreOf(int device, int scale) { return (device + 0.5) / scale; }

// A logical rectangle in device pixels.
QRect toDevice(const QRect& logical, int scale);

// The straight-alpha Format_ARGB32 copy of a premultiplied canvas.
QImage toStraight(const QImage& canvas);

// Antialiased, smooth-pixmap painter settings.
void prepare(QPainter& p);

// A rectangle with circular corners of `radius`.
QPainterPath roundedRect(const QRectF& r, double radius);

// Coverage (0..1) of device pixel (x, y) of a canvas at `scale` by the
// rounded rectangle r (logical) with corner radius `radius`, sampled on a
// 5 × 5 grid: exact alpha masks for frames.
double roundedCoverage(const QRectF& r, double radius, int x, int y, int scale);

// Multiplies every channel of a premultiplied canvas by `factor(x, y)` in
// [0, 1], used to fade glows out toward a picture's border. (x, y) is the
// device pixel.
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
// `strength` (0..1), keeping its alpha. It depends only on where a pixel
// lies relative to the whole image, so it is the same at every scale.
void vignette(QImage& img, double strength);

}  // namespace vm::forge::kit
