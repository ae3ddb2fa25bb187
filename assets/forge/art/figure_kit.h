#pragma once
// Small drawing helpers shared by the figure, weapon and poem painters:
// a seeded random source (every picture must come out the same on every
// run), colour arithmetic, paper grain, ink-wash ridges and glows.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <string_view>

namespace vm::forge::figart {

// SplitMix64: tiny, fast, and the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                       // [0, 1)
    double range(double lo, double hi);     // [lo, hi)
    int below(int n);                       // [0, n)

private:
    std::uint64_t state_;
};

// A stable seed from a name (FNV-1a), so each subject has its own texture.
std::uint64_t seedOf(std::string_view name);

QColor rgb(std::uint32_t hex);
QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor withAlpha(const QColor& c, int alpha);
double luminance(const QColor& c);  // 0..1, Rec. 601 weights

// A new opaque Format_ARGB32 image of `w` × `h` filled with `fill`.
QImage canvas(int w, int h, const QColor& fill);

// A painter with antialiasing and smooth pixmap transforms switched on.
void prepare(QPainter& p);

// Adds fine monochrome grain of strength `amount` (0..255) over the whole
// image, keeping its alpha: the paper tooth of the painted pictures.
void addGrain(QImage& img, std::uint64_t seed, int amount);

// Darkens the corners and edges of the image by up to `strength` (0..1).
void vignette(QImage& img, double strength);

// One ink-wash ridge line across [x0, x1]: a silhouette whose top follows a
// seeded midpoint-displacement curve around `baseY` with peaks of up to
// `height`, filled down to `bottom` with a vertical fade from `top` to
// `foot` colour.
void inkRidge(QPainter& p, Rng& rng, double x0, double x1, double baseY, double height,
              double bottom, const QColor& top, const QColor& foot);

// A soft round glow of `colour` at `centre`, fading to nothing at `radius`.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour);

// Mist: a few wide, soft, horizontal bands of `colour` around `y`.
void mistBand(QPainter& p, Rng& rng, double width, double y, double spread, const QColor& colour);

// Text with a dark outline and a soft drop shadow, filled with a vertical
// gradient from `fillTop` to `fillBottom`; `origin` is the baseline start.
void outlinedText(QPainter& p, const QFont& font, QPointF origin, const QString& text,
                  const QColor& fillTop, const QColor& fillBottom, const QColor& outline,
                  double outlineWidth);

// The advance width of `text` in `font`.
double textWidth(const QFont& font, const QString& text);

// A small square red seal with one or two characters cut in white.
void seal(QPainter& p, QRectF box, const QString& text, const QFont& font);

}  // namespace vm::forge::figart
