/*
 * Provides the shared tools for painting pictures: seeded randomness, colour arithmetic,
 * whole-image pixel passes, and soft shapes and lettering drawn through a caller's painter. Ridges
 * and mist draw from the caller's generator, so adding, dropping or reordering one draw changes
 * everything painted from it afterwards; the grain pass seeds its own. The pixel passes write
 * 32-bit scanlines directly and need images in the format the canvas helper creates. Glows and
 * mist leave the painter without a pen, and a glow also replaces the brush, while lettering and
 * seals restore what they found.
 */
#include "assets/forge/art/figure_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vm::forge::figart {

std::uint64_t Rng::next()
{
    // The increment is odd, so the state visits all 2^64 values before repeating, and a zero seed
    // works too.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and 1.0 never occurs.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// A non-positive n returns 0 without consuming a draw, leaving the sequence where it was.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

std::uint64_t seedOf(std::string_view name)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Unsigned bytes keep UTF-8 names from sign-extending where char is signed, which would change
    // the seed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

QColor rgb(std::uint32_t hex) { return QColor::fromRgb((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff); }

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Expects t within 0..1, as nothing clamps it; 10 to 20 at t = 0.25 gives 12.5, rounded to 13.
    const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(const QColor& c, int alpha)
{
    QColor out = c;
    out.setAlpha(std::clamp(alpha, 0, 255));
    return out;
}

double luminance(const QColor& c) { return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0; }

QImage canvas(int w, int h, const QColor& fill)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    img.fill(fill);
    return img;
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

void addGrain(QImage& img, std::uint64_t seed, int amount)
{
    Rng rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // One offset serves all three channels, so the grain shifts brightness rather than
            // tint. An amount of 8 gives 0..16 minus 8, so -8..8; amount must not be negative.
            const int d = static_cast<int>(rng.next() % static_cast<std::uint64_t>(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
        }
    }
}

void vignette(QImage& img, double strength)
{
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double norm = 1.0 / (cx * cx + cy * cy);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double dy = y + 0.5 - cy;
        for (int x = 0; x < img.width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double r2 = (dx * dx + dy * dy) * norm;  // 0 centre .. 1 corner
            // Squaring r2 keeps the middle nearly untouched. At strength 0.5 a corner keeps about
            // 0.2 of its brightness, while r2 = 0.5 still keeps 0.8. Above 0.625 the corner value
            // goes negative, hence the clamp.
            const double k = 1.0 - strength * r2 * r2 * 1.6;
            const double f = std::clamp(k, 0.0, 1.0);
            const QRgb c = line[x];
            line[x] = qRgba(static_cast<int>(qRed(c) * f), static_cast<int>(qGreen(c) * f),
                            static_cast<int>(qBlue(c) * f), qAlpha(c));
        }
    }
}

void inkRidge(QPainter& p, Rng& rng, double x0, double x1, double baseY, double height, double bottom,
              const QColor& top, const QColor& foot)
{
    // Midpoint displacement over 2^6 segments gives a natural skyline.
    constexpr int kSegments = 64;
    std::vector<double> ys(kSegments + 1, baseY);
    ys[0] = baseY - rng.range(0, height * 0.5);
    ys[kSegments] = baseY - rng.range(0, height * 0.5);
    double amp = height;
    // Runs coarse to fine because each midpoint averages two neighbours that earlier passes have
    // set: 32 first, then 16 and 48, and so on. The offset range leans upward, as smaller y is
    // higher, and shrinks by 0.55 per pass.
    for (int step = kSegments; step > 1; step /= 2) {
        for (int i = step / 2; i < kSegments; i += step) {
            ys[i] = (ys[i - step / 2] + ys[i + step / 2]) / 2 - rng.range(-0.35, 0.65) * amp;
        }
        amp *= 0.55;
    }
    QPainterPath path;
    path.moveTo(x0, bottom);
    for (int i = 0; i <= kSegments; ++i)
        path.lineTo(x0 + (x1 - x0) * i / kSegments, std::min(ys[i], bottom));
    path.lineTo(x1, bottom);
    path.closeSubpath();
    // The fade starts at the highest point of this ridge, so the full top colour appears only
    // there.
    double peak = bottom;
    for (double y : ys) peak = std::min(peak, y);
    QLinearGradient g(0, peak, 0, bottom);
    g.setColorAt(0, top);
    g.setColorAt(1, foot);
    p.fillPath(path, g);
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.45, withAlpha(colour, colour.alpha() / 2));
    // Fades to the same colour at zero alpha, so the rim does not drift towards another hue.
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void mistBand(QPainter& p, Rng& rng, double width, double y, double spread, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double cx = rng.range(-0.1, 1.1) * width;
        const double cy = y + rng.range(-spread, spread);
        const double rx = rng.range(0.25, 0.5) * width;
        // The added 6 keeps a blob visible even when spread is 0.
        const double ry = rng.range(0.3, 0.8) * spread + 6;
        QRadialGradient g(QPointF(cx, cy), rx);
        g.setColorAt(0, colour);
        g.setColorAt(1, withAlpha(colour, 0));
        p.save();
        // Squashes about the blob's own centre, so the circle and its gradient flatten together:
        // rx 300 with ry 30 scales y by 0.1.
        p.translate(cx, cy);
        p.scale(1.0, ry / rx);
        p.translate(-cx, -cy);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), rx, rx);
        p.restore();
    }
}

void outlinedText(QPainter& p, const QFont& font, QPointF origin, const QString& text, const QColor& fillTop,
                  const QColor& fillBottom, const QColor& outline, double outlineWidth)
{
    QPainterPath path;
    path.addText(origin, font, text);
    const QRectF box = path.boundingRect();
    p.save();
    // Shadow: the outline shape offset and faint, twice for softness.
    for (int i = 0; i < 2; ++i) {
        // Strokes at three and then two times the outline width; where they overlap the shadow is
        // darker.
        p.setPen(QPen(withAlpha(QColor(0, 0, 0), 60), outlineWidth * (3 - i), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(1.5, 2.5));
    }
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, fillTop);
    g.setColorAt(1, fillBottom);
    p.setBrush(g);
    p.drawPath(path);
    // The stroke straddles the glyph edge, so this second fill covers its inner half and keeps
    // thin strokes from being swallowed.
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

double textWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

void seal(QPainter& p, QRectF box, const QString& text, const QFont& font)
{
    p.save();
    QPainterPath sq;
    // Every inset, radius and line width follows the box width: 100 wide gives a corner radius of
    // 12, a frame inset of 10 and a 5 pen.
    sq.addRoundedRect(box, box.width() * 0.12, box.width() * 0.12);
    p.fillPath(sq, rgb(0xB0241B));
    p.setPen(QPen(rgb(0xF6E7D2), std::max(1.0, box.width() * 0.05)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(box.width() * 0.1, box.width() * 0.1, -box.width() * 0.1, -box.width() * 0.1),
                      box.width() * 0.06, box.width() * 0.06);
    p.setFont(font);
    // Uses the pen set for the frame, so lettering and frame share one colour.
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

}  // namespace vm::forge::figart
