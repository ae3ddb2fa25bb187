#pragma once
// Shared brushes of the interface art: canvases, paper, soft light and shadow,
// lettering with a glow, rounded panels. Every helper is deterministic.
//
// Work happens on Format_ARGB32_Premultiplied canvases (what QPainter draws
// fastest); toStraight() gives the Format_ARGB32 the forge stores.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <vector>

namespace vm::forge::kit {

// A premultiplied canvas filled with `fill` (transparent by default).
QImage newCanvas(int width, int height, QColor fill = Qt::transparent);

// The straight-alpha Format_ARGB32 copy of a premultiplied canvas.
QImage toStraight(const QImage& canvas);

// Antialiased, smooth-pixmap painter settings.
void prepare(QPainter& p);

// Smooth value noise in [0, 1] with features about one unit across.
float valueNoise(float x, float y, std::uint32_t seed);
// Several octaves of value noise, in [0, 1].
float fractalNoise(float x, float y, std::uint32_t seed, int octaves);

// Parchment: `base` mottled by low-frequency noise (strength `mottle`, in
// colour levels) with fine grain and a few long fibres, over `area`.
void paintPaper(QImage& canvas, const QRect& area, QColor base, std::uint32_t seed,
                float mottle, float grain);

// Three passes of a box blur of `radius` over a one-byte plane: close to a
// Gaussian of sigma ~ radius.
void blurPlane(std::vector<std::uint8_t>& plane, int width, int height, int radius);

// A soft glow or shadow: `path`, widened by `spread` pixels, blurred by
// `radius`, laid over the canvas in `colour` at peak opacity `strength`.
void paintSoftShape(QImage& canvas, const QPainterPath& path, QColor colour, int radius,
                    double strength, double spread = 0.0);

// Outline of `text` with the left end of its baseline at `origin`; `tracking`
// adds that many pixels between characters.
QPainterPath textAt(const QString& text, const QFont& font, QPointF origin, double tracking = 0.0);
// The same outline moved so that its inked bounding box is centred on `centre`.
QPainterPath textCentred(const QString& text, const QFont& font, QPointF centre,
                         double tracking = 0.0);

// Lettering: a glow of `glow` (radius, strength, spread) under the outline,
// then the outline filled with `fill`, optionally with a thin `edge` stroke.
struct Glow {
    QColor colour;
    int radius = 4;
    double strength = 0.8;
    double spread = 1.5;
};
void paintLettering(QImage& canvas, const QPainterPath& text, const QBrush& fill, const Glow& glow,
                    QColor edge = Qt::transparent, double edgeWidth = 0.0);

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

// Mixes two colours: t = 0 gives a, t = 1 gives b.
QColor mix(QColor a, QColor b, double t);

}  // namespace vm::forge::kit
