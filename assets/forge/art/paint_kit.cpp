/*
 * Supplies the drawing steps that the art painters combine: canvases, seeded noise, paper, blurred
 * shapes, text outlines and corner coverage. Noise is built up from lattice values through
 * valueNoise to fractalNoise, which paintPaper turns into colour. Glows start from a path, which
 * paintSoftShape draws into a mask, blurs with blurPlane and blends into the canvas;
 * paintLettering puts such a glow under a filled outline. Several steps touch pixels directly as
 * premultiplied QRgb, so canvases should come from newCanvas and pass through toStraight only at
 * the end.
 */
#include "assets/forge/art/paint_kit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "assets/forge/art/prng.h"

namespace vm::forge::kit {

QImage newCanvas(int width, int height, QColor fill)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled even when it is to be transparent.
    img.fill(fill);
    return img;
}

QImage toStraight(const QImage& canvas)
{
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

// Render hints belong to one painter, so this has to be called again for every new QPainter, even
// on the same image.
void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Channels are interpolated separately, alpha included, and rounded: 40 and 140 at t = 0.25 give
// 65. t isn't clamped, so callers keep it within 0 to 1.
QColor mix(QColor a, QColor b, double t)
{
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

float valueNoise(float x, float y, std::uint32_t seed)
{
    // floor, not a plain cast, keeps cells continuous below zero: -0.25 falls in cell -1 with
    // fraction 0.75, where a cast would give cell 0 and a negative fraction.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // The curve has zero slope at 0 and 1, so neighbouring cells meet without a visible crease; t
    // = 0.25 becomes about 0.156.
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    const float a = latticeValue(ix, iy, seed);
    const float b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed);
    const float d = latticeValue(ix + 1, iy + 1, seed);
    // Blends along x on the upper and lower edges, then between the two along y. The result never
    // leaves the range of the four corner values.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves)
{
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so its pattern isn't a shrunken copy of the one before.
        // The factor 2.03, rather than 2, keeps the lattices of successive octaves from lining up.
        sum += weight * valueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 101u);
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    // Dividing by the summed weights keeps the range of a single octave: three octaves weigh 1 +
    // 0.5 + 0.25 = 1.75. At least one octave is needed, as none would leave 0 / 0.
    return sum / total;
}

void paintPaper(QImage& canvas, const QRect& area, QColor base, std::uint32_t seed, float mottle,
                float grain)
{
    const QRect r = area.intersected(canvas.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // Clouds span about 85 pixels, while the speck takes a fresh lattice value at every
            // pixel.
            const float cloud = fractalNoise(x / 85.0f, y / 85.0f, seed, 3) - 0.5f;
            const float speck = latticeValue(x, y, seed ^ 0x5EEDu) - 0.5f;
            // Both noises are centred on zero, so doubling makes the strengths the largest shift
            // in levels: mottle 6 and grain 2 move red by at most 8 either way.
            const float d = 2.0f * (cloud * mottle + speck * grain);
            auto ch = [d](int v, float k) {
                return std::clamp(static_cast<int>(std::lround(v + d * k)), 0, 255);
            };
            // Blue moves least, so the mottling shifts the tint slightly as well as the
            // brightness. qRgb writes opaque pixels, replacing what was there and ignoring the
            // alpha of `base`.
            row[x] = qRgb(ch(base.red(), 1.0f), ch(base.green(), 0.96f), ch(base.blue(), 0.86f));
        }
    }
    // Long faint fibres, as in hand-made paper.
    QPainter p(&canvas);
    prepare(p);
    // A fibre may start near the border and run up to 22 pixels, so the clip keeps it inside the
    // area.
    p.setClipRect(r);
    Prng rng(seed * 2654435761u + 17u);
    // One fibre per 9000 pixels: 440 by 311 gives 15, and an area smaller than 9000 gets none.
    const int fibres = r.width() * r.height() / 9000;
    for (int i = 0; i < fibres; ++i) {
        const QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        const double ang = rng.range(0.0, 6.2832);
        const double len = rng.range(6.0, 22.0);
        const QPointF b = a + QPointF(std::cos(ang) * len, std::sin(ang) * len);
        const QPointF c = (a + b) / 2 + QPointF(rng.range(-4, 4), rng.range(-4, 4));
        QPainterPath fibre(a);
        fibre.quadTo(c, b);
        const bool dark = rng.uniform() < 0.6;
        p.setPen(QPen(dark ? QColor(120, 90, 50, 22) : QColor(255, 255, 255, 40), 0.8));
        p.drawPath(fibre);
    }
}

namespace {

// One box-blur pass along rows (stride 1) or columns (stride width).
void boxPass(const std::uint8_t* src, std::uint8_t* dst, int count, int lines, int step,
             int lineStep, int radius)
{
    const int window = 2 * radius + 1;
    // Running sums make each output a single subtraction, so the cost doesn't grow with the
    // radius.
    std::vector<int> prefix(static_cast<size_t>(count) + 1);
    for (int l = 0; l < lines; ++l) {
        const std::uint8_t* s = src + static_cast<ptrdiff_t>(l) * lineStep;
        std::uint8_t* d = dst + static_cast<ptrdiff_t>(l) * lineStep;
        prefix[0] = 0;
        for (int i = 0; i < count; ++i)
            prefix[i + 1] = prefix[i] + s[static_cast<ptrdiff_t>(i) * step];
        // The window is cut at the ends of the line but still divided by its full size, so
        // everything outside counts as zero. With radius 1, a lone 255 spreads to 85, 85, 85, and
        // a line of solid 255 drops to 170 at its first entry.
        for (int i = 0; i < count; ++i) {
            const int lo = std::max(0, i - radius);
            const int hi = std::min(count, i + radius + 1);
            d[static_cast<ptrdiff_t>(i) * step] =
                static_cast<std::uint8_t>((prefix[hi] - prefix[lo] + window / 2) / window);
        }
    }
}

}  // namespace

// Each pass blurs rows into tmp and columns back into `plane`, so the result always ends up in the
// caller's buffer. Three passes carry a value up to 3 * radius away. `plane` must hold width *
// height bytes, and a radius of 0 or less leaves it unchanged.
void blurPlane(std::vector<std::uint8_t>& plane, int width, int height, int radius)
{
    if (radius <= 0)
        return;
    std::vector<std::uint8_t> tmp(plane.size());
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(plane.data(), tmp.data(), width, height, 1, width, radius);
        boxPass(tmp.data(), plane.data(), height, width, width, 1, radius);
    }
}

void paintSoftShape(QImage& canvas, const QPainterPath& path, QColor colour, int radius,
                    double strength, double spread)
{
    // Room for the widening, the full reach of three blur passes and a little antialiasing: spread
    // 1.5 and radius 4 give 2 + 12 + 2 = 16.
    const int margin = static_cast<int>(std::ceil(spread)) + 3 * radius + 2;
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin)
                          .intersected(canvas.rect());
    if (box.isEmpty())
        return;
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        prepare(m);
        m.translate(-box.topLeft());
        m.fillPath(path, Qt::white);
        if (spread > 0) {
            // A stroke straddles the outline with half its width outside, so twice the spread
            // widens the shape by exactly `spread`.
            m.setPen(QPen(Qt::white, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m.drawPath(path);
        }
    }
    const int w = box.width();
    const int h = box.height();
    std::vector<std::uint8_t> plane(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            plane[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(qAlpha(row[x]));
    }
    blurPlane(plane, w, h, radius);
    // Turns a mask byte into opacity. Strength may exceed 1: with 3.0 and an opaque colour, a mask
    // value of 85 is already full, which thickens the soft edge, and the min below caps the rest.
    const double k = strength * colour.alphaF() / 255.0;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(box.top() + y)) + box.left();
        for (int x = 0; x < w; ++x) {
            const double a = std::min(1.0, plane[static_cast<size_t>(y) * w + x] * k);
            if (a <= 0.0)
                continue;
            const QRgb d = row[x];
            auto over = [a](int src, int dst) {
                return static_cast<int>(std::lround(src * a + dst * (1.0 - a)));
            };
            row[x] = qRgba(over(colour.red(), qRed(d)), over(colour.green(), qGreen(d)),
                           over(colour.blue(), qBlue(d)), over(255, qAlpha(d)));
        }
    }
}

QPainterPath textAt(const QString& text, const QFont& font, QPointF origin, double tracking)
{
    QPainterPath path;
    // Without tracking the whole string is laid out at once and keeps the font's kerning.
    // Otherwise characters are placed singly: with advances of 40 and tracking 2 they start at 0,
    // 42 and 84 from the origin.
    if (tracking == 0.0) {
        path.addText(origin, font, text);
        return path;
    }
    const QFontMetricsF fm(font);
    double x = origin.x();
    for (const QChar ch : text) {
        path.addText(QPointF(x, origin.y()), font, QString(ch));
        x += fm.horizontalAdvance(ch) + tracking;
    }
    return path;
}

// Centres on the ink rather than the font's line height, so the baseline depends on which
// characters are in the text.
QPainterPath textCentred(const QString& text, const QFont& font, QPointF centre, double tracking)
{
    QPainterPath path = textAt(text, font, QPointF(0, 0), tracking);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

void paintLettering(QImage& canvas, const QPainterPath& text, const QBrush& fill, const Glow& glow,
                    QColor edge, double edgeWidth)
{
    // The glow comes first so that it lies beneath the letters, and before the painter opens
    // because it writes the canvas pixels directly.
    if (glow.colour.alpha() > 0 && glow.strength > 0)
        paintSoftShape(canvas, text, glow.colour, glow.radius, glow.strength, glow.spread);
    QPainter p(&canvas);
    prepare(p);
    p.fillPath(text, fill);
    if (edgeWidth > 0 && edge.alpha() > 0) {
        p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Settles whole pixels away from the corners at once and samples the rest, which also covers
// pixels cut by a fractional edge. The radius must be at most half the shorter side, or the clamps
// below get a lower bound above the upper one.
double roundedCoverage(const QRectF& r, double radius, int x, int y)
{
    // Away from the corners a pixel is simply in or out.
    const bool inRect = x >= r.left() && x + 1 <= r.right() && y >= r.top() && y + 1 <= r.bottom();
    const bool outRect = x + 1 <= r.left() || x >= r.right() || y + 1 <= r.top() || y >= r.bottom();
    if (outRect)
        return 0.0;
    const bool straightX = x >= r.left() + radius && x + 1 <= r.right() - radius;
    const bool straightY = y >= r.top() + radius && y + 1 <= r.bottom() - radius;
    if (inRect && (straightX || straightY))
        return 1.0;
    constexpr int kGrid = 5;
    int inside = 0;
    for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
            const double px = x + (i + 0.5) / kGrid;
            const double py = y + (j + 0.5) / kGrid;
            if (px < r.left() || px > r.right() || py < r.top() || py > r.bottom())
                continue;
            // The nearest point of the rectangle shrunk by `radius` serves as the corner's centre.
            // For a 10 by 10 rectangle at the origin with radius 4, pixel (1, 1) has 24 of its 25
            // samples within reach, giving 0.96.
            const double cx = std::clamp(px, r.left() + radius, r.right() - radius);
            const double cy = std::clamp(py, r.top() + radius, r.bottom() - radius);
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius)
                ++inside;
        }
    }
    return static_cast<double>(inside) / (kGrid * kGrid);
}

}  // namespace vm::forge::kit
